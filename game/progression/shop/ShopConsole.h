// The developer console's commands for the diamond shop.
#pragma once

/// Registers `do shop.buy ITEMID` and the "shop" section of `state` (safe to call again).
void RegisterShopConsole();

// The developer console's tow-boat section: every pier's boats, their trips and what they tow.
#pragma once

/// Registers the 'towBoats' state section; the tow-boat piers call it from their Init.
void RegisterBoatConsole();

// Small value types shared by the harbour's views: the use state of a pooled view.
#pragma once

#include <cstdint>

/// A pooled view is `InUse` between taking its data and being cleared; only views in use run their step.
enum class ItemState : std::int32_t { None = 0, InUse = 1 };

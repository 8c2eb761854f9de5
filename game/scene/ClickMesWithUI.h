// What was under the pointer on the interface when a press began.
#pragma once

/// isPointUI: some interface graphic was under the pointer. isPointButton: the top-most one is, or is
/// inside, a button that can be clicked.
struct ClickMesWithUI {
    bool isPointUI = false;
    bool isPointButton = false;
};

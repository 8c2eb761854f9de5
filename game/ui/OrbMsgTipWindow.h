// The toast of the advertising side: "no video ready", "wait for the daily reset".
#pragma once

#include "game/ui/ToastWindow.h"

/// The same toast as MsgTipWindow, as a window of its own so that an advertising message never replaces a
/// game message on screen.
class OrbMsgTipWindow : public ToastWindow<OrbMsgTipWindow> {
public:
    OrbMsgTipWindow() = default;
    OrbMsgTipWindow(const OrbMsgTipWindow& other) : ToastWindow<OrbMsgTipWindow>(other) {}

    void ShowNoAdTip() { ShowTip("No Ad Ready!"); }
};

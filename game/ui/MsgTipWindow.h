// The general toast of the game.
#pragma once

#include "game/ui/ToastWindow.h"

/// A short message over everything ("Not enough coins"), gone by itself after a moment.
class MsgTipWindow : public ToastWindow<MsgTipWindow> {
public:
    MsgTipWindow() = default;
    MsgTipWindow(const MsgTipWindow& other) : ToastWindow<MsgTipWindow>(other) {}
};

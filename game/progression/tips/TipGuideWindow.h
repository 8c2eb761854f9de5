// The hint window: what a hint points at, and a GO button that leads there.
#pragma once

#include "game/progression/tips/TipInfoWindow.h"

class TipGuideInfo;

/// A hint from the tip column: its picture and text. For research, the shop and the wheel the button says
/// GO and opens that window; for the other hints it says OK. Either button closes the hint.
///
/// Children besides the base's: "Root/BG/txtDesc".
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
  public:
    TipGuideWindow() = default;
    TipGuideWindow(const TipGuideWindow& other) : TipInfoWindow<TipGuideWindow>(other) {}

    TipGuideInfo* tipGuideInfo = nullptr;
    engine::ui::Label* txtDesc = nullptr;

    void InitCtrl() override;
    void OnPreClose() override;
    void OnOKClick() override;
    void Refresh() override;
    /// The hint to show; the caller opens the window afterwards. False for a tip that is no hint.
    bool SetData(TipInfo* tip);
    /// The window the hint's button leads to, empty for an OK hint.
    std::string Target() const;
};

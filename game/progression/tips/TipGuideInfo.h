// A hint of the tip column: a pointer to research, the shop, the wheel and other features.
#pragma once

#include <string_view>

#include "game/progression/tips/TipInfo.h"

class RefTipGuide;
class TipGuide;

/// A hint row of the guide table as an offer. It waits its row's `Time` before it may first be published and
/// again after each showing. Opened once, it is not offered again until every hint has been opened; opened
/// twice, never again. How often it was opened and whether it may still show are saved.
class TipGuideInfo : public TipInfo {
  public:
    static constexpr std::string_view TIP_GUIDE_KEY = "TIP_GUIDE_KEY";
    static constexpr std::string_view SHOW_TIP_GUIDE_KEY = "SHOW_TIP_GUIDE_KEY";

    /// Reads the row's two saved values; not usable until its wait is over.
    TipGuideInfo(TipGuide* owner, const RefTipGuide* row);

    int ShowCount() const { return m_showCount; }
    void SetShowCount(int value);
    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool value);

    TipGuide* tipGuide = nullptr;
    const RefTipGuide* refTipGuide = nullptr;
    float curTime = 0.0f; ///< seconds left before the hint becomes usable

    void Use() override;
    void Recycle() override;
    void m_Update(float dt) override;
    void Reset() override;
    /// "tip!03" on the HUD button, the row's picture in the window.
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    bool IsCanReset() const override { return m_showCount < 2; }
    bool IsShowTip() const override { return m_isShow; }
    void Click() override;
    /// Whether the hint has something to point at now (a level or a research row the player can buy).
    bool CheckCanUse() const;
    int Index() const;

  private:
    int m_showCount = 0;
    bool m_isShow = true;
};

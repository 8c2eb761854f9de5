// The guide group: every two minutes one hint from the guide table may appear.
#pragma once

#include "game/frame/BroadcastCallBack.h"
#include "game/progression/tips/TipGroup.h"

class TipGuideInfo;

/// Every 120 seconds one usable hint is drawn, never the one shown last. A hint is usable once its wait is
/// over, while it may still show and while it has something to point at. When every hint has been opened,
/// the next first opening of a hint gives each hint opened fewer than two times another chance.
class TipGuide : public TipGroup {
  public:
    static constexpr float randomTime = 120.0f;

    float curRandomTime = 0.0f;
    TipGuideInfo* lastGuideInfo = nullptr; ///< the hint published last

    ~TipGuide() override;
    void Init() override;
    void Clear() override;
    void InitDic() override;
    void m_Update(float dt) override;
    /// Some hint may still show.
    bool IsCanShow() const;
    void OnTryResetTipGuide(const SendArgs&);

  private:
    bool m_listening = false;
};

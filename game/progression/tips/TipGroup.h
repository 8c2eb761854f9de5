// A group of tips: the offers it holds and how many of them are on screen.
#pragma once

#include <memory>
#include <vector>

#include "game/progression/tips/TipInfo.h"

/// A group publishes its offers to the tip column, at most two of its own at a time; a published offer
/// counts until its window hands it back. While a dialog holds the screen (`screenFree` false) a group
/// publishes nothing: an offer that falls due waits until the screen is free.
class TipGroup {
  public:
    virtual ~TipGroup() = default;

    std::vector<std::unique_ptr<TipInfo>> infoList; ///< in table order
    int curShowCount = 0;                           ///< this group's tips on screen now
    int maxShowCount = 2;
    bool screenFree = true; ///< set by the manager each frame

    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void Clear() { ClearMsg(); }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update(float /*dt*/) {}
    virtual void RandomTip() {}
    virtual void ChangeShowCount(int count) { curShowCount += count; }
    virtual void reset() { curShowCount = 0; }
};

/*
 * Keeps the state of one hint: its wait, whether it is usable, and the saved show flag and open
 * count. It waits in m_Update, is published by Use, and begins a new wait in Recycle when its slot
 * is freed. Click takes it out of the draw until Reset brings it back. The flag and the count
 * survive a restart; the wait begins again from the table's time.
 */
#include "game/progression/tips/TipGuideInfo.h"

#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGuide.h"
#include "game/progression/upgrades/UpgradeMgr.h"

TipGuideInfo::TipGuideInfo(TipGuide* owner, const RefTipGuide* row) : tipGuide(owner), refTipGuide(row) {
    Init(TipType::Guide);
    m_showCount = LocalSave::GetInt(GetSaveKey(TIP_GUIDE_KEY, Index()), 0);
    // Defaults to true, so a hint with nothing saved may show.
    m_isShow = LocalSave::GetBool(GetSaveKey(SHOW_TIP_GUIDE_KEY, Index()), true);
    canUse = false;
    curTime = row != nullptr ? row->Time : 0.0f;
}

int TipGuideInfo::Index() const {
    return refTipGuide != nullptr ? refTipGuide->Index : 0;
}

void TipGuideInfo::SetShowCount(int value) {
    m_showCount = value;
    LocalSave::SetInt(GetSaveKey(TIP_GUIDE_KEY, Index()), value);
}

void TipGuideInfo::SetIsShow(bool value) {
    m_isShow = value;
    LocalSave::SetBool(GetSaveKey(SHOW_TIP_GUIDE_KEY, Index()), value);
}

void TipGuideInfo::m_Update(float dt) {
    // A hint whose wait is 0 or less never becomes usable by waiting.
    if (!m_isShow || canUse || curTime <= 0.0f) return;
    curTime -= dt;
    if (curTime <= 0.0f) {
        curTime = 0.0f;
        canUse = true;
    }
}

void TipGuideInfo::Use() {
    canUse = false;
    if (tipGuide != nullptr) tipGuide->ChangeShowCount(1);
    // The pointer is stored as the base type because std::any is read back by exact type, and
    // gifts are sent through the same message as TipInfo pointers.
    Send::SendMsg(SendType::ShowTip, {std::any(static_cast<TipInfo*>(this))});
}

void TipGuideInfo::Recycle() {
    curTime = refTipGuide != nullptr ? refTipGuide->Time : 0.0f;
    if (tipGuide != nullptr) tipGuide->ChangeShowCount(-1);
}

// Makes the hint usable at once, without a new wait. This is also how a hint with a table time of
// 0 becomes usable.
void TipGuideInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    if (isBtnIcon || refTipGuide == nullptr) return "tip!03";
    return refTipGuide->IconStr;
}

void TipGuideInfo::Click() {
    // The flag has to be cleared before the message goes out: the group ignores the request while
    // any hint may still show, and this one would count. Only the step from 0 to 1 openings sends
    // it; going from 1 to 2 does not.
    SetIsShow(false);
    SetShowCount(m_showCount + 1);
    if (m_showCount == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

// Tells whether the hint has something to point at right now. An upgrade hint needs an affordable
// upgrade in the current factory, and a factory that is not found counts as having none; kinds not
// listed need no target.
bool TipGuideInfo::CheckCanUse() const {
    if (refTipGuide == nullptr) return false;
    switch (refTipGuide->TipGuideType) {
    case TipGuideType::Upgrade: {
        const FactoryInfo* factory =
            FactoryMgr::Instance().GetFacotryInfoFromID(FactoryMgr::Instance().CurFactoryID());
        return factory != nullptr && factory->GetCanUpgradeCount() > 0;
    }
    case TipGuideType::Research:
        return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
    case TipGuideType::Farm:
        return false;
    default:
        return true;
    }
}

/*
 * Draws one collection entry and carries out the ways to collect it. SetData binds an entry,
 * Refresh draws picture and name, and RefreshBtn chooses the button and starts the delayed video
 * offer. The collect methods repeat the conditions the buttons were drawn by, then mark the entry
 * through IllustrationsInfo, redraw and present the ship. m_refreshCount ties delayed work to the
 * state it was started for: RefreshBtn and Hide raise it, and a callback holding an older number
 * does nothing.
 */
#include "game/progression/collection/IllustrationItem.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/collection/IllustrationsInfo.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/collection/IllustrationsWindow.h"
#include "game/progression/settings/LangProxy.h"
#include "game/scene/EaseAnimMgr.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/NewFloorWindow.h"

namespace {
/// A text that is no language key ("???", "+5%"): a language change must not bring back a key shown before.
void SetPlainText(engine::ui::Label* label, const std::string& text) {
    if (label == nullptr) return;
    if (auto* proxy = label->gameObject().GetComponent<LangProxy>()) proxy->ClearKey();
    label->SetText(text);
}
} // namespace

IllustrationItem::IllustrationItem(engine::GameObject* item, IllustrationsWindow* window)
    : go(item), m_window(window) {
    Bg = Util::GetChild(go, "IconBG/BG2");
    Name = Util::GetChildControl<engine::ui::Label>(go, "BGtxt/txt");
    btnDiamondUpgrade = Util::GetChildControl<engine::ui::Button>(go, "btnDiamond");
    btnAD = Util::GetChildControl<engine::ui::Button>(go, "btnAd");
    // The alpha group sits on the video button, so Anim fades that button and not the whole entry.
    canvasGroup = Util::GetChildControl<engine::ui::CanvasGroup>(go, "btnAd");
    btnFreeUnlock = Util::GetChildControl<engine::ui::Button>(go, "btnUnlock");
    LockIcon = Util::GetChildControl<engine::ui::Image>(go, "IconBG/LockIcon");
    Icon = Util::GetChildControl<engine::ui::Image>(go, "IconBG/Icon");
    ShowTip = Util::GetChildControl<engine::ui::Button>(go, "IconBG");
    txtDiamond = Util::GetChildControl<engine::ui::Label>(go, "btnDiamond/txtName");
    block = Util::GetChild(go, "btnDiamond/Block");
    txtPlusIncome = Util::GetChildControl<engine::ui::Label>(go, "IconBG/Text");
}

void IllustrationItem::SetData(IllustrationsInfo* data) {
    info = data;
    Util::SetExpandActive(go, true);
    // Both images get the same sprite; Refresh then shows one of the two.
    Util::SetSprite(Icon, info->refIllustration.ModleName, "Boat", false);
    Util::SetSprite(LockIcon, info->refIllustration.ModleName, "Boat", false);
    Refresh();
    RefreshBtn();
    // Undoes a fade that the new binding cut off partway.
    Anim(1.0f);
}

void IllustrationItem::Hide() {
    info = nullptr;
    // Cancels a pending or running fade, which would otherwise go on for an entry no longer shown.
    ++m_refreshCount;
    Util::SetExpandActive(go, false);
}

void IllustrationItem::Refresh() {
    if (info == nullptr) return;
    const bool collected = info->isUnlock();
    if (LockIcon != nullptr) Util::SetExpandActive(&LockIcon->gameObject(), !collected);
    if (Icon != nullptr) Util::SetExpandActive(&Icon->gameObject(), collected);
    if (collected)
        Util::SetText(Name, info->refIllustration.Name);
    else
        SetPlainText(Name, UnlockTip);
}

int IllustrationItem::PlusPercent(float incomePlus) {
    // The single-precision product, rounded half to even as every shown number is.
    return static_cast<int>(std::nearbyint(incomePlus * 100.0f));
}

void IllustrationItem::RefreshBtn() {
    if (info == nullptr) return;
    // Raised before the early returns below, so a refresh that ends with no offer also cancels the
    // one before it.
    const int refresh = ++m_refreshCount;
    const int d = info->refIllustration.UnlockDiamond;
    const double D = CurrencyMgr::Instance().Diamond();
    const bool pre = info->ReachPreCondition();
    const bool free = info->IsFree();
    const bool collected = info->isUnlock();
    if (btnFreeUnlock != nullptr)
        Util::SetExpandActive(&btnFreeUnlock->gameObject(), free && pre && !collected);
    Util::SetExpandActive(block, D < d);
    // Hidden on each refresh; if the offer still applies, its delay starts anew.
    if (btnAD != nullptr) Util::SetExpandActive(&btnAD->gameObject(), false);
    if (txtPlusIncome != nullptr) {
        Util::SetExpandActive(&txtPlusIncome->gameObject(), !free);
        std::string bonus = "+??%";
        if (collected)
            bonus = std::string("+")
                        .append(std::to_string(PlusPercent(info->refIllustration.IncomePlus)))
                        .append("%");
        SetPlainText(txtPlusIncome, bonus);
    }
    Util::SetExpandActive(Bg, !free);
    // Free entries and those whose canals are not built show no price. For one on sale with D = 30
    // and d = 50, the price appears with its cover and the video follows.
    const bool onSale = !collected && pre && !free;
    if (btnDiamondUpgrade != nullptr) Util::SetExpandActive(&btnDiamondUpgrade->gameObject(), onSale);
    if (!onSale) return;
    SetPlainText(txtDiamond, std::to_string(d));
    if (D >= d) return;
    // Too few diamonds: a moment later the video offer fades in beside the price.
    ToolMgr::DelayCallBack(
        [this, refresh] {
            // The delay has passed: the entry may have been collected, replaced or hidden since,
            // and each of these raised the count.
            if (refresh != m_refreshCount || btnAD == nullptr) return;
            Anim(0.0f);
            Util::SetExpandActive(&btnAD->gameObject(), true);
            EaseAnimMgr::Instance().Ease(kAdFade, EaseType::OutSine, [this, refresh](float lerp) {
                // Checked again on each step, since a refresh can also come during the fade.
                if (refresh == m_refreshCount) Anim(lerp);
            });
        },
        kAdDelay);
}

void IllustrationItem::CallUpgrade() {
    if (info == nullptr || info->isUnlock() || !info->ReachPreCondition() || info->IsFree()) return;
    const int d = info->refIllustration.UnlockDiamond;
    if (CurrencyMgr::Instance().Diamond() < d) return;
    CurrencyMgr::Instance().MinusDiamond(d);
    Unlock();
}

void IllustrationItem::CallADUpgrade() {
    if (info == nullptr || info->isUnlock() || !info->ReachPreCondition() || info->IsFree()) return;
    IllustrationsInfo* asked = info;
    MyAdManager::Instance().ShowRewardAD(AdType::UnlockBoat, [this, asked] {
        // The entry can have been collected in another way while the video ran; a second unlock
        // would send the message again.
        if (asked->isUnlock()) return;
        // The window may show another factory by the time the video ends: the entry asked for is collected.
        if (info != asked) {
            asked->CallUnlock();
            return;
        }
        Unlock();
    });
}

void IllustrationItem::Unlock() {
    info->CallUnlock();
    // The entry must be marked first: both redraws read isUnlock.
    Refresh();
    RefreshBtn();
    Present();
}

void IllustrationItem::FreeUnlock() {
    if (info == nullptr || info->isUnlock() || !info->IsFree() || !info->ReachPreCondition()) return;
    // Unlike CallUnlock, this tests the condition once more and marks the entry only if it holds.
    info->RefrshUnlockState();
    Refresh();
    RefreshBtn();
    IllustrationsMgr::Instance().AddNewUnlockShip(FactoryMgr::Instance().CurFactoryID(),
                                                  info->refIllustration.BoatIndex);
    Present();
}

void IllustrationItem::Present() {
    // The flag is true for a ship just collected; CallShowTip passes false for one collected
    // before.
    if (NewFloorWindow* stage = NewFloorWindow::Instance()) stage->ShowNewBoat(info->refIllustration, true);
    if (m_window != nullptr) m_window->LogNeedFoucsBoat(info->refIllustration.BoatIndex);
}

void IllustrationItem::CallShowTip() {
    if (info == nullptr) return;
    if (info->isUnlock()) {
        if (NewFloorWindow* stage = NewFloorWindow::Instance())
            stage->ShowNewBoat(info->refIllustration, false);
    } else if (MsgTipWindow* tip = MsgTipWindow::Instance()) {
        // The condition fills {0}: with 4 the tip ends in "channel 4".
        tip->ShowTip(Tip, {std::to_string(info->refIllustration.PreFloorCondition)});
    }
}

void IllustrationItem::Anim(float lerp) {
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(lerp);
}

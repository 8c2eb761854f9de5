/*
 * Switches a video button between its normal look and a countdown, depending on the cap kept by
 * NoAdsMgr. Load reads the template settings, and the first enable finds the child controls. While
 * enabled it listens to the second tick and to count changes, and both lead to Refresh, which
 * decides the look anew each time. The skip flag holds those refreshes back until the next
 * disable.
 */
#include "game/services/RewardPlusBtnProxy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/scene/Util.h"
#include "game/services/NoAdsMgr.h"

// Only the template settings are copied. The control pointers and the bound and listening flags
// keep their defaults, so the copy finds its own children and registers itself when enabled.
RewardPlusBtnProxy::RewardPlusBtnProxy(const RewardPlusBtnProxy& other)
    : Component(other), adType(other.adType), m_txtPlusPath(other.m_txtPlusPath) {}

RewardPlusBtnProxy::~RewardPlusBtnProxy() {
    // Covers destruction without a prior disable; otherwise the bus would keep a handler for an
    // object that is gone.
    if (m_listening) {
        Send::UnregisterMsg(SendType::RefreshSecondTime, this, &RewardPlusBtnProxy::OnSecond);
        Send::UnregisterMsg(SendType::RewadPlusCountChange, this, &RewardPlusBtnProxy::OnCountChange);
    }
}

bool RewardPlusBtnProxy::Load(const nlohmann::json& data) {
    if (auto it = data.find("AdType"); it != data.end()) {
        AdType t{};
        // A number is turned into its decimal text so that names and numbers pass through the same
        // parser.
        const bool ok = it->is_string()
                            ? TryParseEnum(it->get<std::string>(), t)
                            : (it->is_number_integer() && TryParseEnum(std::to_string(it->get<int>()), t));
        // An unknown placement only logs a warning: adType keeps its earlier value and loading
        // still succeeds.
        if (ok)
            adType = t;
        else
            engine::LogWarning("RewardPlusBtnProxy: unknown AdType " + it->dump());
    }
    if (auto it = data.find("txtPlus"); it != data.end() && it->is_string())
        m_txtPlusPath = it->get<std::string>();
    return true;
}

void RewardPlusBtnProxy::Bind() {
    // Enabling happens repeatedly, but the lookup and the caption's original position are taken
    // once.
    if (m_bound) return;
    m_bound = true;
    engine::GameObject* go = &gameObject();
    txtTime = Util::GetChildControl<engine::ui::Label>(go, "txtTime");
    imgAD = Util::GetChildControl<engine::ui::Image>(go, "Image");
    txtDes = Util::GetChildControl<engine::ui::Label>(go, "Text");
    if (!m_txtPlusPath.empty()) txtPlus = Util::GetChildControl<engine::ui::Label>(go, m_txtPlusPath);
    // A missing child is logged, not fatal, which is why Refresh tests each pointer before use.
    // The optional counter is left out of this check.
    if (txtTime == nullptr || imgAD == nullptr || txtDes == nullptr)
        engine::LogError("RewardPlusBtnProxy  is null : " + EnumName(adType));
    if (txtDes != nullptr) {
        if (auto* rt = txtDes->gameObject().GetComponent<engine::ui::RectTransform>())
            originPos = rt->AnchoredPosition();
    }
}

void RewardPlusBtnProxy::OnEnable() {
    Bind();
    // The flag keeps one registration per handler, however often enabling is called.
    if (!m_listening) {
        Send::RegisterMsg(SendType::RefreshSecondTime, this, &RewardPlusBtnProxy::OnSecond);
        Send::RegisterMsg(SendType::RewadPlusCountChange, this, &RewardPlusBtnProxy::OnCountChange);
        m_listening = true;
    }
    // Draws at once, so the button does not show an old state until the next tick.
    if (!firstSkip) Refresh(TimeMgr::Instance().GetNexDayIntervalDes());
}

void RewardPlusBtnProxy::OnDisable() {
    if (m_listening) {
        Send::UnregisterMsg(SendType::RefreshSecondTime, this, &RewardPlusBtnProxy::OnSecond);
        Send::UnregisterMsg(SendType::RewadPlusCountChange, this, &RewardPlusBtnProxy::OnCountChange);
        m_listening = false;
    }
    // Ends the skip, so the next enable refreshes normally.
    firstSkip = false;
}

void RewardPlusBtnProxy::OnSecond(const SendArgs& args) {
    if (firstSkip) return;
    // The tick may bring the countdown text with it; without arguments the text is asked from
    // TimeMgr.
    Refresh(args.empty() ? TimeMgr::Instance().GetNexDayIntervalDes() : MsgArg<std::string>(args, 0));
}

void RewardPlusBtnProxy::OnCountChange(const SendArgs&) {
    if (!firstSkip) Refresh(TimeMgr::Instance().GetNexDayIntervalDes());
}

// The text is shown only at the cap; with videos left it is ignored.
void RewardPlusBtnProxy::Refresh(const std::string& text) {
    NoAdsMgr& caps = NoAdsMgr::Instance();
    if (caps.IsMaxRewardPlusCount(adType)) {
        if (imgAD != nullptr) Util::SetExpandActive(&imgAD->gameObject(), false);
        if (txtDes != nullptr) Util::SetExpandActive(&txtDes->gameObject(), false);
        if (txtTime != nullptr) {
            Util::SetExpandActive(&txtTime->gameObject(), true);
            txtTime->SetText(text);
        }
        return;
    }
    if (txtTime != nullptr) Util::SetExpandActive(&txtTime->gameObject(), false);
    if (imgAD != nullptr) Util::SetExpandActive(&imgAD->gameObject(), true);
    if (txtDes != nullptr) {
        Util::SetExpandActive(&txtDes->gameObject(), true);
        // Puts the caption back where Bind found it, undoing any move made since.
        if (auto* rt = txtDes->gameObject().GetComponent<engine::ui::RectTransform>())
            rt->SetAnchoredPosition(originPos);
    }
    if (txtPlus != nullptr) txtPlus->SetText(FreeAdsText(adType));
}

std::string RewardPlusBtnProxy::FreeAdsText(AdType adType) {
    const auto& caps = NoAdsMgr::Instance();
    const int limit = caps.GetMaxLimitCount(adType);
    // With a limit of 10 and 4 videos counted, the result ends in "6/10". A placement without a
    // limit has 0 as its total.
    return RefLanguage::GetValue("Free Ads:") + " " +
           std::to_string(limit - caps.GetRewardPlusCount(adType)) + "/" + std::to_string(limit);
}

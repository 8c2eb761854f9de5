// The decoration of a video button whose placement has a daily cap: videos left, or the wait for tomorrow.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/services/AdType.h"

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

/// Sits on a capped video button (free upgrade, spin, manager level-up). While videos are left it shows the
/// video icon and the caption, and "Free Ads: 12/15" on its counter when it has one; at the cap it hides both
/// and shows the time left until the daily reset, ticking every second.
///
/// Children: "Image" (the video icon), "Text" (the caption), "txtTime". Template keys: "AdType" (placement
/// name or number), "txtPlus" (path of the optional counter label, from this object).
class RewardPlusBtnProxy : public engine::Component {
public:
    /// "Free Ads: 12/15": the videos of the placement left today and its daily limit, localized.
    static std::string FreeAdsText(AdType adType);

    RewardPlusBtnProxy() = default;
    RewardPlusBtnProxy(const RewardPlusBtnProxy& other);
    ~RewardPlusBtnProxy() override;
    bool Load(const nlohmann::json& data) override;

    engine::ui::Image* imgAD = nullptr;
    engine::ui::Label* txtDes = nullptr;
    engine::ui::Label* txtTime = nullptr;
    AdType adType = AdType::None;
    glm::vec2 originPos{0.0f};
    bool firstSkip = false;
    engine::ui::Label* txtPlus = nullptr;

    /// While skipping, the button is left as it is until it is next disabled.
    void SetSkip(bool skip) { firstSkip = skip; }
    void Refresh(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void OnSecond(const SendArgs& args);
    void OnCountChange(const SendArgs&);
    std::string m_txtPlusPath;
    bool m_bound = false;
    bool m_listening = false;
};

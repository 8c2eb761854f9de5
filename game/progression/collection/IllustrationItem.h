// One entry of the collection window: the ship's picture, its name and the ways to collect it.
#pragma once

namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace ui
} // namespace engine

class IllustrationsInfo;
class IllustrationsWindow;

/// Shows one collection entry of the factory: its picture (dimmed as a silhouette until collected), its name
/// ("???" before), the income bonus of a paid ship, and the one button that applies: the free collect once
/// its canals are built, the diamond price, or, when the diamonds fall short, a video that fades in a second
/// later. Tapping the picture shows a collected ship on the presentation stage, or what an uncollected one
/// waits for.
///
/// Children: "IconBG" (the picture's button) with "IconBG/BG2", "IconBG/Icon", "IconBG/LockIcon" and
/// "IconBG/Text" (the bonus), "BGtxt/txt" (the name), "btnDiamond" with "btnDiamond/txtName" (the price) and
/// "btnDiamond/Block" (the not-enough cover), "btnAd" (with its alpha group) and "btnUnlock".
class IllustrationItem {
  public:
    static constexpr const char* Tip = "Obtain this ship after unlocking channel {0}";
    static constexpr const char* UnlockTip = "???";
    static constexpr float kAdDelay = 1.0f;
    static constexpr float kAdFade = 0.5f;

    IllustrationItem(engine::GameObject* item, IllustrationsWindow* window);

    engine::GameObject* go = nullptr;
    engine::GameObject* Bg = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Button* btnDiamondUpgrade = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Button* btnFreeUnlock = nullptr;
    engine::ui::Image* LockIcon = nullptr;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Button* ShowTip = nullptr;
    engine::ui::Label* txtDiamond = nullptr;
    engine::GameObject* block = nullptr;
    engine::ui::Label* txtPlusIncome = nullptr;
    IllustrationsInfo* info = nullptr;

    void SetData(IllustrationsInfo* data);
    void Hide();
    void Refresh();
    void RefreshBtn();
    /// The diamond button: pays and collects; nothing without enough diamonds.
    void CallUpgrade();
    /// The video button: collects once the video has played to the end.
    void CallADUpgrade();
    /// The free button: collects a free entry whose canals are built.
    void FreeUnlock();
    void CallShowTip();
    void Anim(float lerp);
    /// The income bonus as the entry shows it: "+{0}%" of the rounded percentage.
    static int PlusPercent(float incomePlus);

  private:
    void Unlock();
    void Present();

    IllustrationsWindow* m_window = nullptr;
    int m_refreshCount = 0; ///< a delayed fade-in belongs to the refresh that started it
};

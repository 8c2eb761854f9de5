// The collection window: the ships of the factory on screen and how each is collected.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/ui/BaseWindowWrapper.h"

class IllustrationItem;
class ProductInfo;
namespace engine::ui {
class Button;
}

/// Opened from the HUD's collection button for the factory on screen: eight entries, one per ship of the
/// factory's collection. Once a ship has been collected here, closing the window puts it on a canal (a new
/// boat on the line that is furthest along, or the boat nearest the start of the emptiest one changes
/// model) and the camera follows that boat for two seconds.
///
/// Children: "Root/BG", "Root/BG/Common/panel/IllustrationsUI" (the entry template), "Root/BG/btnClose".
class IllustrationsWindow : public BaseWindowWrapper<IllustrationsWindow> {
  public:
    static constexpr int kItemCount = 8;
    static constexpr float kFocusSeconds = 2.0f;
    static constexpr float kFocusSize = 60.0f;

    IllustrationsWindow();
    IllustrationsWindow(const IllustrationsWindow& other);
    ~IllustrationsWindow() override;

    engine::GameObject* RectTR = nullptr;
    engine::GameObject* itemRoot = nullptr;
    engine::GameObject* itemTemplate = nullptr;
    engine::ui::Button* btnClose = nullptr;
    std::vector<std::unique_ptr<IllustrationItem>> illustrationItems;
    bool NeedFocusNewBoat = false;
    int FocusNewBoatIndex = 0;
    int FactoryID = 0; ///< the factory whose collection is shown

    /// Opens the window on a factory's collection.
    static void OpenWindow(int factoryID);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    void LogNeedFoucsBoat(int index);
    /// The first entry whose free button shows, or null.
    IllustrationItem* GetCanUnlockItem() const;
    /// The entry view showing the collection entry of this index, or null.
    IllustrationItem* GetItem(int index) const;

private:
    void OnDiamondChange(const SendArgs&);
    void OnLangChange(const SendArgs&);
    void FocusNewBoat();
    static engine::Routine FollowBoat(const ProductInfo* product, float seconds);
};

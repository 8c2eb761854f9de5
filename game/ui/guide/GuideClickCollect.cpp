/*
 * Waits for the first change in a factory's coins, then links the chain, whose single node points
 * at the collect button until the coins are collected.
 */
#include "game/ui/guide/GuideClickCollect.h"

#include "engine/ui/Button.h"
#include "game/frame/ToolMgr.h"
#include "game/ui/BottomPanelProxy.h"
#include "game/ui/MainWindow.h"

GuideClickCollect::GuideClickCollect() : GuideChain(ClassName) {
    guideChain.push_back(std::make_unique<GuideClickCollectNode>());
}

void GuideClickCollect::DOListen() {
    Listen(SendType::FactoryCoinChange, [this](const SendArgs&) {
        // The listener is removed a frame late, so more coin messages can still arrive; the flag
        // lets only the first of them schedule the link.
        if (m_linkAsked) return;
        m_linkAsked = true;
        StopListening(SendType::FactoryCoinChange);
        ToolMgr::DelayCallBack([this] { LinkToMgr(); });
    });
}

void GuideClickCollectNode::Start() {
    MainWindow* hud = MainWindow::Instance();
    engine::ui::Button* collect =
        hud != nullptr && hud->bottomPanelProxy != nullptr ? hud->bottomPanelProxy->btnCollect : nullptr;
    if (collect != nullptr) GuideHand = TakeHand("Guide", &collect->gameObject(), "Tap to collect your coins");
    // The button sits on the bottom bar: the caption goes above it.
    PlaceCaption(GuideHand, {0.0f, 150.0f});
    // Registered even when no button was found, so the node can still end on a collect without a
    // hand.
    EndOn(SendType::FactoryCoinCollect);
}

void GuideClickCollectNode::Update() {}

void GuideClickCollectNode::Over() { GiveBack(GuideHand); }

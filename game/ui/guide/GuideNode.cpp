/*
 * Supplies what the tutorial steps share: a pooled pointing hand, the rule for when it shows,
 * listeners that end a step, and camera steering. A step takes its hand with TakeHand and returns
 * it with GiveBack. In between, visibility comes from two flags, the step's own wish and the
 * manager's hold, which ApplyHand combines, so neither side overwrites the other's decision.
 */
#include "game/ui/guide/GuideNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/SendArgsBuffer.h"
#include "game/scene/Util.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

engine::GameObject* GuideNode::TakeHand(const char* templateName, engine::GameObject* parent,
                                        const std::string& textKey) {
    engine::GameObject* hand = ObjectPool::Instance().Get(templateName, parent, true);
    if (hand == nullptr) return nullptr;
    Attach(hand, parent);
    // A pooled hand may come back with the caption where its last node put it.
    if (std::string_view(templateName) == "Guide") PlaceCaption(hand, kCaptionBelow);
    m_wish = true;
    // Attach has just switched the hand on, so a node that is held back must switch it off again
    // here.
    if (m_heldBack) hand->SetActive(false);
    engine::GameObject* tip = hand->Find("Tip");
    // The bubble is either a direct child of the hand or sits one level down under "Guide",
    // depending on the template.
    if (tip == nullptr && hand->Find("Guide") != nullptr) tip = hand->Find("Guide/Tip");
    if (tip != nullptr) {
        tip->SetActive(!textKey.empty());
        if (engine::GameObject* text = tip->Find("Text"); text != nullptr && !textKey.empty())
            Util::SetText(text->GetComponent<engine::ui::Label>(), textKey);
    }
    return hand;
}

void GuideNode::Attach(engine::GameObject* hand, engine::GameObject* parent, float scale) {
    if (hand == nullptr) return;
    if (parent != nullptr) hand->SetParent(parent, false);
    // Reset after the parent is set, because these values are relative to the new parent and a
    // pooled hand still carries those of its last use.
    hand->transform().SetLocalPositionAndRotation(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    hand->transform().SetLocalScale(engine::Vec3(scale));
    if (auto* rect = hand->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    hand->SetActive(true);
}

bool GuideNode::Covered() const {
    if (GuideHand == nullptr || !WindowMgr::Instance().ScreenHeld() || !UIRootTwoD::HasInstance()) return false;
    const UIRootTwoD& root = UIRootTwoD::Instance();
    // A hand that hangs under one of the two dialog canvases belongs to the dialog itself and
    // stays visible.
    for (const engine::ui::Canvas* dialogs : {root.modalCanvas, root.systemCanvas})
        if (dialogs != nullptr && GuideHand->IsChildOf(dialogs->gameObject())) return false;
    return true;
}

void GuideNode::PlaceCaption(engine::GameObject* hand, engine::Vec2 at) {
    if (hand == nullptr) return;
    engine::GameObject* tip = hand->Find("Tip");
    if (tip == nullptr) tip = hand->Find("Guide/Tip");
    if (tip != nullptr)
        if (auto* rect = tip->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(at);
}

bool GuideNode::WantsHand() const {
    if (GuideHand == nullptr || !m_wish || Covered()) return false;
    // A hand on a control that is hidden (the HUD before the first income) shows nothing.
    return GuideHand->Parent() == nullptr || GuideHand->Parent()->ActiveInHierarchy();
}

void GuideNode::ShowHand(bool wish) {
    m_wish = wish;
    ApplyHand();
}

// The wish is kept while the hand is held back. If the node calls ShowHand(false) during the hold,
// releasing it leaves the hand hidden; if the wish is still true, the hand returns.
void GuideNode::SetHeldBack(bool heldBack) {
    if (m_heldBack == heldBack) return;
    m_heldBack = heldBack;
    ApplyHand();
}

void GuideNode::ApplyHand() {
    // Compares the hand's own flag, not that of its parents, so per-frame calls to ShowHand touch
    // the object only on a change.
    if (GuideHand != nullptr && GuideHand->ActiveSelf() != (m_wish && !m_heldBack))
        GuideHand->SetActive(m_wish && !m_heldBack);
}

void GuideNode::GiveBack(engine::GameObject*& pooled) {
    if (pooled != nullptr) ObjectPool::Instance().Recycle(pooled, false);
    // Cleared through the reference, so a second GiveBack on the same pointer recycles nothing.
    pooled = nullptr;
}

void GuideNode::Listen(SendType type, std::function<void(const SendArgs&)> onMessage) {
    m_listeners.Listen(type, std::move(onMessage));
}

void GuideNode::EndOn(SendType type) {
    Listen(type, [this, type](const SendArgs&) {
        // The listener stays registered until the delayed removal, so a further message can still
        // arrive; it is ignored.
        if (isOver) return;
        isOver = true;
        StopListening(type);
    });
}

void GuideNode::StopListening(SendType type) { m_listeners.Stop(type); }

void GuideNode::KeepInView(const engine::Vec3& goal, engine::Vec2 rate, std::optional<float> size) {
    GuideChainMgr::Instance().NoteCameraSteered();
    // Sent every frame while a step keeps its goal in view.
    static SendArgsBuffer args;
    // The message has three arguments with a zoom and two without, so a step that gives no size
    // sends none.
    if (size)
        Send::SendMsg(SendType::CameraFocus_Continue, args.Set(goal, rate, *size));
    else
        Send::SendMsg(SendType::CameraFocus_Continue, args.Set(goal, rate));
}

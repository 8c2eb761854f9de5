/*
 * Ties one ship to a pooled boat model and lets a state view for each of the four ship states
 * drive it. SetData fetches the model, finds its wave and box places and then connects the view
 * machine; Update steps that machine, and Clear undoes it all. The state views reach the model
 * through BoatTR and SetBoxNum.
 */
#include "game/scene/ShipView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/ShipCall.h"
#include "game/harbour/ShipCome1.h"
#include "game/harbour/ShipCome2.h"
#include "game/harbour/ShipOut.h"
#include "game/scene/ShipCallView.h"
#include "game/scene/ShipCome1View.h"
#include "game/scene/ShipCome2View.h"
#include "game/scene/ShipOutVIew.h"

ShipView::ShipView() {
    ViewMachine.AddPrelativeStata<ShipCall>(std::make_unique<ShipCallView>());
    ViewMachine.AddPrelativeStata<ShipCome1>(std::make_unique<ShipCome1View>());
    ViewMachine.AddPrelativeStata<ShipCome2>(std::make_unique<ShipCome2View>());
    ViewMachine.AddPrelativeStata<ShipOut>(std::make_unique<ShipOutVIew>());
}

void ShipView::SetData(std::shared_ptr<FishShip> ship) {
    fishShipInfo = std::move(ship);
    if (fishShipInfo == nullptr) return;
    Boat = ObjectPool::Instance().Get("Boat", "Fishing_boat_E", false);
    BoatTR = Boat ? &Boat->transform() : nullptr;
    wave = nullptr;
    Boxes.clear();
    if (Boat != nullptr) {
        if (engine::GameObject* w = Boat->Find("wave")) wave = w->GetComponent<engine::ParticleSystem>();
        if (engine::GameObject* poses = Boat->Find("BoxPoses"))
            for (int i = 0; i < poses->ChildCount(); ++i) Boxes.push_back(poses->GetChild(i));
    }
    // A pooled model may still show boxes from its last use, so the deck is emptied before a state
    // view fills it.
    SetBoxNum(0);
    m_waveClearFrames = 1;
    // Comes last because the state views use BoatTR, Boxes and fishShipInfo as soon as they start.
    ViewMachine.SetData(this, &fishShipInfo->stateMachine);
}

void ShipView::Update() {
    ViewMachine.Update();
    // The model jumped from the pool to its first place this frame: that jump must leave no wake.
    if (m_waveClearFrames > 0 && --m_waveClearFrames == 0 && wave != nullptr) {
        // Runs in the first Update after SetData, when the counter drops from 1 to 0, and after
        // the machine has moved the boat; later updates skip it.
        wave->Stop(true);
        wave->Play();
    }
}

void ShipView::Clear() {
    // The machine goes first and the ship last, since the machine was given a pointer to the
    // ship's own state machine.
    ViewMachine.Clear();
    Boxes.clear();
    wave = nullptr;
    if (Boat != nullptr) ObjectPool::Instance().Recycle(Boat, true);
    Boat = nullptr;
    BoatTR = nullptr;
    fishShipInfo.reset();
}

void ShipView::SetBoxNum(int n) {
    // With n = 3 places 0 to 2 show and the rest hide; n of 0 or less hides them all, and n beyond
    // the row shows them all.
    for (int i = 0; i < static_cast<int>(Boxes.size()); ++i)
        if (Boxes[static_cast<size_t>(i)] != nullptr) Boxes[static_cast<size_t>(i)]->SetActive(i < n);
}

void ShipView::SetBoxIndex(int i) {
    if (i >= 0 && i < static_cast<int>(Boxes.size()) && Boxes[static_cast<size_t>(i)] != nullptr)
        Boxes[static_cast<size_t>(i)]->SetActive(true);
}

int ShipView::ShownBoxes() const {
    int n = 0;
    for (const engine::GameObject* box : Boxes) n += box != nullptr && box->ActiveSelf() ? 1 : 0;
    return n;
}

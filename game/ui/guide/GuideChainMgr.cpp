/*
 * Owns the tutorial chains, steps the linked ones each frame and settles which of them may show
 * its hand. Chains are built once by init and each decides for itself when to link; AddGuideChain
 * then lists and starts it, and Update removes it when it reports its end. The running list holds
 * plain pointers to chains that AllGuideChain owns, so a chain must leave the first before it
 * could leave the second.
 */
#include "game/ui/guide/GuideChainMgr.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "game/frame/LocalSave.h"
#include "game/ui/guide/GuideClickCollect.h"
#include "game/ui/guide/GuideClickFreeUnlock.h"
#include "game/ui/guide/GuideConsole.h"
#include "game/ui/guide/GuideUnlockBoat.h"
#include "game/ui/guide/GuideUnlockFloorBoat.h"
#include "game/ui/guide/GuideUpFloor.h"

void GuideChainMgr::init() {
    RegisterGuideConsole();
    // A repeated call stops here, so no chain is created or initialised twice.
    if (!AllGuideChain.empty()) return;
    AllGuideChain.push_back(std::make_unique<GuideClickFreeUnlock>());
    AllGuideChain.push_back(std::make_unique<GuideClickCollect>());
    AllGuideChain.push_back(std::make_unique<GuideUpFloor>());
    AllGuideChain.push_back(std::make_unique<GuideUnlockBoat>());
    AllGuideChain.push_back(std::make_unique<GuideUnlockFloorBoat>());
    for (auto& chain : AllGuideChain) chain->Init();
}

void GuideChainMgr::Update() {
    // The index moves on only when nothing was erased: with A, B and C running, if B ends at index
    // 1, C slides into index 1 and still gets its step this frame.
    for (size_t i = 0; i < ActiverGuideChains.size();) {
        if (ActiverGuideChains[i]->Update())
            ActiverGuideChains.erase(ActiverGuideChains.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    HoldBackLaterHands();
}

void GuideChainMgr::HoldBackLaterHands() {
    bool shown = false;
    for (const auto& chain : AllGuideChain) {
        GuideNode* node = chain->CurGuideNode;
        if (node == nullptr || std::find(ActiverGuideChains.begin(), ActiverGuideChains.end(), chain.get()) ==
                                   ActiverGuideChains.end())
            continue;
        const bool first = !shown && node->WantsHand();
        shown = shown || first;
        // Nodes ahead of the first one that wants its hand are not held back, since shown is still
        // false for them; those after it are. A covered node is hidden as well, yet if it wants
        // its hand it still takes the turn and keeps the later ones hidden.
        node->SetHeldBack((!first && shown) || node->Covered());
    }
}

void GuideChainMgr::AddGuideChain(GuideChain* chain) {
    if (chain == nullptr) return;
    if (std::find(ActiverGuideChains.begin(), ActiverGuideChains.end(), chain) != ActiverGuideChains.end()) return;
    ActiverGuideChains.push_back(chain);
    chain->Start();
}

bool GuideChainMgr::IsGuideOver(std::string_view key) { return LocalSave::GetBool(key, false); }

bool GuideChainMgr::IsGuiding() const {
    return std::any_of(ActiverGuideChains.begin(), ActiverGuideChains.end(), [](const GuideChain* chain) {
        return chain->CurGuideNode != nullptr && chain->CurGuideNode->WantsHand();
    });
}

// A node steering in frame 5 makes this true in frames 5 and 6 and false from 7 on. The starting
// value of -10 keeps it false in frame 0.
bool GuideChainMgr::SteersCamera() const { return engine::GetFrameTime().frameCount() - m_steeredFrame <= 1; }

void GuideChainMgr::NoteCameraSteered() { m_steeredFrame = engine::GetFrameTime().frameCount(); }

GuideChain* GuideChainMgr::FindChain(std::string_view name) const {
    for (const auto& chain : AllGuideChain)
        if (chain->LogOverKey == name) return chain.get();
    return nullptr;
}

bool GuideChainMgr::Skip(std::string_view name) {
    GuideChain* chain = FindChain(name);
    if (chain == nullptr) return false;
    chain->Skip();
    ActiverGuideChains.erase(std::remove(ActiverGuideChains.begin(), ActiverGuideChains.end(), chain),
                             ActiverGuideChains.end());
    return true;
}

void GuideChainMgr::SkipAll() {
    for (const auto& chain : AllGuideChain) Skip(chain->LogOverKey);
}

#include "game/harbour/FishMachineSend.h"

#include <algorithm>
#include <any>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Send.h"
#include "game/frame/SendArgsBuffer.h"

bool FishMachineSend::Load(const nlohmann::json& data) {
    if (auto it = data.find("index"); it != data.end()) {
        if (it->is_number_integer())
            index = it->get<int>();
        else
            engine::LogWarning("FishMachineSend: bad \"index\"");
    }
    return true;
}

void FishMachineSend::FindParts() {
    animator = gameObject().GetComponent<engine::Animator>();
    Fishes.clear();
    if (engine::GameObject* fishes = gameObject().FindChildRecursive("Fishes"))
        for (int i = 0; i < fishes->ChildCount(); ++i) Fishes.push_back(fishes->GetChild(i));
}

void FishMachineSend::OnEnable() {
    FindParts();
    ActiveIndex.clear();
    for (size_t i = 0; i < Fishes.size(); ++i) ShowFish(static_cast<int>(i), false);
    if (animator == nullptr) return;
    // The listener stays for the component's life: the animator lives and dies with the same object, and a
    // hidden machine's animator does not run. (Taking it off on disable would touch an animator that the
    // object's destruction may already have freed.)
    if (m_listener == 0)
        m_listener = animator->AddEventListener([this](const std::string& event) {
            if (event == "SetAllFishActive") SetAllFishActive();
            else if (event == "GetFish") GetFish();
        });
    animator->Rebind();
    // Machines side by side must not swing in step.
    animator->Play(animator->CurrentState(), engine::GetRandom().RangeFloat(0.0f, 0.3f));
}

void FishMachineSend::ShowFish(int model, bool shown) {
    if (model >= 0 && model < static_cast<int>(Fishes.size()) && Fishes[static_cast<size_t>(model)] != nullptr)
        Fishes[static_cast<size_t>(model)]->SetActive(shown);
}

void FishMachineSend::SetAllFishActive() {
    ActiveIndex.clear();
    // A random order of the five models, each inserted at a random place of the growing list.
    std::vector<int>& order = m_order;
    order.clear();
    const int models = Fishes.empty() ? 5 : static_cast<int>(Fishes.size());
    for (int i = 0; i < models; ++i)
        order.insert(order.begin() + engine::GetRandom().RangeInt(0, static_cast<int>(order.size()) + 1), i);
    for (int i = 0; i < ShownPerCycle && i < models; ++i) ActiveIndex.push_back(order[static_cast<size_t>(i)]);
    for (int i = 0; i < static_cast<int>(Fishes.size()); ++i)
        ShowFish(i, std::find(ActiveIndex.begin(), ActiveIndex.end(), i) != ActiveIndex.end());
}

void FishMachineSend::GetFish() {
    if (ActiveIndex.empty()) return;
    const int model = ActiveIndex.back();
    ActiveIndex.pop_back();
    static SendArgsBuffer args;
    Send::SendMsg(SendType::GetFish, args.Set(index, FactoryID));
    ShowFish(model, false);
}

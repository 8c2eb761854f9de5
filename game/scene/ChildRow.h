// The children of one scene object, in order: a row of models of which views show some.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

/// A row of models authored as the children of one object (coin piles, diamonds, tower models).
class ChildRow {
  public:
    /// The children of `obj`, in order, become the row (an empty row for none).
    void SetRow(engine::GameObject* obj) {
        Alls.clear();
        if (obj == nullptr) return;
        for (int i = 0; i < obj->ChildCount(); ++i) Alls.push_back(obj->GetChild(i));
    }
    /// Shows the children for which `shown(index)` holds and hides the others.
    template <class Pred> void ShowWhere(Pred shown) {
        for (size_t k = 0; k < Alls.size(); ++k) Alls[k]->SetActive(shown(static_cast<int>(k)));
    }

    std::vector<engine::GameObject*> Alls;
};

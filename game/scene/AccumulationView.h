// Shows the first N of a row of objects: coin piles and diamonds that pile up in a store.
#pragma once

#include "game/scene/ChildRow.h"

/// A row of models under one object of which the first N are shown, N being how much a store holds.
class AccumulationView : public ChildRow {
  public:
    /// The children of `obj`, in order, become the row.
    void SetView(engine::GameObject* obj) {
        logNum = -1;
        SetRow(obj);
    }
    /// Shows exactly the first `n` (all of them when there are fewer); false, changing nothing, when `n` is
    /// what is shown already.
    bool UpdateView(int n) {
        if (n == logNum) return false;
        logNum = n;
        ShowWhere([n](int k) { return k < n; });
        return true;
    }
    void Clear() {
        Alls.clear();
        logNum = -1;
    }

    int logNum = -1;
};

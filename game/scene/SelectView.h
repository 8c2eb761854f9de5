// Shows exactly one of the children of an object: the tower model of the current deck level.
#pragma once

#include "game/scene/ChildRow.h"

/// A row of alternative models under one object, of which one is shown at a time.
class SelectView : public ChildRow {
  public:
    /// The children of `obj` become the choices; nothing is shown or hidden yet.
    void SetView(engine::GameObject* obj) {
        logIndex = -1;
        SetRow(obj);
    }
    /// Shows child `i` alone (none for an index outside the row); nothing when `i` is shown already.
    void UpdateView(int i) {
        if (i == logIndex) return;
        logIndex = i;
        ShowWhere([i](int k) { return k == i; });
    }
    void Clear() {
        Alls.clear();
        logIndex = -1;
    }

    int logIndex = -1;
};

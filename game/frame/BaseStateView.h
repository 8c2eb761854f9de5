// The base of the presentation objects that mirror one simulation state in a scene view.
#pragma once

#include "game/frame/BaseState.h"

/// Presents one state of a unit's machine in the owning scene view: started when the view first sees the
/// state, updated every frame while it stays, ended when the state is gone. A concrete state view keeps what
/// it needs between start and end (typically the typed state it was started with).
template <class TView, class TUnit> class BaseStateView {
  public:
    virtual ~BaseStateView() = default;
    virtual void StateViewUpdate(TView* view) = 0;
    virtual void StateViewStart(BaseState<TUnit>* stateInfo, TView* view) = 0;
    virtual void StateViewEnd(TView* view) = 0;
};

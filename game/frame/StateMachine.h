// The object-state machine of a simulation unit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/BaseState.h"

/// Holds a unit's current state. A state usually asks for the next one from inside its own StateUpdate; the
/// old state's StateEnd then runs inside that call and the new state's first StateUpdate comes with the next
/// Update. States that are replaced while their code may still be running are kept until the next Update.
template <class TUnit> class StateMachine {
  public:
    using State = BaseState<TUnit>;

    State* CurState() const { return curState.get(); }
    State* LastState() const { return lastState.get(); }

    /// The previous state ends, `state` starts, and only then does the current name change, so code inside
    /// StateStart still sees the previous name.
    void ChangeState(std::unique_ptr<State> state) {
        if (lastState) retired.push_back(std::move(lastState));
        lastState = std::move(curState);
        if (lastState) lastState->StateEnd();
        curState = std::move(state);
        if (curState) {
            curState->StateStart_Abs();
            // StateStart may itself have changed the state: the name follows whatever is current now.
            // Assigned in place: the name's room is reused, so a transition allocates nothing here.
            if (curState) CurstateName.assign(curState->StateName()); else CurstateName.clear();
        } else {
            CurstateName.clear();
        }
    }

    /// Passes both numbers unchanged to the current state; nothing happens without a state.
    void Update(float mul, float Speed) {
        retired.clear();
        if (curState) curState->StateUpdate(mul, Speed);
    }

    bool isState(std::string_view StateName) const { return CurstateName == StateName; }
    template <class S> bool isState() const { return CurstateName == S::Name; }
    const std::string& CurStateName() const { return CurstateName; }

  private:
    std::string CurstateName; ///< class name of the current state; empty before the first transition
    std::unique_ptr<State> curState;
    std::unique_ptr<State> lastState;
    std::vector<std::unique_ptr<State>> retired;
};

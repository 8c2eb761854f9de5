// The per-frame mirror that runs one state view for the current state of a unit's machine.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/frame/BaseStateView.h"
#include "game/frame/StateMachine.h"

/// Lives inside a scene view. The owning view registers one state view per state class in its constructor,
/// attaches to a unit's machine with SetData when it leaves its pool and detaches with Clear before it goes
/// back. The mirror samples the machine once per frame: states passed through between two frames never show.
template <class TView, class TUnit> class MachineView {
  public:
    using StateView = BaseStateView<TView, TUnit>;

    /// Registers the view of state class S; a second registration for the same class is refused and logged.
    template <class S> void AddPrelativeStata(std::unique_ptr<StateView> view) {
        std::string name(S::Name);
        if (RelativeStateView.count(name) != 0) {
            engine::LogError("MachineView: a state view for " + name + " is already registered");
            return;
        }
        RelativeStateView.emplace(std::move(name), std::move(view));
    }

    /// Attaches to `machine` and starts the view of its current state.
    void SetData(TView* view, StateMachine<TUnit>* machine) {
        t = view;
        ListenMachine = machine;
        CurStatmeName = machine ? machine->CurStateName() : std::string();
        if (StateView* v = Find(CurStatmeName)) v->StateViewStart(machine->CurState(), t);
    }

    void Update() {
        if (ListenMachine == nullptr) return;
        const std::string& current = ListenMachine->CurStateName();
        if (current == CurStatmeName) {
            if (StateView* v = Find(CurStatmeName)) v->StateViewUpdate(t);
            return;
        }
        if (StateView* old = Find(CurStatmeName)) old->StateViewEnd(t);
        CurStatmeName = current;
        if (StateView* v = Find(CurStatmeName)) {
            v->StateViewStart(ListenMachine->CurState(), t);
        } else if (!CurStatmeName.empty()) {
            engine::LogError("MachineView: no state view registered for " + CurStatmeName);
        }
    }

    /// Ends the running state view and detaches; the registered views stay for the next SetData.
    void Clear() {
        if (StateView* v = Find(CurStatmeName)) v->StateViewEnd(t);
        ListenMachine = nullptr;
    }

    const std::string& CurStateViewName() const { return CurStatmeName; }
    bool IsAttached() const { return ListenMachine != nullptr; }

  private:
    StateView* Find(const std::string& name) const {
        auto it = RelativeStateView.find(name);
        return it == RelativeStateView.end() ? nullptr : it->second.get();
    }

    TView* t = nullptr;                           ///< the scene view that owns this mirror
    std::string CurStatmeName;                    ///< the state whose view is running
    StateMachine<TUnit>* ListenMachine = nullptr; ///< the observed machine; null when detached
    std::map<std::string, std::unique_ptr<StateView>, std::less<>> RelativeStateView;
};

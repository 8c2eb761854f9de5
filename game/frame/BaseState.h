// The base of the object states of a simulation unit's state machine.
#pragma once

#include <string_view>

/// One state of a unit (a visiting ship, a little boat): created anew for every transition, carrying its own
/// per-visit data, never reused. The machine enters it through StateStart_Abs. Concrete states derive from
/// NamedState so that their class name is known both to the machine and to `isState<S>()`.
template <class TUnit> class BaseState {
  public:
    explicit BaseState(TUnit* Belong) : unit(Belong) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void StateUpdate(float mul, float Speed) = 0;
    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;
    /// The state's class name ("ShipCall"): state views are registered and looked up by it.
    virtual std::string_view StateName() const = 0;

    void StateStart_Abs() { StateStart(); }

    TUnit* const unit; ///< the owning unit, never changed
};

/// Gives a concrete state its name from `static constexpr std::string_view Name = "ShipCall";`.
template <class TSelf, class TUnit> class NamedState : public BaseState<TUnit> {
  public:
    using BaseState<TUnit>::BaseState;
    std::string_view StateName() const override { return TSelf::Name; }
};

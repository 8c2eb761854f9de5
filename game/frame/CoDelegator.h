// The host of the game's delayed routines.
#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "game/frame/SingletonMonoBehavior.h"

/// Delayed and step-by-step work (the table loader, the start-up routine, "in 0.5 seconds") runs as
/// routines on this component. The frame driver steps them once per frame after the managers' updates.
///
///     CoDelegator::StartCoroutine(LoadAll(), "LoadAll");
class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
  public:
    CoDelegator() = default;
    CoDelegator(const CoDelegator& other) : SingletonMonoBehavior<CoDelegator>(other) {}

    /// Runs the routine up to its first wait now and keeps it until it ends.
    static engine::RoutineHandle StartCoroutine(engine::Routine routine, std::string_view name = {});
    static bool StopCoroutine(engine::RoutineHandle handle);
    /// Stops every running routine of that name; returns how many.
    static int StopCoroutine(std::string_view name);
    static void StopAllCoroutines();
    static bool IsRunning(engine::RoutineHandle handle);

    /// Resumes the routines whose wait is over (once per frame, by the frame driver).
    static void Step();

    engine::RoutineRunner& Runner() { return m_runner; }

  private:
    engine::RoutineRunner m_runner;
};

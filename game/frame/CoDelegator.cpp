/*
 * Each static call goes to the runner of the single instance, so the stop and query calls act on
 * what StartCoroutine put there, and one Step per frame drives every routine started here.
 */
#include "game/frame/CoDelegator.h"

engine::RoutineHandle CoDelegator::StartCoroutine(engine::Routine routine, std::string_view name) {
    return Instance().m_runner.Start(std::move(routine), name);
}

bool CoDelegator::StopCoroutine(engine::RoutineHandle handle) {
    return Instance().m_runner.Stop(handle);
}

int CoDelegator::StopCoroutine(std::string_view name) {
    return Instance().m_runner.Stop(name);
}

void CoDelegator::StopAllCoroutines() {
    Instance().m_runner.StopAll();
}

bool CoDelegator::IsRunning(engine::RoutineHandle handle) {
    return Instance().m_runner.IsRunning(handle);
}

void CoDelegator::Step() {
    Instance().m_runner.Step();
}

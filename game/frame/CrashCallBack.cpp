/*
 * Ties the game's save to the crash catcher: attaching registers the callback and installs the
 * catcher, a reported crash saves through LocalSave before it logs, and destruction unregisters.
 */
#include "game/frame/CrashCallBack.h"

#include "engine/core/Log.h"
#include "engine/services/CrashCatcher.h"
#include "game/frame/LocalSave.h"

CrashCallBack::~CrashCallBack() {
    // Zero is the handle's value before OnAttach, when nothing is registered yet.
    if (m_handle != 0) engine::CrashCatcher::RemoveCallback(m_handle);
}

void CrashCallBack::OnAttach() {
    engine::LogInfo("【CrashCallBack :Try InitCarshCallBack");
    // Registered before Install, so the callback is already in place once the catcher starts.
    m_handle = engine::CrashCatcher::AddCallback(&CrashCallBack::CarshCallBack);
    engine::CrashCatcher::Install(&CrashCallBack::CarshInitCallBack);
}

void CrashCallBack::CarshInitCallBack() {
    engine::LogInfo("【CrashCallBack :InitCarshCallBack");
}

void CrashCallBack::CarshCallBack() {
    LocalSave::SaveAll();
    engine::LogError("【CrashCallBack :CarshCallBack");
}

void CrashCallBack::CarshHandle() {
    LocalSave::SaveAll();
    engine::LogError("【CrashCallBack :CarshHandle");
}

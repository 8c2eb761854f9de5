// The bridge from the crash catcher to the game: save everything before the process dies.
#pragma once

#include "engine/scene/Component.h"

/// When created it installs the native crash catcher; when the catcher reports a crash, the preference
/// store is forced to disk first and the crash is logged.
class CrashCallBack : public engine::Component {
  public:
    CrashCallBack() = default;
    CrashCallBack(const CrashCallBack& other) : engine::Component(other) {}
    ~CrashCallBack() override;

    /// Called by the catcher once it is ready.
    static void CarshInitCallBack();
    /// Called by the catcher when it has caught a crash (either name does the same).
    static void CarshCallBack();
    static void CarshHandle();

  protected:
    void OnAttach() override;

  private:
    int m_handle = 0;
};

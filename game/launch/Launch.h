// The entry component: brings the managers up in their fixed order and drives them once per frame.
#pragma once

#include "engine/core/Routine.h"
#include "game/frame/SingletonMonoBehavior.h"

/// The one component of the start scene that the platform calls. When it is created it logs the version,
/// fixes the number culture and attaches the routine host; on its first frame it starts InitClient (tables,
/// then every manager's Init, then the views, then the main state 0.5 s later); every frame it steps the
/// clock and, once the play gate is open, the simulation and the views; on focus loss and quit it starts
/// the offline clock and asks every manager to save.
class Launch : public SingletonMonoBehavior<Launch> {
  public:
    Launch() = default;
    Launch(const Launch& other) : SingletonMonoBehavior<Launch>(other) {}

    /// The platform's per-frame call (after engine::GetFrameTime().BeginFrame): the first call starts
    /// InitClient, every call runs the frame driver and then steps the routines.
    void Update();
    /// The platform's call at the end of every frame, just before the saved game commits the frame: values
    /// that change many times a frame (the factory banks) are written here, once.
    void EndOfFrame();
    /// The platform's focus callback.
    void OnApplicationFocus(bool focus);
    /// The platform's quit callback.
    void OnApplicationQuit();

    /// Frames nobody looks at (a headless fast-forward) skip the harbour's views; the game itself runs as
    /// ever. The views pick up from the state as it is once they step again.
    void SetViewsIdle(bool idle) { m_viewsIdle = idle; }
    bool ViewsIdle() const { return m_viewsIdle; }

    /// Whether InitClient has run to its end.
    bool IsStarted() const { return m_started; }

  protected:
    void Awake() override;

  private:
    engine::Routine InitClient();
    void InitLogic();
    void DataInit();
    void InitView();
    void UpdateView();
    void SaveData();
    static void TellSaveNotice();

    bool m_firstFrameDone = false;
    bool m_started = false;
    bool m_viewsIdle = false;
};

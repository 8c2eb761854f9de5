// The player's wishes for the frame rate, set by the game's settings and followed by the platform.
#pragma once

#include <cstdint>

namespace engine {

/// How fast the game may draw: a frame cap and the battery saver (which caps lower still). The settings
/// write it; the platform looks at it every frame and takes up a change (its `changes` count rises with
/// every Set). Until the game sets it, the platform keeps what its command line asked for.
class FramePacing {
  public:
    static FramePacing& Get() {
        static FramePacing pacing;
        return pacing;
    }
    void Set(int frameCap, bool batterySaver) {
        m_frameCap = frameCap;
        m_batterySaver = batterySaver;
        ++m_changes;
    }
    int FrameCap() const { return m_frameCap; }
    bool BatterySaver() const { return m_batterySaver; }
    uint64_t Changes() const { return m_changes; }

  private:
    int m_frameCap = 60;
    bool m_batterySaver = false;
    uint64_t m_changes = 0;
};

} // namespace engine

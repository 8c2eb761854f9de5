// The game's own share of a frame's CPU time, apart from the GL driver's: what the frame benchmark reports.
#pragma once

namespace engine {

/// Adds up the main thread's CPU time spent in the sections that are the game's own work: the game's step
/// (simulation, views, interface), building the draw lists and filling the interface batch. The GL calls
/// that submit them stay outside. It measures only while switched on (the frame benchmark does), so the
/// game pays one test of a flag per section otherwise. Nested sections count once, for the outermost.
class WorkClock {
  public:
    static void SetEnabled(bool on);
    static bool Enabled() { return s_enabled; }
    /// The CPU seconds counted since the last Reset.
    static double Seconds() { return s_seconds; }
    static void Reset() { s_seconds = 0.0; }

    /// Counts the time from its making to its end when the clock is on.
    class Section {
      public:
        Section() : m_counting(s_enabled) {
            if (m_counting && s_depth++ == 0) m_start = ThreadSeconds();
        }
        ~Section() {
            if (m_counting && --s_depth == 0) s_seconds += ThreadSeconds() - m_start;
        }
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;

      private:
        bool m_counting;
        double m_start = 0.0;
    };

    /// The calling thread's CPU time so far, in seconds.
    static double ThreadSeconds();

  private:
    static inline bool s_enabled = false;
    static inline int s_depth = 0;
    static inline double s_seconds = 0.0;
};

} // namespace engine

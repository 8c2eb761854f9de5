// A balance bot: plays the economy as a sensible player would, fast-forwarded, and keeps a timeline.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"

class FactoryInfo;
class FloorInfo;
class LVInfo;

/// Plays the real game loop with no hands on the screen: it collects every bank, confirms finished building
/// timers, prestiges floors at the top level once it can bring them straight back, and buys whichever level
/// or floor pays for itself soonest, counting the time to save up for it and its building timer; when that
/// one is out of reach it saves up. It skips no timer and watches no video. When the last factory is finished
/// the world reset runs and the bot presses the game-clear button, as a player would, and plays the next
/// world. The timeline (balance, income, every floor and factory reached in each world) is what designers use
/// to tune the floor and product tables.
class BalanceBot {
  public:
    struct Options {
        double fps = 30.0;         ///< frames per second of game time
        double decideEvery = 1.0;  ///< seconds between two looks at the screen
        double sampleEvery = 60.0; ///< seconds between two timeline rows
        /// Prestige a floor at the top level only once the coins in hand bring it back to its gain at once.
        bool prestigeWhenAffordable = true;
    };
    struct Sample {
        double time = 0.0;
        double gold = 0.0;
        double incomePerSecond = 0.0; ///< the factories' income per second as the game reports it
        double earnedPerSecond = 0.0; ///< coins actually earned per second since the last row
        int floorsBuilt = 0;
        int factoriesOpen = 0;
        int world = 1;
        std::vector<double> probes; ///< the probes' values, in the order they were added
    };
    struct Event {
        double time = 0.0;
        std::string
            kind; ///< "floor", "factory", "prestige", "complete" (a run finished), "world" (the next begins)
        int factory = 0; ///< for "complete" and "world": the number of the world
        int floor = 0;
        int world = 1; ///< the world the event happened in
    };
    struct Summary {
        double seconds = 0.0;
        double gold = 0.0;
        double earned = 0.0;
        int floorsBuilt = 0;
        int factoriesOpen = 0;
        int prestiges = 0;
        bool runComplete = false; ///< the first world was finished
        int worldsCompleted = 0;  ///< runs finished (and reset) within the time played
        int world = 1;            ///< the world played at the end
        std::vector<Event>
            firsts; ///< the first time, in each world, each floor was built and each factory opened
        nlohmann::json ToJson() const;
    };

    BalanceBot();
    explicit BalanceBot(Options options);
    ~BalanceBot();
    BalanceBot(const BalanceBot&) = delete;
    BalanceBot& operator=(const BalanceBot&) = delete;

    /// How one frame of the game is run; by default the game's own frame with the wall clock moved on.
    std::function<void(float dt)> stepFrame;

    /// Plays `seconds` of game time at once: Begin, Work to the end, Finish.
    Summary Play(double seconds);

    /// Play a piece at a time, for a window that must go on drawing: Begin once, Work as long as each
    /// frame allows (the same frames in the same order as Play), Finish once for the summary. Stop ends the
    /// play between two frames; Finish then sums up what was played.
    void Begin(double seconds);
    /// Plays frames while `more()` answers true; true once the play is over (its time played, the world run
    /// out, or stopped).
    bool Work(const std::function<bool()>& more);
    void Stop() { m_stopRequested = true; }
    Summary Finish();
    double SecondsPlayed() const { return m_now; }
    double SecondsAsked() const { return m_seconds; }
    bool Stopped() const { return m_stopRequested; }
    const std::vector<Sample>& Samples() const { return m_samples; }
    const std::vector<Event>& Events() const { return m_events; }
    /// time_s,kind,gold,income_per_s,earned_per_s,floors_built,factories_open,factory,floor,world, then a
    /// column per probe.
    bool WriteCsv(const std::string& path) const;

    /// A value of another system read into every timeline row beside the floors (the price of the cheapest
    /// research, the wheel's average coin prize): the systems above the economy add theirs at start-up.
    static void AddProbe(std::string column, std::function<double()> read);

    /// One frame of the game as the headless driver runs it: frame time, wall clock, the frame, the store.
    static void StepGameFrame(float dt);

  private:
    struct Choice {
        FloorInfo* floor = nullptr;
        bool unlock = false;
        double cost = 0.0;
        double gained = 0.0;        ///< income per second it adds
        double delay = 0.0;         ///< seconds of building timer before it earns
        LVInfo* facility = nullptr; ///< a harbour facility level instead of a floor
    };

    void Decide(double now);
    /// The pier's levels of an open factory as choices, with the income each is expected to add.
    static void AddTowBoatChoices(const FactoryInfo& factory, std::vector<Choice>& choices);
    void Record(double now);
    void Note(double now, const std::string& kind, int factory, int floor);
    /// The run was reset: the game-clear button is pressed and the next world's firsts are counted afresh.
    /// False when nothing reset the world (no world reset in this game), which ends the play.
    bool GoOnToNextWorld(double now);
    std::vector<Choice> Choices() const;
    double SecondsToPayOff(const Choice& c, double gold, double income) const;
    double Wealth() const;

    Options m_options;
    std::vector<Sample> m_samples;
    struct Probe {
        std::string column;
        std::function<double()> read;
    };
    static std::vector<Probe>& Probes();
    std::vector<Event> m_events;
    double m_spent = 0.0;
    double m_lastWealth = 0.0;
    double m_lastSampleTime = 0.0;
    // Where a play stands between two pieces of work.
    double m_seconds = 0.0;
    double m_now = 0.0;
    double m_nextDecision = 0.0;
    double m_nextSample = 0.0;
    bool m_playing = false;
    bool m_noNextWorld = false;  ///< the world ended and nothing reset it: the play is over
    bool m_stopRequested = false;
    std::optional<engine::FastForwardClock> m_clock; ///< while it plays: the wall clock moves with its frames
    int m_prestiges = 0;
    bool m_runComplete = false;
    bool m_worldEnded = false;    ///< the run just ended: nothing more is bought before the next world
    double m_wealthAtReset = 0.0; ///< the wealth when the reset began, before it took the coins
    double m_earnedBefore = 0.0;  ///< what the worlds before this one earned
    double m_carryEarned = 0.0;   ///< earned in the old world since the last row, counted in the next row
    int m_worldsCompleted = 0;
    int m_world = 1;
    std::vector<int> m_seenFloors;
    std::vector<int> m_seenFactories;
};

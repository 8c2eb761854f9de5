// Console work too long for one frame (a balance run): done a piece at a time, with its progress shown.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// A long console command's work. The headless console runs it to its end at once and answers as any
/// command does; the developer overlay in a window gives it a slice of each frame, shows its progress and
/// lets the player stop it. Between two slices the game stands in a whole frame (everything saved as
/// after any frame), so a stop leaves nothing half done.
class ConsoleJob {
  public:
    virtual ~ConsoleJob() = default;
    /// Works while `more()` answers true; true once the work is over (done, or stopped).
    virtual bool Work(const std::function<bool()>& more) = 0;
    /// How far the work has got, one line in English ("bot: 3.2 h of 30 h played").
    virtual std::string Progress() const = 0;
    /// Ends the work where it stands; Answer then says how much was done.
    virtual void Stop() = 0;
    /// The command's answer, once Work has returned true or Stop was called. Called once.
    virtual nlohmann::json Answer() = 0;
};

} // namespace engine

// Console lines typed into the developer overlay of the running game, one a frame, from a file.
#pragma once

#include <istream>
#include <ostream>
#include <string>

/// `harbour [--offscreen] --console FILE`: the game runs in its window as it does for a player, and the
/// file's lines are typed into the developer console one a frame, as a player types them (so a line typed
/// while a long command runs is answered "busy"). Every line and answer that joins the console's history is
/// written to `answers` as `{"line": ..., "answer": {...}}`. Two words of the runner's own: `wait N` lets N
/// frames go by before the next line, `wait` alone waits until the running long command has answered; and
/// `press KEY` presses a key in the next frame (`press Escape`, the back button). At the end of the file,
/// once no long command runs, the game quits.
class TypedConsole {
  public:
    TypedConsole(std::istream& lines, std::ostream& answers);
    ~TypedConsole();
    TypedConsole(const TypedConsole&) = delete;
    TypedConsole& operator=(const TypedConsole&) = delete;

    /// At the start of a frame, before the overlay's: types the next line, or waits. False once it is over.
    bool Frame();

  private:
    void Write(const std::string& line, const std::string& answer);

    std::istream& m_lines;
    std::ostream& m_answers;
    int m_waitFrames = 0;
    bool m_waitForJob = false;
};

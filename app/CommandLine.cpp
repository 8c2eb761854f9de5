/*
 * Turns the program's arguments into one settings record, reading them from left to right in a
 * single pass. The argc/argv form drops the program name and hands the rest to the vector form,
 * which does the work. The first bad option ends the pass: the record comes back with error filled
 * in and with whatever the earlier options had set, so a caller must look at error before using
 * the rest. Options for the window are handed on as strings in platformArgs. The rule that ties
 * --console to a mode and to --script is checked after the pass.
 */
#include "app/CommandLine.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"

// Starts at 1 because argv[0] is the program's own name: harbour --fps 30 becomes the list --fps,
// 30. With no arguments the list is empty and the defaults of the struct stand.
CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string modeGiven; // the running mode named so far: only one may be
    // Compares the flag's text, so the same mode given twice is accepted, while --headless
    // followed by --demo sets the error and returns false. The caller must then return at once.
    auto setMode = [&](Mode mode, const std::string& flag) {
        if (!modeGiven.empty() && modeGiven != flag) {
            cl.error = modeGiven + " and " + flag + " cannot be combined";
            return false;
        }
        modeGiven = flag;
        cl.mode = mode;
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as it stands and moves i past it, so the loop does not read
        // it again as an option. The reference a was bound before the move and still names the
        // option itself, which the branches below rely on when they push a and then v.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            if (!setMode(Mode::Headless, a)) return cl;
        } else if (a == "--offscreen") {
            if (!setMode(Mode::Offscreen, a)) return cl;
        } else if (a == "--demo") {
            if (!setMode(Mode::Demo, a)) return cl;
        } else if (a == "--help" || a == "-h") {
            // Help does not go through setMode, so it never clashes with a running mode. The pass
            // goes on, and a bad option after it still sets the error.
            cl.mode = Mode::Help;
        } else if (a == "--data") {
            if (!value(v)) return cl;
            cl.data = v;
        } else if (a == "--out") {
            if (!value(v)) return cl;
            cl.out = v;
        } else if (a == "--script") {
            if (!value(v)) return cl;
            cl.script = v;
        } else if (a == "--console") {
            if (!value(v)) return cl;
            cl.console = v;
        } else if (a == "--fps") {
            if (!value(v)) return cl;
            auto fps = engine::ParseInt32(v);
            // The empty result is tested first, so the value is read only when there is one. Zero
            // must stay out because the headless driver divides by this number to get the length
            // of a frame.
            if (!fps || *fps < 1 || *fps > 1000) {
                cl.error = "--fps wants a whole number from 1 to 1000, not " + v;
                return cl;
            }
            cl.fps = *fps;
        } else if (a == "--now") {
            if (!value(v)) return cl;
            auto now = engine::ParseInt64(v);
            // The limit is kept in milliseconds and divided down to seconds here. The headless
            // driver multiplies the number by 1000 again, and this bound keeps that product within
            // kLatestUtcMs.
            if (!now || *now < 0 || *now > engine::kLatestUtcMs / 1000) {
                cl.error = "--now wants Unix seconds from 0 to 253402300799 (the year 9999), not " + v;
                return cl;
            }
            cl.now = *now;
        } else if (a == "--msaa") {
            if (!value(v)) return cl;
            auto samples = engine::ParseInt32(v);
            // The number is parsed only to check it; the option and its text are passed on as two
            // separate entries, in that order.
            if (!samples || (*samples != 0 && *samples != 2 && *samples != 4)) {
                cl.error = "--msaa wants 0, 2 or 4 samples, not " + v;
                return cl;
            }
            cl.platformArgs.push_back(a);
            cl.platformArgs.push_back(v);
        } else if (a == "--battery-saver" || a == "--no-vsync") {
            cl.platformArgs.push_back(a);
        } else if (a == "--size") {
            // Only the presence of a value is checked here, not its WxH form.
            if (!value(v)) return cl;
            cl.platformArgs.push_back(a);
            cl.platformArgs.push_back(v);
        } else {
            cl.error = "unknown option " + a;
            return cl;
        }
    }
    // Checked after the loop because options may come in any order: in --console FILE --offscreen
    // the mode is still Window when --console is read.
    if (cl.console && (cl.script || (cl.mode != Mode::Window && cl.mode != Mode::Offscreen))) {
        // The console lines are typed into the game's own window; a script runs the scripted driver instead.
        cl.error = "--console is for the game in its window or --offscreen, without --script";
        return cl;
    }
    return cl;
}

// The adjacent pieces form one string literal, so the pointer stays valid for the whole run and
// must not be freed. The default of 60 frames is written out by hand and has to follow the fps
// field.
const char* CommandLine::Usage() {
    return "usage: harbour [--headless | --offscreen | --demo] [--data DIR] [--out DIR] [--script FILE] [--console FILE]"
           " [--fps N]"
           " [--now UNIX_SECONDS]\n"
           "  (no mode)    the game in a window\n"
           "  --headless   the game loop without a window; console commands from --script FILE or stdin,\n"
           "               one JSON answer per line (see docs/console.md)\n"
           "  --offscreen  drawn into an offscreen surface\n"
           "  --demo       the engine demo scene in a window (--script FILE: its console lines, one a frame)\n"
           "  --console FILE  the game in its window (or --offscreen) with FILE's lines typed into the developer\n"
           "               console, one a frame, as a player types them (see docs/console.md)\n"
           "  --data DIR   keep the saved game in DIR instead of the user's data folder\n"
           "  --out DIR    files that console commands write (screenshot, bot) go under DIR, not the data folder\n"
           "  --fps N      headless frames per second of game time (default 60)\n"
           "  --now S      headless: the clock starts at Unix second S (default: now)\n"
           "  --msaa N     multisampling of the picture: 0 (off, the default on the desktop), 2 or 4 samples;\n"
           "               the battery saver turns it off\n"
           "  --size WxH, --battery-saver, --no-vsync   window options\n";
}

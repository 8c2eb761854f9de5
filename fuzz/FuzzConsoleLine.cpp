// Fuzz target: one line of the developer console against a started game. Every answer must be a JSON
// object with "ok"; commands that run game time (step, advance, bot) are left to the refusal tests, so that
// one input stays within the fuzzer's time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"

namespace {

bool RunsGameTime(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    return verb == "step" || verb == "advance" || verb == "bot" || verb == "quit" || verb == "finger" ||
           verb == "drag" || verb == "key";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessDriver* driver = [] {
        engine::SetLogToStderr(false);
        HeadlessDriver::Config config;
        config.dataFolder = std::filesystem::temp_directory_path() / "harbour_fuzz_console";
        config.nowSeconds = 1'798'016'400;
        auto* d = new HeadlessDriver(config);
        d->Start();
        d->Frames(40); // play has begun: the HUD is open
        return d;
    }();
    std::string line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string::npos) line.resize(line.find('\n'));
    if (RunsGameTime(line)) return 0;
    const nlohmann::json answer = driver->Execute(line);
    if (!answer.is_null() && !(answer.is_object() && answer.contains("ok"))) std::abort();
    driver->Frame();
    return 0;
}

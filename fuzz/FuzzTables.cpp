// Fuzz target: a balance table's text through the parser and into the records of every cell type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefSpin.h"
#include "game/frame/RefUpgrade.h"

namespace {

template <class V> void Load(const D2Table& table) {
    RefCacheMap<typename V::KeyType, V> map;
    D2TableMgr::LoadByTable<V>(map, table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const D2Table table = D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    // Records that read ints, floats, enumerations, bools and strings, keyed by number and by text.
    Load<RefFloor>(table);
    Load<RefUpgrade>(table);
    Load<RefSpin>(table);
    Load<RefLanguage>(table);
    return 0;
}

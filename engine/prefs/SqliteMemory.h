// The memory the saved game's database works in: blocks kept and handed out again, not taken anew each commit.
#pragma once

namespace engine {

/// SQLite takes and frees a few dozen small blocks for each commit, and the game commits whenever something
/// it saves has changed, which in steady play is every second or so. This gives SQLite an allocator that
/// keeps each freed block in a list of its size class and hands it out again, so that steady play takes
/// nothing new from the heap (the blocks of the largest moment are kept for the process). Blocks above
/// 64 KiB go straight to the heap. It must be in place before SQLite starts: the store installs it before
/// it opens a file; after that, or when SQLite was started by someone else first, SQLite keeps the heap.
/// Returns whether it is in use.
bool UsePooledSqliteMemory();

} // namespace engine

// The process's heap: freed memory given back to the system after a burst of loading.
#pragma once

namespace engine {

/// Gives the whole pages of freed heap memory back to the system. A large load (a harbour model's document,
/// its parse and its building) frees most of what it took once it is done; without this the pages stay
/// with the process, wherever the heap cannot shrink from its top. Costs a walk of the free lists (well
/// under a millisecond), so it is for the end of a large load, not for every frame.
void ReleaseFreedMemory();

} // namespace engine

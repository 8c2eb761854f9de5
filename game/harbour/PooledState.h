// Recycled storage for the short-lived state objects of the harbour's boats.
#pragma once

#include <cstddef>
#include <new>

/// A state of a boat is a new object for every transition, and the harbour's boats change state all the
/// time in every factory. Deriving `class S : public PooledState<S>` gives S its own free list: a deleted S
/// leaves its block there for the next S, so after the first few trips a transition touches no heap.
template <class S> class PooledState {
  public:
    static void* operator new(std::size_t size) {
        if (size == sizeof(S) && freeList != nullptr) {
            Block* block = freeList;
            freeList = block->next;
            return block;
        }
        return ::operator new(size < sizeof(Block) ? sizeof(Block) : size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        if (p == nullptr) return;
        if (size != sizeof(S)) {
            ::operator delete(p);
            return;
        }
        Block* block = static_cast<Block*>(p);
        block->next = freeList;
        freeList = block;
    }

  private:
    struct Block {
        Block* next;
    };
    static inline Block* freeList = nullptr;
};

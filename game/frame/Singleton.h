// The lazily created singleton base of the game's plain managers.
#pragma once

#include <vector>

/// Marks a type as a plain (non-scene) singleton manager.
class ISingleton {
  public:
    /// Forgets every manager made so far, the newest first, so that the next Instance() of each makes a
    /// fresh one. For tests that run one after another in the same process; the game never calls it.
    static void ResetAll() {
        std::vector<void (*)()>& resets = Resets();
        while (!resets.empty()) {
            void (*reset)() = resets.back();
            resets.pop_back();
            reset();
        }
    }

  protected:
    static std::vector<void (*)()>& Resets() {
        static std::vector<void (*)()> resets;
        return resets;
    }
};

/// A manager reached through its static Instance(): created with T's parameterless constructor on the first
/// call and kept for the whole process (a world reset resets managers in place, it never recreates them).
/// Main thread only: the lazy creation is not guarded.
template <class T> class Singleton : public ISingleton {
  public:
    static T& Instance() {
        if (_instance == nullptr) {
            _instance = new T();
            Resets().push_back(&Forget);
        }
        return *_instance;
    }

  protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  private:
    static void Forget() {
        T* old = _instance;
        _instance = nullptr;
        delete old;
    }

    static inline T* _instance = nullptr; ///< the only instance, null until first use
};

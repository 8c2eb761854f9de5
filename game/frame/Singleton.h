// The lazily created, never destroyed singleton base of the game's plain managers.
#pragma once

/// Marks a type as a plain (non-scene) singleton manager.
class ISingleton {};

/// A manager reached through its static Instance(): created with T's parameterless constructor on the first
/// call and kept for the whole process (a world reset resets managers in place, it never recreates them).
/// Main thread only: the lazy creation is not guarded.
template <class T> class Singleton : public ISingleton {
  public:
    static T& Instance() {
        if (_instance == nullptr) _instance = new T();
        return *_instance;
    }

  protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  private:
    static inline T* _instance = nullptr; ///< the only instance, null until first use; never deleted
};

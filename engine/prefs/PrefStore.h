// The key-value preference store that holds all of the player's progress, and the process-wide current one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Something about the saved game that the player should hear of once: it had to be restored, it is open in
/// another copy of the game, or it cannot be written for now.
struct StoreNotice {
    enum class Kind {
        Restored, ///< the file was damaged; an earlier snapshot of it was put in its place
        InUse,    ///< another copy of the game has the saved game open: this one saves nothing
        Unsaved,  ///< the file cannot be written now (a full disk, a read-only folder): kept in memory
    };
    Kind kind;
    int64_t secondsBack = 0; ///< Restored: how old the snapshot was when it was put back
};

/// A flat map from text keys to an int, a float or a text that survives restarts. Keys are case-sensitive
/// and may hold any characters. A value is readable the moment its setter has run; EndFrame commits the
/// frame's changes to disk as one unit, SaveAll commits at once and makes the file durable (focus loss,
/// quit, a crash). A getter whose key is absent, or holds a value of another kind, returns its default.
class PrefStore {
  public:
    virtual ~PrefStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Commits the changes made since the last commit (called by the driver at the end of every frame).
    virtual void EndFrame() = 0;
    /// Commits now and makes what is stored durable.
    virtual void SaveAll() = 0;

    /// What the player should be told about the saved game, once: the first call answers, later ones don't.
    virtual std::optional<StoreNotice> TakeNotice() { return std::nullopt; }
};

/// The process-wide store: an empty MemoryPrefStore until SetPrefStore installs another.
PrefStore& GetPrefStore();
/// Installs a store; nullptr puts a fresh empty memory store in its place.
void SetPrefStore(std::shared_ptr<PrefStore> store);

/// Whether the store is being written or read right now. The crash catcher reads it from a signal handler
/// to decide whether committing the store from there can be safe.
bool IsInsideStoreCall() noexcept;

/// Marks a store call for IsInsideStoreCall while it lives (calls may nest).
class StoreCallScope {
  public:
    StoreCallScope() noexcept;
    ~StoreCallScope();
    StoreCallScope(const StoreCallScope&) = delete;
    StoreCallScope& operator=(const StoreCallScope&) = delete;
};

} // namespace engine

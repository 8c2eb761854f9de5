// The bus listeners of a tutorial chain or node, removed a frame after they are let go.
#pragma once

#include <functional>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/SendType.h"

/// One listener per message for its owner. A listener is never removed inside the bus's dispatch: Stop
/// takes it off one frame later. Whatever is still registered goes with the owner.
class GuideListeners {
  public:
    explicit GuideListeners(const void* owner) : m_owner(owner) {}
    ~GuideListeners();
    GuideListeners(const GuideListeners&) = delete;
    GuideListeners& operator=(const GuideListeners&) = delete;

    /// Listens to `type` (a second call for the same message does nothing).
    void Listen(SendType type, std::function<void(const SendArgs&)> onMessage);
    /// Stops listening to `type` one frame from now.
    void Stop(SendType type);
    bool Empty() const { return m_listening.empty(); }
    /// Every message listened to now.
    std::vector<SendType> Listening() const { return m_listening; }

  private:
    BroadcastCallBack Key(SendType type) const;

    const void* m_owner;
    std::vector<SendType> m_listening;
};

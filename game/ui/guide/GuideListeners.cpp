/*
 * Keeps an owner's registrations on the message bus, each under a key made of the owner and the
 * message type. The list of types decides whether a registration is added or removed, so it has to
 * change together with the bus.
 */
#include "game/ui/guide/GuideListeners.h"

#include <algorithm>

#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"

GuideListeners::~GuideListeners() {
    for (SendType type : m_listening) Send::UnregisterMsg(type, Key(type));
}

BroadcastCallBack GuideListeners::Key(SendType type) const {
    return BroadcastCallBack(m_owner, static_cast<std::uintptr_t>(type), nullptr);
}

void GuideListeners::Listen(SendType type, std::function<void(const SendArgs&)> onMessage) {
    if (std::find(m_listening.begin(), m_listening.end(), type) != m_listening.end()) return;
    m_listening.push_back(type);
    Send::RegisterMsg(type, BroadcastCallBack(m_owner, static_cast<std::uintptr_t>(type), std::move(onMessage)));
}

void GuideListeners::Stop(SendType type) {
    ToolMgr::DelayCallBack([this, type] {
        auto it = std::find(m_listening.begin(), m_listening.end(), type);
        // Checked when the delayed call runs, so a second Stop for the same type finds nothing and
        // leaves the bus alone.
        if (it == m_listening.end()) return;
        m_listening.erase(it);
        Send::UnregisterMsg(type, Key(type));
    });
}

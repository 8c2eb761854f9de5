// Records what the bus carried during a test.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/frame/Send.h"

/// Listens to the given message kinds while it lives and keeps every payload, in order.
class MessageLog {
public:
    explicit MessageLog(std::vector<SendType> types) : m_types(std::move(types)) {
        for (SendType type : m_types)
            Send::RegisterMsg(type, BroadcastCallBack(this, static_cast<std::uintptr_t>(type),
                                                      [this, type](const SendArgs& args) { sent.push_back({type, args}); }));
    }
    ~MessageLog() {
        for (SendType type : m_types)
            Send::UnregisterMsg(type, BroadcastCallBack(this, static_cast<std::uintptr_t>(type), {}));
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<SendArgs> Of(SendType type) const {
        std::vector<SendArgs> out;
        for (const auto& [t, args] : sent)
            if (t == type) out.push_back(args);
        return out;
    }

    std::vector<std::pair<SendType, SendArgs>> sent;

private:
    std::vector<SendType> m_types;
};

// The synchronous publish-subscribe bus behind Send, generic over its key type.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

/// One process-wide bus: for every key an ordered list of listeners, called at once, in registration order,
/// when a message of that key is sent. Dispatch walks a snapshot of the list taken when the send starts, so
/// listeners may register, unregister and send (nested, depth-first) while being called. An exception thrown
/// by a listener leaves the rest of that dispatch uncalled and reaches the sender.
template <class TKey, class TSelf> class BaseSend : public Singleton<TSelf> {
  public:
    void BaseRegisterMsg(TKey _type, const BroadcastCallBack& _callback) {
        auto& list = broadcastTable[_type];
        if (!list) list = std::make_shared<const List>();
        for (const auto& cb : *list)
            if (cb == _callback) return;
        auto next = std::make_shared<List>(*list);
        next->push_back(_callback);
        list = std::move(next);
    }

    void BaseUnregisterMsg(TKey _type, const BroadcastCallBack& _callback) {
        auto it = broadcastTable.find(_type);
        if (it == broadcastTable.end()) return;
        const List& current = *it->second;
        for (size_t i = 0; i < current.size(); ++i) {
            if (current[i] == _callback) {
                auto next = std::make_shared<List>(current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                it->second = std::move(next);
                return;
            }
        }
    }

    void BaseSendMsg(TKey _type, const SendArgs& _objs) {
        auto it = broadcastTable.find(_type);
        if (it == broadcastTable.end()) return;
        // The list is replaced, never changed, on (un)registration: holding it is the snapshot.
        std::shared_ptr<const List> snapshot = it->second;
        for (const auto& cb : *snapshot)
            cb(_objs);
    }

    /// How many listeners a key has now (0 when it never had any).
    size_t ListenerCount(TKey _type) const {
        auto it = broadcastTable.find(_type);
        return it == broadcastTable.end() ? 0 : it->second->size();
    }

  private:
    using List = std::vector<BroadcastCallBack>;
    /// A list is created on the first registration of its key and never removed, even when empty.
    std::unordered_map<TKey, std::shared_ptr<const List>> broadcastTable;
};

// The game's message bus: static entry points over the one BaseSend keyed by SendType.
#pragma once

#include "game/frame/BaseSend.h"
#include "game/frame/SendType.h"

/// The single bus of the game. State changes that several places care about are announced here, and some
/// commands travel here too (`OpenAutoCollect`, `OfflineTimeGain`, `SaveGame`). Managers register in their
/// `InitMsg` and remove their listeners in `ClearMsg`; views register while shown.
///
///     Send::RegisterMsg(SendType::GoldChange, this, &CurrencyPanel::OnGold);
///     Send::SendMsg(SendType::GoldChange, {std::any(gold)});
///     Send::SendMsg(SendType::SaveGame);   // no payload: the shared empty array
class Send : public BaseSend<SendType, Send> {
  public:
    /// The shared array of every message without payload: never null, always empty.
    static const SendArgs& EmptyArgs() {
        static const SendArgs empty;
        return empty;
    }

    static void SendMsg(SendType _type, const SendArgs& _objs = EmptyArgs()) {
        Instance().BaseSendMsg(_type, _objs);
    }
    static void RegisterMsg(SendType _type, const BroadcastCallBack& _callback) {
        Instance().BaseRegisterMsg(_type, _callback);
    }
    static void UnregisterMsg(SendType _type, const BroadcastCallBack& _callback) {
        Instance().BaseUnregisterMsg(_type, _callback);
    }

    template <class C, class M> static void RegisterMsg(SendType _type, C* target, M method) {
        RegisterMsg(_type, BroadcastCallBack(target, method));
    }
    template <class C, class M> static void UnregisterMsg(SendType _type, C* target, M method) {
        UnregisterMsg(_type, BroadcastCallBack(target, method));
    }

  private:
    friend class Singleton<Send>;
    Send() = default;
};

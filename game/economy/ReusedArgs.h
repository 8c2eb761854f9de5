// Message arguments built in reused arrays, so that messages sent every few frames allocate nothing.
#pragma once

#include <any>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/frame/BroadcastCallBack.h"

/// Borrows an argument array from the free list of one sending place for the length of one send and gives
/// it back after. A listener that sends again from the same place while the first send is running borrows a
/// second array, so nested sends never see one another's values. Each place sends the same kinds in the same
/// slots every time, so values are assigned in place (a short text stays inside its slot too).
///
///     static ReusedArgs::Site site;
///     ReusedArgs args(site, 3);
///     Send::SendMsg(SendType::FloorEarnCoin, args.Set(0, id).Set(1, coins).Set(2, stage).Args());
class ReusedArgs {
public:
    struct Site {
        std::vector<std::unique_ptr<SendArgs>> free;
    };

    ReusedArgs(Site& site, size_t count);
    ~ReusedArgs();
    ReusedArgs(const ReusedArgs&) = delete;
    ReusedArgs& operator=(const ReusedArgs&) = delete;

    template <class T>
    ReusedArgs& Set(size_t index, const T& value) {
        std::any& slot = (*m_args)[index];
        if (slot.type() == typeid(T))
            *std::any_cast<T>(&slot) = value;
        else
            slot = value;
        return *this;
    }

    const SendArgs& Args() const { return *m_args; }

private:
    Site& m_site;
    std::unique_ptr<SendArgs> m_args;
};

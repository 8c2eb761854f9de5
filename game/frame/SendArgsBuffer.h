// The arguments of a message that is sent every frame, kept from one send to the next.
#pragma once

#include <any>
#include <cstddef>

#include "game/frame/BroadcastCallBack.h"

/// A message sent every frame (the tutorial steering the camera) would take a new argument array, and a box
/// for every argument larger than a pointer, from the heap at each send. This keeps the array, and writes a
/// value into the box the last send left when its type is the same.
///
///     static SendArgsBuffer args;
///     Send::SendMsg(SendType::CameraFocus_Continue, args.Set(goal, rate));
class SendArgsBuffer {
  public:
    /// The array holding these values, valid until the next Set.
    template <class... T> const SendArgs& Set(const T&... values) {
        m_args.resize(sizeof...(T));
        size_t i = 0;
        (Put(m_args[i++], values), ...);
        return m_args;
    }

  private:
    template <class T> static void Put(std::any& slot, const T& value) {
        if (T* kept = std::any_cast<T>(&slot))
            *kept = value;
        else
            slot = value;
    }

    SendArgs m_args;
};

// A listener of the message bus, with the identity that makes registering it twice harmless.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

/// The boxed arguments of one message, in the order the sender documents. Listeners read them with MsgArg and
/// never change them: every listener of one dispatch sees the same array.
using SendArgs = std::vector<std::any>;

/// Reads argument `index` as T. A missing argument or a different type throws std::bad_any_cast, which
/// reaches the sender like any listener's exception.
template <class T> const T& MsgArg(const SendArgs& args, size_t index) {
    if (index >= args.size()) throw std::bad_any_cast();
    return std::any_cast<const T&>(args[index]);
}

/// A callable taking the message's argument array. Two callbacks are equal when they call the same method on
/// the same target object; a free function has no target and is equal to itself. A lambda gets its identity
/// from an explicit owner and id, so that its owner can unregister it later.
class BroadcastCallBack {
  public:
    using Fn = void (*)(const SendArgs&);

    /// A free function.
    BroadcastCallBack(Fn fn) : m_call(fn), m_methodType(typeid(Fn)) {
        std::memcpy(m_method.data(), &fn, sizeof fn);
    }

    /// A member function taking the arguments: `BroadcastCallBack(this, &CurrencyPanel::OnGold)`. The method
    /// may be inherited; the target is then taken as the class that declares it.
    template <class T, class C>
    requires std::is_base_of_v<C, T> BroadcastCallBack(T* object, void (C::*method)(const SendArgs&))
        : BroadcastCallBack(static_cast<C*>(object), method, 0) {}

    /// A member function that ignores the arguments (messages without payload such as `SaveGame`).
    template <class T, class C>
    requires std::is_base_of_v<C, T> BroadcastCallBack(T* object, void (C::*method)())
        : BroadcastCallBack(static_cast<C*>(object), method, 0) {}

    /// Any callable, identified by (owner, id): registering the same pair twice keeps one entry.
    BroadcastCallBack(const void* owner, std::uintptr_t id, std::function<void(const SendArgs&)> fn)
        : m_call(std::move(fn)), m_target(owner), m_methodType(typeid(void)) {
        std::memcpy(m_method.data(), &id, sizeof id);
    }

    void operator()(const SendArgs& args) const { m_call(args); }

    bool operator==(const BroadcastCallBack& other) const {
        return m_target == other.m_target && m_methodType == other.m_methodType && m_method == other.m_method;
    }

    const void* Target() const { return m_target; }

  private:
    template <class C>
    BroadcastCallBack(C* target, void (C::*method)(const SendArgs&), int)
        : m_call([target, method](const SendArgs& args) { (target->*method)(args); }), m_target(target),
          m_methodType(typeid(method)) {
        StoreMethod(method);
    }
    template <class C>
    BroadcastCallBack(C* target, void (C::*method)(), int)
        : m_call([target, method](const SendArgs&) { (target->*method)(); }), m_target(target),
          m_methodType(typeid(method)) {
        StoreMethod(method);
    }

    template <class M> void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(m_method), "member function pointer larger than expected");
        std::memcpy(m_method.data(), &method, sizeof method);
    }

    std::function<void(const SendArgs&)> m_call;
    const void* m_target = nullptr;
    std::type_index m_methodType;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
};

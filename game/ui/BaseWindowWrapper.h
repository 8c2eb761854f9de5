// The typed base of each concrete window: its static Instance, made through the window manager.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowClassName.h"
#include "game/ui/WindowMgr.h"

/// Every window T derives from BaseWindowWrapper<T>. Instance() gives the window, creating it (closed) on
/// first use; it never opens it. It is nullptr when the window's resource cannot be made.
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    BaseWindowWrapper() = default;
    BaseWindowWrapper(const BaseWindowWrapper& other) : BaseWindow(other) {}

    static T* Instance() {
        if (instance_ == nullptr || instance_->gameObject().IsDestroyed()) {
            instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(WindowClassName<T>()));
        }
        return instance_;
    }

    const std::string& WindowName() const override { return WindowClassName<T>(); }

protected:
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

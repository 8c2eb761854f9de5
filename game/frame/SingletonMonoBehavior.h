// The singleton base of the game's scene-component managers.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

/// A manager that lives on a scene object (the entry component, the routine host, the spin wheel).
/// Instance() takes the first T found in the scene, or makes a new scene object named after T and attaches
/// a T to it. A second T that appears later (a duplicate in a template) removes itself and its object with
/// the warning "has instance destory " and the type name.
template <class T> class SingletonMonoBehavior : public engine::Component {
  public:
    static T& Instance() {
        if (_Instance == nullptr) {
            if (T* found = engine::Scene::Instance().FindObjectOfType<T>()) {
                _Instance = found;
            } else {
                engine::GameObject* go = engine::GameObject::Create(TypeName());
                T* created = go->AddComponent<T>();
                if (_Instance == nullptr) _Instance = created;
            }
        }
        return *_Instance;
    }

    /// Whether an instance exists now, without creating one.
    static bool HasInstance() { return _Instance != nullptr; }

    /// T's class name, as the object made for it is called.
    static const std::string& TypeName() {
        static const std::string name = [] {
            int status = 0;
            char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            std::string n = (status == 0 && demangled != nullptr) ? demangled : typeid(T).name();
            std::free(demangled);
            // The class's own name, without the namespaces around it.
            const size_t cut = n.rfind("::", n.find('<'));
            return cut == std::string::npos ? n : n.substr(cut + 2);
        }();
        return name;
    }

  protected:
    SingletonMonoBehavior() = default;
    SingletonMonoBehavior(const SingletonMonoBehavior& other) : engine::Component(other) {}

    void OnAttach() override {
        // A template's own prototype tree lives outside the scene and is never played: only the copies
        // made from it into the scene may become (or compete for) the instance.
        if (!InScene()) return;
        if (_Instance == nullptr) {
            T* found = engine::Scene::Instance().FindObjectOfType<T>();
            _Instance = found != nullptr ? found : static_cast<T*>(this);
        }
        if (_Instance != this) {
            engine::LogWarning("has instance destory " + TypeName());
            gameObject().Destroy();
            return;
        }
        Awake();
    }

    void OnDestroy() override {
        if (_Instance == this) _Instance = nullptr;
    }

    /// Runs once on the instance that stays, when it is attached.
    virtual void Awake() {}

  private:
    bool InScene() {
        const engine::GameObject* top = &gameObject();
        while (top->Parent() != nullptr)
            top = top->Parent();
        return top == &engine::Scene::Instance().Root();
    }

    static inline T* _Instance = nullptr;
};

// The table of component kinds that templates can carry, registered by type name from every module.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Templates name their components by kind ("Spline", "MeshRenderer", "Image", "FxEarnProxy"). Each engine
/// module and the game register their kinds here once at start-up, so that the scene can read and copy
/// components it knows nothing about. A kind is a factory (a fresh component, then Component::Load with the
/// template node) and a clone (a copy of an existing component, normally its copy constructor).
///
///     ComponentRegistry::Instance().Register<Spline>("Spline");
///
/// Registering a name again replaces the earlier kind (with a warning).
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;

    static ComponentRegistry& Instance();

    void Register(std::string typeName, std::type_index type, Factory factory, Cloner cloner);
    /// Registers T under `typeName`: default-constructed and loaded from JSON, copied by its copy
    /// constructor.
    template <class T> void Register(std::string typeName) {
        Register(
            std::move(typeName), std::type_index(typeid(T)), [] { return std::make_unique<T>(); },
            [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); });
    }

    bool IsRegistered(std::string_view typeName) const;
    /// The registered name of a component's kind, or nullptr when its kind is not registered.
    const std::string* TypeNameOf(const Component& component) const;

    /// A new component of the kind named by data["type"], loaded from `data`; nullptr (with a warning
    /// naming `nodeName`) for a missing or unknown type or data its Load rejects.
    std::unique_ptr<Component> Create(const nlohmann::json& data, std::string_view nodeName) const;
    /// A copy of `component`; nullptr when its kind is not registered.
    std::unique_ptr<Component> Clone(const Component& component) const;

  private:
    struct Kind {
        std::string name;
        Factory factory;
        Cloner cloner;
    };
    std::unordered_map<std::string, Kind> m_byName;
    std::unordered_map<std::type_index, std::string> m_nameByType;
};

} // namespace engine

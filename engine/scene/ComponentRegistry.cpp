/*
 * Keeps two tables, kind by name and name by C++ type, through which components are built from
 * JSON or copied without the caller knowing their class. Create goes from name to factory to Load;
 * Clone goes from type to name to cloner. Register has to fill both, since Clone relies on each
 * name in m_nameByType having its kind in m_byName.
 */
#include "engine/scene/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on the first call, so code that registers during static initialisation finds it ready.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string typeName, std::type_index type, Factory factory, Cloner cloner) {
    auto it = m_byName.find(typeName);
    if (it != m_byName.end()) {
        // The same kind registered twice (two modules calling the same registration) is harmless.
        if (m_nameByType.count(type) && m_nameByType.at(type) == typeName) return;
        LogWarning("Component kind '" + typeName + "' registered again; the new one replaces the old");
        // Drops the type that held the name before. Otherwise Clone would hand a component of the
        // old type to the new type's cloner, which casts without checking.
        for (auto t = m_nameByType.begin(); t != m_nameByType.end(); ++t) {
            if (t->second == typeName) {
                m_nameByType.erase(t);
                break;
            }
        }
    }
    m_nameByType[type] = typeName;
    m_byName[typeName] = Kind{typeName, std::move(factory), std::move(cloner)};
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) const {
    return m_byName.count(std::string(typeName)) != 0;
}

const std::string* ComponentRegistry::TypeNameOf(const Component& component) const {
    // typeid of a reference gives the object's real class, so a class derived from a registered
    // one is not found under its base.
    auto it = m_nameByType.find(std::type_index(typeid(component)));
    return it == m_nameByType.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const nlohmann::json& data,
                                                     std::string_view nodeName) const {
    const std::string node(nodeName);
    if (!data.is_object()) {
        LogWarning("Template node '" + node + "': a component is not an object, skipped");
        return nullptr;
    }
    auto type = data.find("type");
    if (type == data.end() || !type->is_string()) {
        LogWarning("Template node '" + node + "': a component has no \"type\", skipped");
        return nullptr;
    }
    const std::string& name = type->get_ref<const std::string&>();
    auto it = m_byName.find(name);
    if (it == m_byName.end()) {
        LogWarning("Template node '" + node + "': unknown component type '" + name + "', skipped");
        return nullptr;
    }
    std::unique_ptr<Component> component = it->second.factory();
    bool loaded = false;
    try {
        // A factory that returns null ends up here as not loaded, and so does a Load that throws a
        // JSON exception, since loaded then stays false.
        loaded = component && component->Load(data);
    } catch (const nlohmann::json::exception& e) {
        // A field of the wrong kind that a loader read without checking: the component is unusable all
        // the same, and the template goes on without it.
        LogWarning("Template node '" + node + "': component '" + name + "': " + e.what());
    }
    if (!loaded) {
        LogWarning("Template node '" + node + "': component '" + name + "' has unusable data, skipped");
        return nullptr;
    }
    return component;
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) const {
    const std::string* name = TypeNameOf(component);
    if (!name) return nullptr;
    return m_byName.at(*name).cloner(component);
}

} // namespace engine

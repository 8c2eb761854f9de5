// A test component that counts its hooks and carries one value read from templates.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::test {

class Probe : public Component {
  public:
    Probe() = default;
    Probe(const Probe& other) : Component(other), value(other.value) {}

    bool Load(const nlohmann::json& data) override {
        if (auto it = data.find("value"); it != data.end()) {
            if (!it->is_number_integer()) return false;
            value = it->get<int>();
        }
        return true;
    }

    int value = 0;
    int enables = 0;
    int disables = 0;
    int destroys = 0;
    /// Shared journal of OnDestroy calls, to check their order.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void OnDestroy() override {
        ++destroys;
        Journal().push_back(gameObject().Name());
    }
};

/// Another kind, to look components up by type.
class Marker : public Component {
  public:
    Marker() = default;
    Marker(const Marker& other) = default;
};

} // namespace engine::test

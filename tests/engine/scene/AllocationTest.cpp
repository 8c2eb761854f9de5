// Reading placements, walking children and switching objects on and off happen every frame for thousands
// of objects; none of it may allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/ProbeComponent.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

TEST(SceneAllocation, PerFrameWorkDoesNotAllocate) {
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 20; ++i) {
        GameObject* c = GameObject::Create("Item", root);
        c->AddComponent<test::Probe>();
        GameObject::Create("Part", c);
    }
    std::vector<test::Probe*> probes;
    probes.reserve(64);

    g_allocations = 0;
    g_counting = true;
    float sum = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        root->transform().SetLocalPosition({static_cast<float>(frame), 0, 0});
        for (int i = 0; i < root->ChildCount(); ++i) {
            GameObject* c = root->GetChild(i);
            c->transform().SetLocalEulerAngles({0, 10.0f * i, 0});
            sum += c->GetChild(0)->transform().Position().x + c->transform().Forward().z;
            c->SetActive(i % 2 == frame % 2);
        }
        root->SetActive(false);
        root->SetActive(true);
        probes.clear();
        root->GetComponentsInChildren<test::Probe>(probes);
        sum += root->Find("Item/Part") ? 1.0f : 0.0f;
        Scene::Instance().CollectDestroyed();
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(sum, 0.0f);
}

} // namespace
} // namespace engine

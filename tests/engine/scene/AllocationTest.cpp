// Reading placements, walking children and switching objects on and off happen every frame for thousands
// of objects; none of it may allocate.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/ProbeComponent.h"
#include "tests/support/AllocationCounter.h"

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
    // Room for the 20 probes is taken before counting starts; otherwise the vector's own growth in
    // the loop would show up as an allocation.
    probes.reserve(64);

    float sum = 0.0f;
    // Created after the setup, since creating objects and adding components may allocate.
    harbour_test::AllocationCounter allocations;
    for (int frame = 0; frame < 3; ++frame) {
        root->transform().SetLocalPosition({static_cast<float>(frame), 0, 0});
        for (int i = 0; i < root->ChildCount(); ++i) {
            GameObject* c = root->GetChild(i);
            c->transform().SetLocalEulerAngles({0, 10.0f * i, 0});
            sum += c->GetChild(0)->transform().Position().x + c->transform().Forward().z;
            // The parity flips with the frame, so from the second frame on every child changes
            // state each time.
            c->SetActive(i % 2 == frame % 2);
        }
        root->SetActive(false);
        root->SetActive(true);
        probes.clear();
        root->GetComponentsInChildren<test::Probe>(probes);
        sum += root->Find("Item/Part") ? 1.0f : 0.0f;
        Scene::Instance().CollectDestroyed();
    }
    EXPECT_EQ(allocations.Count(), 0);
    // Each Part stands at x = frame, which adds 20 * (0 + 1 + 2) = 60 and outweighs the slightly
    // negative sum of the Forward().z values.
    EXPECT_GT(sum, 0.0f);
}

} // namespace
} // namespace engine

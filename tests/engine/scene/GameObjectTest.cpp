/*
 * Exercises the scene tree: path and name lookup, cached world placement, reparenting, activity,
 * component search and deferred destruction. Objects created without a parent hang under the root
 * of the one shared Scene, which holds them until CollectDestroyed frees the ones marked by
 * Destroy. Probe components count their enable and disable calls and write to a shared journal
 * when freed, which makes the order of these events testable. Placement checks go through a
 * tolerance, because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/ProbeComponent.h"

namespace engine {
namespace {

using test::Marker;
using test::Probe;

// Compares each axis on its own against eps and prints both vectors on failure, as the combined
// check yields only a bool.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

// Scene/A/B/C, Scene/A/B2, Scene/A/B (a second B), Scene/D
struct Tree {
    // Members initialise in the order they are declared, so a parent has to stand above the
    // children that name it. The same order makes b the first of the two children called B.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    GameObject* b2 = GameObject::Create("B2", a);
    GameObject* bAgain = GameObject::Create("B", a);
    GameObject* d = GameObject::Create("D");
};

TEST(GameObject, FindsByPathAndByName) {
    Tree t;
    GameObject* deepC = GameObject::Create("C", t.b2);
    // A trailing slash is ignored, while an empty path finds nothing rather than the object
    // itself.
    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"B", t.b}, // the first of two children named B
        {"B/C", t.c},   {"B2/C", deepC},  {"B/C/", t.c},
        {"X", nullptr}, {"B/X", nullptr}, {"C", nullptr}, // not a direct child
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.a->Find(c.path), c.expected) << c.path;
    EXPECT_EQ(Scene::Instance().Find("A/B2/C"), deepC);
    EXPECT_EQ(t.a->FindChildRecursive("C"), t.c); // depth first: B's C before B2's
    EXPECT_EQ(t.a->FindChildRecursive("Nope"), nullptr);
    EXPECT_EQ(deepC->Path(), "A/B2/C");

    t.b->SetActive(false);
    EXPECT_EQ(t.a->Find("B/C"), t.c) << "inactive objects are found by path";
}

TEST(GameObject, WorldPlacementFollowsParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0}); // +Z turns to +X
    parent->transform().SetLocalScale(Vec3(2.0f));
    child->transform().SetLocalPosition({0, 0, 1});
    // Scale, then turn, then move: (0,0,1) doubles to (0,0,2), yaw 90 makes it (2,0,0), and the
    // parent's place adds 10 to x.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});

    // Moving or turning the parent after the child's placement was cached must carry the child along.
    parent->transform().SetLocalPosition({0, 5, 0});
    // The reads above filled the cache, so a stale value would still give (12,0,0) here.
    ExpectNear(child->transform().Position(), {2, 5, 0});
    parent->transform().SetLocalEulerAngles({0, 180, 0});
    ExpectNear(child->transform().Forward(), {0, 0, -1});
    // Yaw 180 takes the scaled offset (0,0,2) to (0,0,-2), and the parent's height of 5 is added.
    ExpectNear(child->transform().Position(), {0, 5, -2});
    parent->transform().SetLocalEulerAngles({0, 90, 0});

    // The world offset from the parent is (0,0,4). Undoing yaw 90 makes it (-4,0,0), and undoing
    // the scale of 2 leaves (-2,0,0).
    child->transform().SetPosition({0, 5, 4});
    ExpectNear(child->transform().LocalPosition(), {-2, 0, 0}); // +X turns to -Z under the parent
    ExpectNear(child->transform().InverseTransformPoint({0, 5, 4}), {0, 0, 0});
    ExpectNear(child->transform().LossyScale(), Vec3(2.0f));

    // A parent scaled flat on one axis has no inverse: placing the child in the world keeps its local place,
    // so once the parent grows again the child stands where it stood (and is never lost to NaN).
    parent->transform().SetLocalScale({0, 2, 2});
    // Dividing by the zero x scale would put infinity or NaN into the local position, so this call
    // has to leave it untouched.
    child->transform().SetPosition({7, 7, 7});
    ExpectNear(child->transform().LocalPosition(), {-2, 0, 0});
    parent->transform().SetLocalScale(Vec3(2.0f));
    ExpectNear(child->transform().Position(), {0, 5, 4});
}

TEST(GameObject, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    from->transform().SetLocalPosition({1, 2, 3});
    to->transform().SetLocalPosition({-4, 0, 0});
    to->transform().SetLocalEulerAngles({0, 180, 0});
    to->transform().SetLocalScale(Vec3(0.5f));

    GameObject* keep = GameObject::Create("Keep", from);
    keep->transform().SetLocalPosition({1, 0, 0});
    keep->transform().SetLocalEulerAngles({0, 30, 0});
    const Vec3 before = keep->transform().Position();
    const Vec3 forwardBefore = keep->transform().Forward();
    // With true, the local values are worked out anew so that place, direction and size in the
    // world survive the move. Under a parent scaled by 0.5, the local scale has to become 2 for
    // the world scale to stay 1.
    keep->SetParent(to, true);
    EXPECT_EQ(keep->Parent(), to);
    ExpectNear(keep->transform().Position(), before);
    ExpectNear(keep->transform().Forward(), forwardBefore);
    ExpectNear(keep->transform().LossyScale(), Vec3(1.0f));

    GameObject* local = GameObject::Create("Local", from);
    local->transform().SetLocalPosition({1, 0, 0});
    local->SetParent(to, false);
    ExpectNear(local->transform().LocalPosition(), {1, 0, 0});
    // With false, the local values stay and the world place changes: x 1 halves to 0.5, yaw 180
    // makes it -0.5, and the parent's -4 gives -4.5.
    ExpectNear(local->transform().Position(), {-4.5f, 0, 0});
    EXPECT_EQ(to->GetChild(1), local) << "a moved object becomes the last child";

    MemoryLogSink log;
    // The chain is now To, Keep, From. Putting To under Keep would close a loop and cut all three
    // off from the scene root, so the refused call leaves To where it was.
    from->SetParent(keep); // not a cycle: allowed
    to->SetParent(keep);   // keep is under to: refused
    EXPECT_EQ(to->Parent(), &Scene::Instance().Root());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be put under itself"));
}

TEST(GameObject, ActivityReachesComponentsThroughTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    Probe* p = leaf->AddComponent<Probe>();
    EXPECT_EQ(p->enables, 1) << "added to a live object: enabled at once";

    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // The object's own flag is separate from the state it inherits: switching an ancestor off
    // leaves the flag alone, which is how the object can come back later.
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_EQ(p->disables, 1);

    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(p->enables, 1) << "still off under the inactive Mid";
    // Mid is still off, so only the component's flag changes. That flag then holds back the enable
    // when Mid comes on, until SetEnabled(true) completes the conditions.
    p->SetEnabled(false);
    EXPECT_EQ(p->disables, 1) << "disabling a component that is not live fires nothing";
    mid->SetActive(true);
    EXPECT_EQ(p->enables, 1);
    p->SetEnabled(true);
    EXPECT_EQ(p->enables, 2);
    EXPECT_TRUE(p->IsActiveAndEnabled());

    // Moving under an inactive parent switches it off.
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    leaf->SetParent(off);
    EXPECT_EQ(p->disables, 2);
    EXPECT_FALSE(p->IsActiveAndEnabled());
}

TEST(GameObject, ComponentsAreFoundByType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    Probe* pa = a->AddComponent<Probe>();
    Probe* pb = b->AddComponent<Probe>();
    b->AddComponent<Marker>();
    Probe* pRoot = root->AddComponent<Probe>();

    // Components keep the order they were added in, so Marker, added after the Probe, sits at
    // index 1.
    EXPECT_EQ(b->GetComponent<Marker>(), b->GetComponentAt(1));
    EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponent<Component>(), pb) << "a base type finds derived components";
    // The object's own components come first, then those of its children in child order,
    // regardless of when each was added: pRoot was added last.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pRoot, pa, pb}));

    a->SetActive(false);
    // Inactive objects are left out unless true is passed, as in the next check.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pRoot, pb}));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 3u);
    root->RemoveComponent(pRoot);
    // The root's probe is gone and A is inactive, so the search moves on to B.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
    EXPECT_EQ(Scene::Instance().FindObjectOfType<Marker>(), b->GetComponent<Marker>());
}

TEST(GameObject, DestroyDuringIterationIsDeferred) {
    // The journal is static and outlives a test, so entries from earlier tests would spoil the
    // comparisons below.
    Probe::Journal().clear();
    GameObject* parent = GameObject::Create("Parent");
    for (int i = 0; i < 4; ++i) {
        GameObject* c = GameObject::Create("Child" + std::to_string(i), parent);
        c->AddComponent<Probe>();
        GameObject::Create("Grandchild" + std::to_string(i), c)->AddComponent<Probe>();
    }
    // Destroying every other child inside a loop over the children visits all four.
    int visited = 0;
    // ChildCount is read anew on each pass. If Destroy took children out at once, the list would
    // shrink to 3 and then 2, and the loop would end after three visits instead of four.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        ++visited;
        if (i % 2 == 0) parent->GetChild(i)->Destroy();
    }
    EXPECT_EQ(visited, 4);
    // Indexed access still returns a destroyed child, unlike the lookups by name. The pointer
    // stays usable only until CollectDestroyed runs.
    GameObject* doomed = parent->GetChild(0);
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_FALSE(doomed->ActiveInHierarchy());
    EXPECT_EQ(doomed->GetComponent<Probe>()->disables, 1);
    EXPECT_EQ(parent->Find("Child0"), nullptr) << "lookups skip destroyed objects";
    EXPECT_EQ(parent->FindChildRecursive("Grandchild0"), nullptr);
    EXPECT_TRUE(Probe::Journal().empty()) << "nothing freed before the collection";

    // Must not queue the grandchild a second time, or it would be freed twice; the journal below
    // shows it once.
    doomed->GetChild(0)->Destroy(); // already destroyed with its parent
    Scene::Instance().CollectDestroyed();
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(parent->GetChild(0)->Name(), "Child1");
    // Children are freed before their parent, and the destroyed subtrees go in the order Destroy
    // was called on them.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Grandchild0", "Child0", "Grandchild2", "Child2"}));

    Scene::Instance().CollectDestroyed();
    EXPECT_EQ(Probe::Journal().size(), 4u) << "each object is freed once";
}

TEST(GameObject, EulerAnglesRoundTrip) {
    // Angles come back in the range from 0 up to 360, so 350 must not return as -10. Pitch stays
    // off 90, where yaw and roll turn about the same axis and many angle triples describe one
    // rotation.
    const Vec3 cases[] = {{0, 0, 0},      {30, 0, 0},    {0, 45, 0},  {0, 0, 60},
                          {10, 200, 330}, {80, 120, 15}, {350, 10, 5}};
    for (const Vec3& e : cases) {
        const Vec3 back = EulerDegreesFromQuat(QuatFromEulerDegrees(e));
        // The tolerance is looser than the default because the values are degrees recovered
        // through trigonometry in single precision.
        ExpectNear(back, e, 1e-2f);
    }
    // Yaw 90 turns forward to +X, pitch 90 turns forward down.
    ExpectNear(QuatFromEulerDegrees({0, 90, 0}) * kVec3Forward, {1, 0, 0});
    ExpectNear(QuatFromEulerDegrees({90, 0, 0}) * kVec3Forward, {0, -1, 0});
    // The angle between two rotations: against the identity, a plain yaw of 45 measures exactly
    // its own 45 degrees.
    EXPECT_NEAR(QuatAngleDegrees(kQuatIdentity, QuatFromEulerDegrees({0, 45, 0})), 45.0f, 1e-3f);
}

} // namespace
} // namespace engine

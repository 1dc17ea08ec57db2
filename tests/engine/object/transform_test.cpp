/*
 * Checks how transforms combine along a parent chain, what re-parenting does to a child's place,
 * and how path lookup and activation follow the hierarchy. Each test makes a Runtime before it
 * creates objects. Changes are mostly made on a parent and read back through a child, so a child
 * that kept an outdated world value would fail.
 */
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    Runtime rt;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, -1, 1});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1, 0) times 2 is (2, 0), turned by 90 degrees is (0, 2), plus
    // (10, 0) is (10, 2).
    ExpectNear(child->transform().position(), {10, 2, 0});
    ExpectNear(child->transform().lossyScale(), {2, -1, 1});
    uint64_t v = child->transform().worldVersion();
    parent->transform().Translate({0, 1, 0}, Space::World);
    EXPECT_NE(child->transform().worldVersion(), v);
    ExpectNear(child->transform().position(), {10, 3, 0});
}

TEST(Transform, SetParentKeepsWorldPositionWhenAsked) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform().SetPosition({5, 5, 0});
    a->transform().SetLocalScale({2, 2, 1});
    b->transform().SetPosition({6, 5, 0});
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {6, 5, 0});
    // One unit to the right of a parent scaled by 2 is half a local unit.
    ExpectNear(b->transform().localPosition(), {0.5f, 0, 0});
    // With false the local values stay, so 0.5 now counts from the world origin.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {0.5f, 0, 0});
    // A cycle is refused.
    a->transform().SetParent(&b->transform());
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(b->transform().parent(), nullptr);
}

TEST(Transform, FindByPathAndActiveInHierarchy) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    b->transform().SetParent(&a->transform());
    c->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    // A path starts at the direct children; c is a grandchild.
    EXPECT_EQ(a->transform().Find("c"), nullptr);
    a->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
}

}  // namespace

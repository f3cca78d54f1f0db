#include "engine/EngineFixture.h"

namespace {

using Engine::Vec2;
using Engine::Vec3;
using EngineTesting::EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using ViewRect = EngineTest;

TEST_F(ViewRect, LocalPositionFollowsAnchorsPivotAndAnchoredPosition) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 size;
        Vec3 local;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {100, 100}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}, {100, 100}, {-910, -490}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {200, 80}, {-10, -10}, {200, 80}, {950, 530}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {1900, 1040}, {0, 0}},
        {"stretched across, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 0}, {1920, 120}, {0, -540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::View& view = MakeView("v");
        view.anchorMin = c.anchorMin;
        view.anchorMax = c.anchorMax;
        view.pivot = c.pivot;
        view.sizeDelta = c.sizeDelta;
        view.anchoredPosition = c.anchored;
        EXPECT_EQ(view.RectSize(), c.size);
        ExpectNear(view.LocalPosition(), c.local);

        // Setting the local position moves the anchored position by the same amount.
        view.SetLocalPosition(c.local + Vec3{5, -7, 3});
        ExpectNear(Vec3(view.anchoredPosition), Vec3(c.anchored + Vec2{5, -7}));
        EXPECT_FLOAT_EQ(view.localZ, 3);
    }
}

TEST_F(ViewRect, WorldPositionComposesParentMoveRotationAndScale) {
    Engine::View& parent = MakeView("parent");
    parent.anchoredPosition = {100, 0};
    parent.localEulerAngles = {0, 0, 90};
    parent.localScale = {2, 2, 1};
    Engine::View& child = parent.CreateChild("child");
    child.anchoredPosition = {10, 0};
    ExpectNear(child.Position(), {100, 20, 0});
    ExpectNear(child.EulerAngles(), {0, 0, 90});

    child.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 0, 0});
    child.SetEulerAngles({0, 0, 0});
    ExpectNear(child.localEulerAngles, {0, 0, 270});
}

TEST_F(ViewRect, TurningAboutYFoldsTheRectangleEdgeOn) {
    Engine::View& card = MakeView("card");
    card.sizeDelta = {200, 300};
    card.localEulerAngles = {0, 90, 0};
    const Engine::Affine world = card.LocalToWorld();
    // The right edge lands on the centre line: drawn on the canvas plane, the card has no width.
    EXPECT_NEAR(world.TransformPoint({100, 0, 0}).x, 0, 1e-3f);
    EXPECT_NEAR(world.TransformPoint({0, 150, 0}).y, 150, 1e-3f);
    card.localEulerAngles = {0, 60, 0};
    EXPECT_NEAR(card.LocalToWorld().TransformPoint({100, 0, 0}).x, 50, 1e-3f);
}

TEST_F(ViewRect, ReparentingCanKeepThePlaceOnScreen) {
    Engine::View& a = MakeView("a");
    a.anchoredPosition = {300, 200};
    a.localScale = {2, 2, 2};
    Engine::View& b = MakeView("b");
    b.anchoredPosition = {-100, 50};
    b.localEulerAngles = {0, 0, 45};
    Engine::View& item = a.CreateChild("item");
    item.anchoredPosition = {10, 10};
    const Vec3 before = item.Position();

    ASSERT_TRUE(item.SetParent(b, true));
    EXPECT_EQ(item.parent(), &b);
    ExpectNear(item.Position(), before);
    ExpectNear(item.localScale, {2, 2, 2});
    ExpectNear(item.EulerAngles(), {0, 0, 0});

    const Vec2 anchored = item.anchoredPosition;
    ASSERT_TRUE(item.SetParent(a, false));
    EXPECT_EQ(item.anchoredPosition, anchored) << "without worldPositionStays the local values stay";
    EXPECT_FALSE(a.SetParent(item)) << "a view cannot go under its own child";
    EXPECT_FALSE(a.SetParent(a));
}

using ViewTree = EngineTest;

TEST_F(ViewTree, SiblingOrderCanBeChanged) {
    Engine::View& parent = MakeView("parent");
    for (const char* name : {"a", "b", "c", "d"}) parent.CreateChild(name);
    auto order = [&] {
        std::string names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) names += parent.GetChild(i).name;
        return names;
    };
    parent.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(order(), "bcda");
    parent.GetChild(3).SetAsFirstSibling();
    EXPECT_EQ(order(), "abcd");
    parent.GetChild(3).SetSiblingIndex(1);
    EXPECT_EQ(order(), "adbc");
    parent.GetChild(0).SetSiblingIndex(99);
    EXPECT_EQ(order(), "dbca");
    EXPECT_EQ(parent.Find("c")->GetSiblingIndex(), 2);
}

TEST_F(ViewTree, ActiveInHierarchyNeedsEveryAncestorActive) {
    Engine::View& a = MakeView("a");
    Engine::View& b = a.CreateChild("b");
    Engine::View& c = b.CreateChild("c");
    a.SetActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    b.SetActive(false);
    a.SetActive(true);
    EXPECT_FALSE(c.activeInHierarchy());
    b.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
    // Moving under an inactive parent deactivates too.
    Engine::View& off = MakeView("off");
    off.SetActive(false);
    c.SetParent(off);
    EXPECT_FALSE(c.activeInHierarchy());
}

TEST_F(ViewTree, PathsAndNamesAreFound) {
    Engine::View& panel = MakeView("panel");
    Engine::View& row = panel.CreateChild("row");
    Engine::View& button = row.CreateChild("buttonConfirm");
    EXPECT_EQ(panel.Find("row/buttonConfirm"), &button);
    EXPECT_EQ(panel.Find("row/missing"), nullptr);
    EXPECT_EQ(panel.FindDescendant("buttonConfirm"), &button);
    button.tag = "Confirm";
    EXPECT_EQ(runtime.Find("buttonConfirm"), &button);
    EXPECT_EQ(runtime.FindWithTag("Confirm"), &button);
    row.SetActive(false);
    EXPECT_EQ(runtime.Find("buttonConfirm"), nullptr) << "inactive views are not found";
    EXPECT_EQ(panel.FindDescendant("buttonConfirm"), &button) << "but a view's own search sees them";
}

TEST_F(ViewTree, AlphaGroupsMultiplyDownTheTree) {
    Engine::View& outer = MakeView("outer");
    Engine::View& inner = outer.CreateChild("inner");
    Engine::View& leaf = inner.CreateChild("leaf");
    EXPECT_FLOAT_EQ(leaf.EffectiveAlpha(), 1);
    outer.AddAlphaGroup().alpha = 0.5f;
    inner.AddAlphaGroup().alpha = 0.5f;
    EXPECT_FLOAT_EQ(leaf.EffectiveAlpha(), 0.25f);
    outer.alphaGroup->interactable = false;
    EXPECT_FALSE(leaf.EffectiveInteractable());
    EXPECT_TRUE(leaf.EffectiveBlocksRaycasts());
    inner.alphaGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(leaf.EffectiveAlpha(), 0.5f);
    EXPECT_TRUE(leaf.EffectiveInteractable());
    inner.alphaGroup->blocksRaycasts = false;
    EXPECT_FALSE(leaf.EffectiveBlocksRaycasts());
}

} // namespace

#include "engine/input/Raycaster.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/Button.h"

namespace EngineTesting {
namespace {

using Engine::Raycaster;
using Engine::Vec2;
using Engine::View;

class RaycasterTest : public PresentationTest {
public:
    // A 400×400 view at the centre with a 200×200 view over it; tests change one of them.
    View& below = Box("below", {0, 0}, {400, 400});
    View& above = Box("above", {0, 0}, {200, 200});

    View* TopAt(Vec2 point) { return Raycaster::Raycast(runtime, point).Top(); }
};

TEST_F(RaycasterTest, TheTopmostCatchingViewTakesThePoint) {
    struct Case {
        const char* what;
        std::function<void(RaycasterTest&)> change;
        Vec2 point;
        const char* expected;  // null: nothing catches
    };
    const Case cases[] = {
        {"later sibling is on top", [](RaycasterTest&) {}, {0, 0}, "above"},
        {"outside the upper view the lower one catches", [](RaycasterTest&) {}, {150, 150}, "below"},
        {"outside both nothing catches", [](RaycasterTest&) {}, {300, 0}, nullptr},
        {"reordering siblings changes the top", [](RaycasterTest& t) { t.above.SetAsFirstSibling(); }, {0, 0}, "below"},
        {"a graphic without raycast target lets the ray through",
         [](RaycasterTest& t) { t.above.GetComponent<Engine::Image>()->raycastTarget = false; }, {0, 0}, "below"},
        {"a disabled graphic lets the ray through",
         [](RaycasterTest& t) { t.above.GetComponent<Engine::Image>()->SetEnabled(false); }, {0, 0}, "below"},
        {"an inactive view lets the ray through", [](RaycasterTest& t) { t.above.SetActive(false); }, {0, 0}, "below"},
        {"a group that does not block lets the ray through",
         [](RaycasterTest& t) { t.above.AddAlphaGroup().blocksRaycasts = false; }, {0, 0}, "below"},
        {"a group that is not interactable still catches",
         [](RaycasterTest& t) { t.above.AddAlphaGroup().interactable = false; }, {0, 0}, "above"},
        {"a transparent group still catches", [](RaycasterTest& t) { t.above.AddAlphaGroup().alpha = 0; }, {0, 0}, "above"},
        {"a rotated view catches inside its turned rectangle",
         [](RaycasterTest& t) { t.above.localEulerAngles = {0, 0, 45}; }, {0, 135}, "above"},
        {"a rotated view misses its unturned corner",
         [](RaycasterTest& t) { t.above.localEulerAngles = {0, 0, 45}; }, {95, 95}, "below"},
        {"a view turned 60 degrees about Y is half as wide",
         [](RaycasterTest& t) { t.above.localEulerAngles = {0, 60, 0}; }, {70, 0}, "below"},
        {"a view turned 60 degrees about Y still catches near its middle",
         [](RaycasterTest& t) { t.above.localEulerAngles = {0, 60, 0}; }, {40, 0}, "above"},
        {"a view turned edge-on catches nothing",
         [](RaycasterTest& t) { t.above.localEulerAngles = {0, 90, 0}; }, {0, 0}, "below"},
        {"a scaled-down view shrinks its catching area",
         [](RaycasterTest& t) { t.above.localScale = {0.25f, 0.25f, 1}; }, {50, 0}, "below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        below.SetAsFirstSibling();
        above.SetAsLastSibling();
        above.SetActive(true);
        above.alphaGroup.reset();
        above.localEulerAngles = {};
        above.localScale = Engine::Vec3::One();
        auto* image = above.GetComponent<Engine::Image>();
        image->raycastTarget = true;
        image->SetEnabled(true);
        c.change(*this);
        View* top = TopAt(c.point);
        if (c.expected == nullptr) {
            EXPECT_EQ(top, nullptr);
        } else {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->name, c.expected);
        }
    }
}

TEST_F(RaycasterTest, AGroupThatLetsRaysThroughTakesItsSubtreeWithIt) {
    View& child = Box("child", {0, 0}, {100, 100}, &above);
    above.AddAlphaGroup().blocksRaycasts = false;
    EXPECT_EQ(TopAt({0, 0}), &below);
    // ...unless the child's own group stops the parents' from applying.
    auto& own = child.AddAlphaGroup();
    own.ignoreParentGroups = true;
    EXPECT_EQ(TopAt({0, 0}), &child);
}

TEST_F(RaycasterTest, AMaskHidesWhatLiesOutsideItFromThePointer) {
    above.AddComponent<Engine::RectMask>();
    View& inside = Box("inside", {0, 0}, {50, 50}, &above);
    View& sticking = Box("sticking", {90, 0}, {100, 100}, &above);  // 40..140, the mask ends at 100
    EXPECT_EQ(TopAt({0, 0}), &inside);
    EXPECT_EQ(TopAt({70, 0}), &sticking);
    EXPECT_EQ(TopAt({120, 0}), &below) << "outside the mask the item must not catch";
}

TEST_F(RaycasterTest, HitsListEveryCatchingViewTopmostFirst) {
    const auto result = Raycaster::Raycast(runtime, {0, 0});
    ASSERT_EQ(result.hits.size(), 2u);
    EXPECT_EQ(result.hits[0], &above);
    EXPECT_EQ(result.hits[1], &below);
}

TEST_F(RaycasterTest, PersistentViewsAreAboveTheScene) {
    View& overlay = Box("overlay", {0, 0}, {50, 50});
    runtime.DontDestroyOnLoad(overlay);
    above.SetAsLastSibling();
    EXPECT_EQ(TopAt({0, 0}), &overlay);
}

TEST_F(RaycasterTest, CoveringViewNamesWhatStandsOverATarget) {
    View& label = Box("label", {0, 0}, {50, 50}, &below);
    EXPECT_EQ(Raycaster::CoveringView(runtime, below, {0, 0}), &above);
    EXPECT_EQ(Raycaster::CoveringView(runtime, above, {0, 0}), nullptr);
    // A target's own descendants do not cover it.
    above.SetActive(false);
    EXPECT_EQ(Raycaster::CoveringView(runtime, below, {0, 0}), nullptr);
    EXPECT_EQ(Raycaster::Raycast(runtime, {0, 0}).Top(), &label);
}

TEST_F(RaycasterTest, ATapOnANonInteractableGroupStopsThereAndClicksNothing) {
    int belowClicks = 0, aboveClicks = 0;
    below.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++belowClicks; });
    above.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++aboveClicks; });
    above.AddAlphaGroup().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(aboveClicks, 0);
    EXPECT_EQ(belowClicks, 0) << "the tap must not pass through to the view below";
    above.alphaGroup->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(belowClicks, 1) << "a group that does not block lets the tap through";
}

} // namespace
} // namespace EngineTesting

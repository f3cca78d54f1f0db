// Scroll areas and layout groups, with the layout applied by the presenter's frame.
#include <gtest/gtest.h>

#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutSystem.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/WidgetFixture.h"

namespace EngineTesting {
namespace {

using Engine::Vec2;
using Engine::View;

// Where a child's rectangle sits inside its parent, from the parent's top-left corner (y down).
Vec2 TopLeftInParent(const View& child) {
    const View& parent = *child.parent();
    const Vec2 parentTopLeft{parent.RectMin().x, parent.RectMin().y + parent.RectSize().y};
    const Vec2 childTopLeft = child.LocalPosition().XY() + Vec2{child.RectMin().x, child.RectMin().y + child.RectSize().y};
    return {childTopLeft.x - parentTopLeft.x, parentTopLeft.y - childTopLeft.y};
}

class LayoutTest : public WidgetTest {
public:
    View& parent = MakeView("list");
    View& AddChild(Vec2 size) {
        View& child = parent.CreateChild("item" + std::to_string(parent.ChildCount()));
        child.sizeDelta = size;
        return child;
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
    parent.sizeDelta = {400, 500};
    auto& group = parent.AddComponent<Engine::VerticalLayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    View& a = AddChild({100, 50});
    View& b = AddChild({200, 60});
    AddChild({300, 70}).SetActive(false);  // inactive children take no room
    View& d = AddChild({50, 10});
    Engine::LayoutSystem::Rebuild(parent);
    EXPECT_EQ(TopLeftInParent(a), (Vec2{10, 30}));
    EXPECT_EQ(TopLeftInParent(b), (Vec2{10, 85}));
    EXPECT_EQ(TopLeftInParent(d), (Vec2{10, 150}));
    EXPECT_EQ(group.PreferredSize(), (Vec2{230, 30 + 50 + 5 + 60 + 5 + 10 + 40}));
}

TEST_F(LayoutTest, AlignmentAndExpansionPlaceTheBlock) {
    struct Case {
        Engine::ChildAlignment alignment;
        bool expandWidth;
        Vec2 first;
        Vec2 firstSize;
    };
    const Case cases[] = {
        {Engine::ChildAlignment::UpperLeft, false, {0, 0}, {100, 50}},
        {Engine::ChildAlignment::MiddleCenter, false, {150, 200}, {100, 50}},
        {Engine::ChildAlignment::LowerRight, false, {300, 400}, {100, 50}},
        {Engine::ChildAlignment::UpperLeft, true, {0, 0}, {400, 50}},
    };
    parent.sizeDelta = {400, 500};
    auto& group = parent.AddComponent<Engine::VerticalLayoutGroup>();
    View& first = AddChild({100, 50});
    AddChild({100, 50});
    for (const Case& c : cases) {
        group.childAlignment = c.alignment;
        group.childControlWidth = group.childForceExpandWidth = c.expandWidth;
        first.sizeDelta = {100, 50};
        Engine::LayoutSystem::Rebuild(parent);
        EXPECT_EQ(TopLeftInParent(first), c.first) << static_cast<int>(c.alignment);
        EXPECT_EQ(first.RectSize(), c.firstSize);
    }
}

TEST_F(LayoutTest, AHorizontalGroupUsesPreferredSizesWhenItControlsThem) {
    parent.sizeDelta = {600, 100};
    auto& group = parent.AddComponent<Engine::HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childControlWidth = true;
    View& a = AddChild({100, 40});
    a.AddComponent<Engine::LayoutElement>().preferredWidth = 150;
    View& b = AddChild({80, 40});
    Engine::LayoutSystem::Rebuild(parent);
    EXPECT_EQ(a.RectSize().x, 150);
    EXPECT_EQ(TopLeftInParent(b), (Vec2{160, 0}));
}

TEST_F(LayoutTest, AGridFillsRowsOfFixedCells) {
    parent.sizeDelta = {350, 400};
    auto& grid = parent.AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    std::vector<View*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&AddChild({1, 1}));
    Engine::LayoutSystem::Rebuild(parent);
    EXPECT_EQ(grid.Columns(5), 3) << "three 100-unit cells with 10 between fit in 350";
    EXPECT_EQ(TopLeftInParent(*cells[2]), (Vec2{220, 0}));
    EXPECT_EQ(TopLeftInParent(*cells[3]), (Vec2{0, 100}));
    EXPECT_EQ(cells[4]->RectSize(), (Vec2{100, 80}));
    grid.constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    Engine::LayoutSystem::Rebuild(parent);
    EXPECT_EQ(TopLeftInParent(*cells[4]), (Vec2{0, 200}));
    EXPECT_EQ(grid.PreferredSize(), (Vec2{210, 280}));
}

TEST_F(LayoutTest, AFitterSizesAListToItsItemsAfterTheItemsFit) {
    parent.sizeDelta = {300, 10};
    auto& group = parent.AddComponent<Engine::VerticalLayoutGroup>();
    group.spacing = 10;
    parent.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    View& row = AddChild({300, 40});
    View& label = row.CreateChild("label");
    row.AddComponent<Engine::VerticalLayoutGroup>().childControlHeight = true;
    row.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    label.AddComponent<Engine::LayoutElement>().preferredHeight = 90;
    AddChild({300, 40});
    Frame();  // the presenter lays out before drawing
    EXPECT_EQ(row.RectSize().y, 90);
    EXPECT_EQ(parent.RectSize().y, 90 + 10 + 40);
}

class ScrollRectTest : public WidgetTest {
public:
    View& area = Box("scrollList", {0, 0}, {400, 300});
    View& content = area.CreateChild("Content");
    Engine::ScrollRect& scroll = area.AddComponent<Engine::ScrollRect>();

    ScrollRectTest() {
        area.AddComponent<Engine::RectMask>();
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, 1000};
        scroll.content = &content;
        scroll.inertia = false;
        Frame();
    }
    void Drag(Vec2 from, Vec2 to) {
        PushMouse(SDL_MOUSEBUTTONDOWN, from);
        PushMouse(SDL_MOUSEMOTION, (from + to) * 0.5f);
        PushMouse(SDL_MOUSEMOTION, to);
        PushMouse(SDL_MOUSEBUTTONUP, to);
        Frame();
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEnds) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "it starts at the top";
    Drag({0, -100}, {0, 100});
    EXPECT_NEAR(content.anchoredPosition.y, 200, 2);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 200.0f / 700.0f, 0.01f);
    Drag({0, -140}, {0, 140});
    Drag({0, -140}, {0, 140});
    Drag({0, -140}, {0, 140});
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 700) << "never beyond the bottom end";
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    Drag({0, 100}, {0, -140});
    Drag({0, 100}, {0, -140});
    Drag({0, 100}, {0, -140});
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0) << "nor beyond the top";
}

TEST_F(ScrollRectTest, ASidewaysAreaMovesOnlySideways) {
    scroll.vertical = false;
    scroll.horizontal = true;
    content.anchorMin = content.anchorMax = content.pivot = {0, 1};
    content.sizeDelta = {1400, 300};
    content.anchoredPosition = {};
    Frame();
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0) << "it starts at the left end";
    Drag({100, 0}, {-100, 100});
    EXPECT_NEAR(content.anchoredPosition.x, -200, 2);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.2f, 0.01f);
    PushMouse(SDL_MOUSEMOTION, {0, 0});
    Wheel(1);  // away from the user: back towards the left end
    Frame();
    EXPECT_NEAR(content.anchoredPosition.x, -200 + scroll.scrollSensitivity, 2);
}

TEST_F(ScrollRectTest, TheWheelAndNormalizedPositionsMoveItToo) {
    PushMouse(SDL_MOUSEMOTION, {0, 0});
    Wheel(-2);  // towards the user: further down the list
    Frame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 2 * scroll.scrollSensitivity);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 350);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 700);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    scroll.inertia = true;
    Drag({0, -100}, {0, 100});
    const float released = content.anchoredPosition.y;
    Frame(10);
    EXPECT_GT(content.anchoredPosition.y, released);
    Frame(600);
    EXPECT_EQ(scroll.velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, ADragThatStopsBeforeTheReleaseLeavesTheListStill) {
    scroll.inertia = true;
    PushMouse(SDL_MOUSEBUTTONDOWN, {0, -100});
    Frame();
    PushMouse(SDL_MOUSEMOTION, {0, 0});
    Frame();
    PushMouse(SDL_MOUSEMOTION, {0, 100});
    Frame();
    Frame(60);  // held still for a second
    PushMouse(SDL_MOUSEBUTTONUP, {0, 100});
    Frame();
    const float released = content.anchoredPosition.y;
    Frame(30);
    EXPECT_NEAR(content.anchoredPosition.y, released, 0.5f);
}

TEST_F(ScrollRectTest, ItemsOutsideTheViewportAreNeitherDrawnNorTapped) {
    View& row = Box("itemRow", {0, -350}, {380, 80}, &content, Engine::Color::FromBytes(255, 0, 0));
    row.anchorMin = row.anchorMax = {0.5f, 1};
    Frame();
    // The row's centre is 350 below the viewport's top, 50 below its bottom edge.
    const Vec2 rowCentre = row.Position().XY();
    EXPECT_FLOAT_EQ(rowCentre.y, -200);
    EXPECT_NE(PixelAt(rowCentre).r, 255) << "clipped away";
    EXPECT_EQ(Engine::Raycaster::Raycast(runtime, rowCentre).Top(), nullptr);
    scroll.SetVerticalNormalizedPosition(1 - 200.0f / 700.0f);  // 200 units down the list
    Frame();
    EXPECT_NEAR(row.Position().y, 0, 0.01);
    EXPECT_EQ(PixelAt(row.Position().XY()).r, 255);
    EXPECT_EQ(Engine::Raycaster::Raycast(runtime, row.Position().XY()).Top(), &row);
}

} // namespace
} // namespace EngineTesting

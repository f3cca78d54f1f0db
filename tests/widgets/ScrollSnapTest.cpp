#include "widgets/ScrollSnap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "widgets/CarouselAvatar.h"

namespace Tavo::Ludara {
namespace {

class TestAvatar : public Engine::Component, public CarouselAvatar {
public:
    explicit TestAvatar(int id) : playerId(id) {}
    int CarouselPlayerId() const override { return playerId; }
    int playerId;
};

constexpr float kCell = 600;
constexpr int kCells = 5;
constexpr float kAreaWidth = 1800;  // three cells at once

const std::vector<Engine::Color> kColors = {
    Engine::Color::FromBytes(220, 40, 40),  Engine::Color::FromBytes(40, 200, 40), Engine::Color::FromBytes(40, 60, 220),
    Engine::Color::FromBytes(230, 220, 30), Engine::Color::FromBytes(200, 40, 200),
};

// Five coloured avatars (player ids 100 to 104) in a carousel that shows three at a time.
class ScrollSnapTest : public EngineTesting::PresentationTest {
public:
    ScrollSnap* snap = nullptr;
    std::vector<int> announced;

    void Build(bool wrap, int start) {
        Engine::View& area = Box("carousel", {0, 0}, {kAreaWidth, 200}, nullptr, Engine::Color::Black());
        area.AddComponent<Engine::RectMask>();
        Engine::View& content = area.CreateChild("content");
        content.anchorMin = content.anchorMax = {0, 0.5f};
        content.pivot = {0, 0.5f};
        content.sizeDelta = {kCell, 200};
        auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
        grid.cellSize = {kCell, 200};
        grid.constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
        grid.constraintCount = 1;
        for (int i = 0; i < kCells; ++i) {
            Engine::View& cell = Box("avatar" + std::to_string(i), {}, {kCell, 200}, &content, kColors[static_cast<std::size_t>(i)]);
            cell.AddComponent<TestAvatar>(100 + i);
        }
        auto& scroll = area.AddComponent<Engine::ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = true;
        scroll.vertical = false;
        snap = &area.AddComponent<ScrollSnap>();
        snap->wrapAround = wrap;
        snap->startingIndex = start;
        snap->setIndexEvent.Subscribe([this](int id) { announced.push_back(id); });
        Frame(2);
    }

    void Settle() { Frame(30); }

    // The colour drawn at the centre of the j-th visible cell from the left.
    SDL_Color ShownAt(int j) { return PixelAt({-kAreaWidth / 2 + kCell / 2 + kCell * static_cast<float>(j), 0}); }
    static bool Same(SDL_Color drawn, Engine::Color expected) {
        auto near = [](Uint8 byte, float channel) { return std::abs(byte - channel * 255.0f) < 3; };
        return near(drawn.r, expected.r) && near(drawn.g, expected.g) && near(drawn.b, expected.b);
    }
    // The three visible cells show the avatars first, first + 1, first + 2 (wrapping round).
    void ExpectShowing(int first) {
        for (int j = 0; j < 3; ++j) {
            const auto index = static_cast<std::size_t>(((first + j) % kCells + kCells) % kCells);
            EXPECT_TRUE(Same(ShownAt(j), kColors[index])) << "visible cell " << j << " should be avatar " << index;
        }
    }

    void Drag(Engine::Vec2 from, float dx, int frames) {
        PushMouse(SDL_MOUSEMOTION, from);
        PushMouse(SDL_MOUSEBUTTONDOWN, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            PushMouse(SDL_MOUSEMOTION, {from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y});
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, {from.x + dx, from.y});
        Frame();
    }
    float ContentX() const { return snap->content->anchoredPosition.x; }
};

TEST_F(ScrollSnapTest, StartsOnItsStartingCell) {
    Build(false, 2);
    EXPECT_EQ(snap->cellIndex, 2);
    EXPECT_FLOAT_EQ(ContentX(), -2 * kCell);
    EXPECT_FLOAT_EQ(snap->content->RectSize().x, kCells * kCell);
    EXPECT_EQ(snap->GetCurrentPlayerId(), 102);
    ExpectShowing(2);
}

TEST_F(ScrollSnapTest, WithWrapAroundItKeepsTurningForwardAndThePictureFollowsWithoutJumps) {
    Build(true, 0);
    for (int step = 1; step <= 2 * kCells + 1; ++step) {
        SCOPED_TRACE(step);
        snap->SnapToNext();
        Settle();
        EXPECT_FALSE(snap->isLerping);
        EXPECT_EQ(snap->CurrentIndex(), step % kCells);
        EXPECT_GE(snap->cellIndex, 0);
        EXPECT_LE(snap->cellIndex, kCells - 3);
        EXPECT_FLOAT_EQ(ContentX(), -kCell * static_cast<float>(snap->cellIndex));
        EXPECT_EQ(snap->GetCurrentPlayerId(), 100 + step % kCells);
        ExpectShowing(step);
    }
}

TEST_F(ScrollSnapTest, WithWrapAroundItKeepsTurningBackward) {
    Build(true, 1);
    for (int step = 1; step <= 2 * kCells + 1; ++step) {
        SCOPED_TRACE(step);
        snap->SnapToPrev();
        Settle();
        EXPECT_EQ(snap->CurrentIndex(), ((1 - step) % kCells + kCells) % kCells);
        EXPECT_EQ(snap->GetCurrentPlayerId(), 100 + ((1 - step) % kCells + kCells) % kCells);
        ExpectShowing(1 - step);
    }
}

TEST_F(ScrollSnapTest, TheArrowsAnnounceThePlayerTheyMoveTo) {
    Build(true, 1);
    snap->SnapToNext();
    Settle();
    snap->SnapToPrev();
    Settle();
    snap->SnapToPrev();
    Settle();
    EXPECT_EQ(announced, (std::vector<int>{102, 101, 100}));
}

TEST_F(ScrollSnapTest, WithoutWrapAroundSnappingPastTheEndKeepsTheCellAndSlidesBack) {
    Build(false, 2);
    snap->SnapToIndex(3);
    Settle();
    EXPECT_EQ(snap->cellIndex, 2);
    EXPECT_FLOAT_EQ(ContentX(), -2 * kCell);
    snap->SnapToIndex(-1);
    Settle();
    EXPECT_EQ(snap->cellIndex, 2);
    snap->SnapToIndex(0);
    Settle();
    EXPECT_EQ(snap->cellIndex, 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    ExpectShowing(0);
}

TEST_F(ScrollSnapTest, TheSlideTakesTheSetTimeAndBlocksTheCarouselMeanwhile) {
    Build(false, 0);
    snap->SnapToIndex(1);
    Frame(6);  // 100 of 200 ms
    EXPECT_TRUE(snap->isLerping);
    EXPECT_FALSE(snap->view().alphaGroup->blocksRaycasts);
    EXPECT_LT(ContentX(), -0.3f * kCell);
    EXPECT_GT(ContentX(), -0.7f * kCell);
    Frame(7);
    EXPECT_FALSE(snap->isLerping);
    EXPECT_TRUE(snap->view().alphaGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(ContentX(), -kCell);
}

struct DragCase {
    const char* name;
    float dx;    // canvas units, negative to the left
    int frames;  // over how many frames
    int expectedCell;
    std::vector<int> expectedAnnounced;
};

TEST_F(ScrollSnapTest, ADragChangesTheCellWhenLongEnoughOrQuickEnough) {
    const std::vector<DragCase> cases = {
        {"slow drag under 5% of a cell slides back", -24, 8, 1, {}},
        {"quick short flick to the left goes to the next", -24, 1, 2, {102}},
        {"quick short flick to the right goes to the previous", 24, 1, 0, {100}},
        {"slow long drag to the left goes to the next", -120, 40, 2, {102}},
        {"slow long drag to the right goes to the previous", 120, 40, 0, {100}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(false, 1);
        announced.clear();
        Drag({0, 0}, c.dx, c.frames);
        Settle();
        EXPECT_EQ(snap->cellIndex, c.expectedCell);
        EXPECT_FLOAT_EQ(ContentX(), -kCell * static_cast<float>(c.expectedCell));
        EXPECT_EQ(announced, c.expectedAnnounced);
        ExpectShowing(c.expectedCell);
        Engine::Destroy(snap->view());
        Frame();
    }
}

} // namespace
} // namespace Tavo::Ludara

// The roulette from its template on the stepped 60 Hz clock: its timeline, a hit that spins the
// wheel onto the server's prize and tells the server, a hit without a prize, a miss, the zone
// running out, the analytics event of each ending, and the end 17 s after creation.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "online/OnlineWidgetsFixture.h"
#include "online/roulette/RouletteController.h"
#include "online/roulette/RouletteMinigame.h"
#include "online/roulette/RouletteTemplate.h"

namespace {

using namespace OnlineTesting;
using Tavo::Ludara::PowerUpType;
using Tavo::Ludara::RouletteController;
using Tavo::Ludara::RouletteMinigame;

class RouletteTest : public OnlineWidgetsTest {
public:
    RouletteController* roulette = nullptr;
    RouletteMinigame* game = nullptr;
    int ended = 0;

    void Create(PowerUpType prize) {
        SeatFour(20);
        Tavo::Ludara::RouletteTemplate::Register(runtime.templates());
        roulette = &Make<RouletteController>(RouletteController::kTemplateName).Init(prize, [this] { ++ended; });
        game = roulette->GetComponent<RouletteMinigame>();
        Frame();
    }
    float CursorX() const { return game->cursor->anchoredPosition.x; }
    float ZoneWidth() const { return game->activeArea->sizeDelta.x; }
    float WheelZ() const { return roulette->slotsBaseRect->localEulerAngles.z; }
    // Frames until the sweeping cursor is where `where` says, within `limit` seconds.
    bool CursorUntil(const std::function<bool()>& where, double limit = 3) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !where(); ++i) Wait(kStep);
        return where();
    }
    bool Usable() const { return game->spinButton->interactable; }
    std::string Title() const { return roulette->textRootRect->activeSelf() ? roulette->titleText->text : ""; }
    // The slot whose wedge is under the pointer at the top.
    static int SlotUnderPointer(float wheelZ) {
        const int step = static_cast<int>(std::lround(wheelZ / RouletteController::kSlotDegrees));
        return ((-step) % 20 + 20) % 20;
    }
};

TEST_F(RouletteTest, TheTapCountsOnlyStrictlyInsideTheZone) {
    struct Case {
        float x, width;
        bool hit;
    };
    const Case cases[] = {{510, 100, true}, {559.9f, 100, true}, {560, 100, false}, {460, 100, false},
                          {461, 100, true}, {510, 0, false},     {900, 400, false}};
    for (const Case& c : cases) EXPECT_EQ(RouletteMinigame::IsHit(c.x, c.width), c.hit) << c.x << " " << c.width;
}

TEST_F(RouletteTest, TheWheelAlwaysRestsInsideTheSlotItAimsAt) {
    for (float jitter : {RouletteController::kJitterMin, 0.0f, RouletteController::kJitterMax}) {
        EXPECT_EQ(SlotUnderPointer(RouletteController::TargetAngle(PowerUpType::ChooseCategory, jitter, false)), 10);
        EXPECT_EQ(SlotUnderPointer(RouletteController::TargetAngle(PowerUpType::None, jitter, true)), 9);
        EXPECT_EQ(SlotUnderPointer(RouletteController::TargetAngle(PowerUpType::None, jitter, false)), 11);
    }
}

TEST_F(RouletteTest, OnlyEvenSlotsShowCards) {
    Create(PowerUpType::AnytimeGuess);
    ASSERT_EQ(roulette->slots.size(), 20u);
    for (std::size_t i = 0; i < roulette->slots.size(); ++i) {
        const auto& slot = *roulette->slots[i].Get();
        EXPECT_EQ(slot.icon->activeSelf(), i % 2 == 0) << i;
        EXPECT_EQ(slot.card != PowerUpType::None, i % 2 == 0) << i;
    }
}

TEST_F(RouletteTest, ComesUpThenOpensTheBarThenStartsTheGame) {
    Create(PowerUpType::CancelQuestion);
    EXPECT_FLOAT_EQ(roulette->rouleteBaseRect->anchoredPosition.y, roulette->hiddenPositionY);
    EXPECT_FALSE(roulette->textRootRect->activeSelf());
    EXPECT_EQ(game->miniGameBar->localScale.x, 0);
    Wait(1.45);
    EXPECT_NEAR(roulette->rouleteBaseRect->anchoredPosition.y, roulette->shownPositionY, 0.5);
    EXPECT_NEAR(game->miniGameBar->localScale.x, 1, 1e-3);
    EXPECT_FALSE(Usable()) << "shown, not yet usable";
    Wait(0.1);
    EXPECT_TRUE(Usable());
    const float width = ZoneWidth();
    Wait(1);
    EXPECT_LT(ZoneWidth(), width) << "the zone shrinks";
}

TEST_F(RouletteTest, AHitSpinsOntoThePrizeTellsTheServerAndShowsTheCard) {
    Create(PowerUpType::ChooseCategory);
    const long hits = Events("AcertouRoleta");
    Wait(1.55);
    ASSERT_TRUE(CursorUntil([this] { return std::fabs(CursorX() - RouletteMinigame::kZoneCentre) < ZoneWidth() * 0.2f; }));
    Tap(game->spinButton->view());
    EXPECT_EQ(Requests(), std::vector<std::string>{"rc"});
    EXPECT_EQ(Events("AcertouRoleta"), hits + 1);
    EXPECT_FALSE(Usable());
    const float stoppedAt = CursorX();
    Wait(7.2);
    EXPECT_FLOAT_EQ(CursorX(), stoppedAt) << "the cursor stops where it was";
    EXPECT_EQ(SlotUnderPointer(WheelZ()), 10);
    EXPECT_EQ(roulette->slots[10]->card, PowerUpType::ChooseCategory);
    EXPECT_EQ(Title(), RouletteController::kWinTitle);
    EXPECT_EQ(roulette->descText->text, "Escolha Categoria");
    EXPECT_EQ(roulette->grupoSorteado->parent(), &roulette->view());
    EXPECT_EQ(roulette->grupoSorteado->GetSiblingIndex(), 2);
    EXPECT_TRUE(roulette->grupoSorteado->activeSelf());
    Wait(1.1);
    EXPECT_NEAR(roulette->grupoSorteado->LocalPosition().y, -183, 0.5);
    EXPECT_EQ(ended, 0);
}

TEST_F(RouletteTest, AHitWithoutAPrizeStillTellsTheServerAndStopsBesideThePrizeSlot) {
    Create(PowerUpType::None);
    Wait(1.55);
    ASSERT_TRUE(CursorUntil([this] { return std::fabs(CursorX() - RouletteMinigame::kZoneCentre) < ZoneWidth() * 0.2f; }));
    Tap(*roulette->view().Find("OnClickGo"));
    EXPECT_EQ(Requests(), std::vector<std::string>{"rc"});
    Wait(7.2);
    const int slot = SlotUnderPointer(WheelZ());
    EXPECT_TRUE(slot == 9 || slot == 11) << slot;
    EXPECT_EQ(Title(), RouletteController::kLoseTitle);
    EXPECT_EQ(roulette->descText->text, RouletteController::kLoseText);
    EXPECT_FALSE(roulette->grupoSorteado->activeSelf());
}

TEST_F(RouletteTest, AMissAnywhereOnTheScreenSendsNothingAndEndsWithoutACard) {
    Create(PowerUpType::AnytimeGuess);
    const long misses = Events("ErrouRoleta");
    Wait(1.55);
    ASSERT_TRUE(CursorUntil([this] { return std::fabs(CursorX() - RouletteMinigame::kZoneCentre) > ZoneWidth() + 40; }));
    Tap(Engine::Vec2{-800, 420});  // the backdrop: a tap anywhere stops the cursor
    EXPECT_EQ(Events("ErrouRoleta"), misses + 1);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(Usable());
    Wait(1.05);
    EXPECT_EQ(Title(), RouletteController::kLoseTitle);
    EXPECT_FALSE(game->waitText->activeSelf());
    Wait(1);
    EXPECT_TRUE(game->waitText->activeSelf());
    EXPECT_NEAR(WheelZ(), 0, 1e-3) << "the wheel never turned";
}

TEST_F(RouletteTest, WhenTheZoneRunsOutTheGameTimesOut) {
    Create(PowerUpType::CancelQuestion);
    const long timeouts = Events("TimeoutRoleta");
    const long misses = Events("ErrouRoleta");
    Wait(1.55 + game->duration - 0.2);
    EXPECT_EQ(Events("TimeoutRoleta"), timeouts);
    EXPECT_TRUE(Usable());
    Wait(0.3);
    EXPECT_EQ(ZoneWidth(), 0);
    Tap(game->spinButton->view());  // too late: the button is closed
    EXPECT_EQ(Events("TimeoutRoleta"), timeouts + 1);
    EXPECT_EQ(Events("ErrouRoleta"), misses);
    EXPECT_FALSE(Usable());
    EXPECT_TRUE(Requests().empty());
    Wait(1.05);
    EXPECT_EQ(Title(), RouletteController::kLoseTitle);
}

TEST_F(RouletteTest, EndsSeventeenSecondsAfterCreationEvenWhileTheWheelTurns) {
    Create(PowerUpType::CancelQuestion);
    Wait(12);
    roulette->SpinRoulette();
    Wait(4.9);
    EXPECT_EQ(ended, 0);
    EXPECT_NE(runtime.FindWithTag(RouletteController::kTag), nullptr);
    Wait(0.2);
    EXPECT_EQ(ended, 1);
    Frame();
    EXPECT_EQ(runtime.FindWithTag(RouletteController::kTag), nullptr);
}

} // namespace

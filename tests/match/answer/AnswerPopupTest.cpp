// The answer popups: what Configure writes for each kind of answer and player, and the timings of
// Show and Hide (dimming layer, fade, growth, the pulsing circle), including a Show that comes
// while a Hide is still running.

#include <gtest/gtest.h>

#include <string>

#include "match/answer/AnswerPopupFixture.h"
#include "widgets/CircleAlphaAlert.h"

namespace AnswerTesting {
namespace {

constexpr float kDim = 180.0f / 255.0f;
constexpr float kNear = 0.02f;

TEST_F(AnswerPopupTest, TheWrongAnswerPopupTitlesEachKindOfAnswer) {
    struct Case {
        const char* what;
        std::string answer;
        std::string title;
        std::string line;
    };
    const Case cases[] = {
        {"a turn lost to the clock", "[TIMEOUT]", "TEMPO ESGOTADO", "O jogador perdeu o turno"},
        {"a passed turn", "", "PASSOU A VEZ", "O jogador passou a vez"},
        {"a wrong guess, as handed over", "Sao paulo", "RESPOSTA ERRADA", "Sao paulo"},
        {"spaces are a guess, not a pass", "  ", "RESPOSTA ERRADA", "  "},
        {"only the exact mark is a time-out", "[timeout]", "RESPOSTA ERRADA", "[timeout]"},
    };
    for (const Case& c : cases) {
        Configure(*wrong, c.answer, ana);
        EXPECT_EQ(wrong->title->text, c.title) << c.what;
        EXPECT_EQ(wrong->textAnswer->text, c.line) << c.what;
        EXPECT_EQ(wrong->textPlayerName->text, "Ana") << c.what;
    }
}

TEST_F(AnswerPopupTest, TheRightAnswerPopupShowsTheAnswerUnderItsFixedTitle) {
    Configure(*right, "Joao Pessoa", bruno);
    EXPECT_EQ(right->textAnswer->text, "Joao Pessoa");
    EXPECT_EQ(right->textPlayerName->text, "Bruno");
    EXPECT_EQ(right->view().FindDescendant("title")->GetComponent<Engine::Text>()->text,
              Tavo::Ludara::AnswerPopupTemplates::kRightTitle);
}

TEST_F(AnswerPopupTest, ConfigureFillsAtOnceAndEndsInTheNextFrame) {
    const Engine::RoutineHandle handle = Configure(*wrong, "Olinda", bruno);
    EXPECT_EQ(wrong->textAnswer->text, "Olinda") << "filled before the first frame";
    EXPECT_TRUE(runtime.routines().IsRunning(handle));
    Frame();
    EXPECT_FALSE(runtime.routines().IsRunning(handle));
}

TEST_F(AnswerPopupTest, APlayerWithoutAvatarGetsTheDefaultFigureInTheirColour) {
    for (AnswerPopup* popup : {static_cast<AnswerPopup*>(right), static_cast<AnswerPopup*>(wrong)}) {
        Configure(*popup, "x", bruno);
        EXPECT_EQ(popup->bonecoDefault->view().color, ColourOf(bruno));
        EXPECT_TRUE(popup->bonecoDefault->view().activeSelf());
        EXPECT_EQ(popup->imagePlayerColor->view().color, ColourOf(bruno));
        EXPECT_FALSE(popup->imagePlayerAvatar->view().activeSelf());
        EXPECT_EQ(popup->imagePlayerAvatar->sprite, nullptr) << "the picture is not touched";
    }
}

TEST_F(AnswerPopupTest, AnArrivedAvatarReplacesTheFigureAndNeverOutlivesItsPlayer) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ana->avatar = Engine::Sprite::FromSurface(pixels);
    ASSERT_NE(ana->avatar, nullptr);

    Configure(*right, "Recife", ana);
    EXPECT_EQ(right->imagePlayerAvatar->sprite, ana->avatar);
    EXPECT_TRUE(right->imagePlayerAvatar->view().activeSelf());
    EXPECT_FALSE(right->bonecoDefault->view().activeSelf());

    // The next guesser's picture has not arrived: Ana's must not stand for them.
    Configure(*right, "Natal", bruno);
    EXPECT_FALSE(right->imagePlayerAvatar->view().activeSelf());
    EXPECT_TRUE(right->bonecoDefault->view().activeSelf());
    EXPECT_EQ(right->bonecoDefault->view().color, ColourOf(bruno));
}

TEST_F(AnswerPopupTest, ShowDimsFadesAndGrowsOnItsOwnClocks) {
    wrong->Show();
    EXPECT_TRUE(wrong->isShowing());
    EXPECT_TRUE(Card(*wrong).activeSelf());
    EXPECT_TRUE(Dim(*wrong).activeSelf());
    EXPECT_EQ(Dim(*wrong).color, (Engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(CardAlpha(*wrong), 0.0f);
    EXPECT_EQ(Card(*wrong).localScale.x, 0.0f);

    struct Moment {
        float at;  // seconds since Show
        float dimMin, dimMax, alphaMin, alphaMax, scaleMin, scaleMax;
    };
    const Moment moments[] = {
        {0.25f, 0.3f * kDim, 0.95f * kDim, 0.2f, 0.8f, 0.2f, 0.8f},
        {0.5f, kDim - kNear, kDim + kNear, 0.5f, 0.99f, 0.5f, 0.95f},
        {0.8f, kDim - kNear, kDim + kNear, 1 - kNear, 1, 0.8f, 0.995f},
        {1.0f, kDim - kNear, kDim + kNear, 1 - kNear, 1, 1 - kNear, 1},
    };
    float elapsed = 0;
    for (const Moment& m : moments) {
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_GE(Dim(*wrong).color.a, m.dimMin) << m.at;
        EXPECT_LE(Dim(*wrong).color.a, m.dimMax) << m.at;
        EXPECT_GE(CardAlpha(*wrong), m.alphaMin) << m.at;
        EXPECT_LE(CardAlpha(*wrong), m.alphaMax) << m.at;
        EXPECT_GE(Card(*wrong).localScale.x, m.scaleMin) << m.at;
        EXPECT_LE(Card(*wrong).localScale.x, m.scaleMax) << m.at;
    }
    EXPECT_EQ(Dim(*wrong).color.r, 0.0f) << "the layer stays black";
}

TEST_F(AnswerPopupTest, HideTakesTheLayerAndThePopupOutThenHidesThem) {
    right->Show();
    Seconds(1.2f);
    right->Hide();
    EXPECT_FALSE(right->isShowing()) << "a popup on its way out no longer counts as showing";
    Seconds(0.25f);
    EXPECT_TRUE(Card(*right).activeSelf());
    EXPECT_LT(Dim(*right).color.a, kDim);
    EXPECT_GT(Dim(*right).color.a, 0.0f);
    Seconds(0.17f);  // past 0.4 s: faded out, still shrinking
    EXPECT_NEAR(CardAlpha(*right), 0.0f, kNear);
    EXPECT_GT(Card(*right).localScale.x, 0.0f);
    Seconds(0.13f);  // past 0.5 s: everything done
    EXPECT_FALSE(Card(*right).activeSelf());
    EXPECT_FALSE(Dim(*right).activeSelf());
    EXPECT_EQ(Card(*right).localScale.x, 0.0f);
}

TEST_F(AnswerPopupTest, AShowDuringAHideStaysShown) {
    wrong->Show();
    Seconds(1.2f);
    wrong->Hide();
    Seconds(0.2f);
    wrong->Show();
    Seconds(1.5f);
    EXPECT_TRUE(Card(*wrong).activeSelf());
    EXPECT_TRUE(Dim(*wrong).activeSelf());
    EXPECT_NEAR(Dim(*wrong).color.a, kDim, kNear);
    EXPECT_NEAR(CardAlpha(*wrong), 1.0f, kNear);
    EXPECT_NEAR(Card(*wrong).localScale.x, 1.0f, kNear);
}

TEST_F(AnswerPopupTest, HidingAPopupThatNeverShowedLeavesNothingOnScreen) {
    const SDL_Color before = PixelAt({0, 0});
    right->Hide();
    wrong->Hide();
    Seconds(0.2f);
    const SDL_Color during = PixelAt({0, 0});
    Seconds(0.5f);
    const SDL_Color after = PixelAt({0, 0});
    for (const SDL_Color& pixel : {during, after}) {
        EXPECT_EQ(pixel.r, before.r);
        EXPECT_EQ(pixel.g, before.g);
        EXPECT_EQ(pixel.b, before.b);
    }
    EXPECT_FALSE(Card(*right).activeSelf());
    EXPECT_FALSE(Dim(*wrong).activeSelf());
}

TEST_F(AnswerPopupTest, TheDimmingLayerDarkensTheMatchAndTakesItsTaps) {
    const SDL_Color backdrop = PixelAt({-800, 400});
    wrong->Show();
    Seconds(1.2f);
    const SDL_Color dimmed = PixelAt({-800, 400});
    EXPECT_LT(dimmed.b, backdrop.b * 0.5f);
    EXPECT_EQ(Engine::Raycaster::Raycast(runtime, {-800, 400}).Top(), &Dim(*wrong));
}

TEST_F(AnswerPopupTest, ThePulsingCircleComesWithThePopupAndGoesWithIt) {
    Engine::View& circle = wrong->circleAlpha->view();
    EXPECT_EQ(circle.localScale.x, 0.0f) << "hidden until shown";
    wrong->Show();
    Seconds(1.0f);
    EXPECT_GT(circle.localScale.x, 0.5f);
    const float turned = circle.localEulerAngles.z;
    Seconds(0.2f);
    EXPECT_NE(circle.localEulerAngles.z, turned) << "it keeps turning while shown";
    wrong->Hide();
    Seconds(1.0f);
    EXPECT_EQ(circle.localScale.x, 0.0f);
}

} // namespace
} // namespace AnswerTesting

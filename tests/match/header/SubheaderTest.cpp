// The match subheader on the headless presentation layer: the category banner's growth and
// settling, the premium badge, a reconnect, and the chosen-category strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "match/header/Subheader.h"
#include "match/header/SubheaderTemplate.h"
#include "match/players/MatchIcons.h"
#include "match/players/TestMatch.h"
#include "match/records/CategoryType.h"
#include "ui/DrawnText.h"
#include "widgets/CircleAlphaAlert.h"

namespace {

using Tavo::Ludara::CategoryType;
using Tavo::Ludara::MatchIcons;
using Tavo::Ludara::Subheader;

class SubheaderTest : public MatchTesting::MatchTest {
public:
    void Build(bool singlePlayer = false) {
        SetUpMatch({{0, "ANA", 0}, {1, "BETO", 2}}, 3, 0, singlePlayer);
        Tavo::Ludara::SubheaderTemplate::Register(runtime.templates());
        Engine::View* root = runtime.templates().Create(Subheader::kTemplateName);
        ASSERT_NE(root, nullptr);
        subheader = root->GetComponent<Subheader>();
        StopDrawing();  // these cases read positions and scales, not pixels
        Frame();
    }
    Engine::View& Panel() { return *subheader->panelCategory.Get(); }
    Engine::View& Badge() { return *subheader->panelPremium.Get(); }
    Engine::View& Strip() { return *subheader->bgCategoriaEscolhida.Get(); }

    Subheader* subheader = nullptr;
};

TEST_F(SubheaderTest, SetUpHidesTheBannerTheBadgeAndTheStrip) {
    Build();
    EXPECT_EQ(Panel().localScale, (Engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(Badge().activeSelf());
    EXPECT_EQ(Badge().LocalPosition(), (Engine::Vec3{0, -10, 0}));
    EXPECT_FALSE(Strip().activeSelf());
}

TEST_F(SubheaderTest, TheBannerGrowsInTheMiddleThenSettles) {
    struct Sample {
        double at;
        float scale;
        float y;
    };
    // No ease of its own: the engine's default (out-quadratic) shapes every move.
    const std::vector<Sample> samples{
        {0.4, 1.2f, 0},      // halfway through the growth: 1.6 * (1 - 0.5^2)
        {0.8, 1.6f, 0},      // grown
        {2.7, 1.6f, 0},      // still waiting out the two seconds
        {3.3, 1.15f, 92.25f},  // halfway settling: 1.6 - 0.6 * 0.75, 123 * 0.75
        {3.8, 1, 123},       // settled
        {5.0, 1, 123},
    };
    for (bool singlePlayer : {false, true}) {
        SCOPED_TRACE(singlePlayer);
        Build(singlePlayer);
        const float endY = singlePlayer ? 285 : 123;
        Panel().SetLocalPosition(Engine::Vec3{40, 300, 0});
        subheader->UpdateSubheader(CategoryType::Place, false, false);
        EXPECT_EQ(Panel().LocalPosition(), (Engine::Vec3{0, 0, 0}));
        EXPECT_EQ(Panel().localScale.x, 0);
        double now = 0;
        for (const Sample& sample : samples) {
            Wait(sample.at - now);
            now = sample.at;
            EXPECT_NEAR(Panel().localScale.x, sample.scale, 0.01) << "at " << sample.at << " s";
            EXPECT_NEAR(Panel().localScale.y, sample.scale, 0.01) << "at " << sample.at << " s";
            EXPECT_NEAR(Panel().LocalPosition().y, sample.y / 123 * endY, 0.3) << "at " << sample.at << " s";
        }
        Engine::Destroy(subheader->view());
        Frame();
    }
}

TEST_F(SubheaderTest, TheDimmingCircleShowsWhileTheBannerIsLarge) {
    Build();
    Engine::View& circle = subheader->circleAlpha->view();
    EXPECT_EQ(circle.localScale.x, 0);
    subheader->UpdateSubheader(CategoryType::Year, false, false);
    Wait(2);
    EXPECT_NEAR(circle.localScale.x, subheader->circleAlpha->size.x, 0.01) << "shown while the banner is large";
    Wait(1.7);
    EXPECT_GT(circle.localScale.x, 0.5 * subheader->circleAlpha->size.x) << "not hidden before the banner has settled";
    Wait(0.1 + subheader->circleAlpha->showSpeed + 0.05);
    EXPECT_NEAR(circle.localScale.x, 0, 0.01);
}

TEST_F(SubheaderTest, EachCategoryHasItsTextAndPicture) {
    struct Case {
        CategoryType category;
        const char* text;
        const char* icon;
    };
    const std::vector<Case> cases{
        {CategoryType::Year, "SOU UM ANO", "category_year"},
        {CategoryType::Thing, "SOU UMA COISA", "category_thing"},
        {CategoryType::Place, "SOU UM LUGAR", "category_place"},
        {CategoryType::Person, "SOU UMA PESSOA", "category_person"},
    };
    Build();
    for (const Case& c : cases) {
        subheader->UpdateSubheader(c.category, false, false);
        EXPECT_EQ(subheader->categoryText->text, c.text);
        EXPECT_EQ(subheader->categoriaIcon->sprite, MatchIcons::Get(c.icon)) << c.text;
    }
}

TEST_F(SubheaderTest, AnUnknownCategoryKeepsTheBannerButStillAnimatesIt) {
    Build();
    subheader->UpdateSubheader(CategoryType::Thing, false, false);
    Wait(4);
    subheader->UpdateSubheader(static_cast<CategoryType>(9), false, false);
    EXPECT_EQ(subheader->categoryText->text, "SOU UMA COISA");
    EXPECT_EQ(subheader->categoriaIcon->sprite, MatchIcons::Get("category_thing"));
    EXPECT_EQ(Panel().localScale.x, 0);
    Wait(0.8);
    EXPECT_NEAR(Panel().localScale.x, 1.6, 0.01);
}

TEST_F(SubheaderTest, APremiumBadgeSlidesOutOnceTheBannerHasSettled) {
    struct Case {
        bool premium;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.premium);
        Build();
        subheader->UpdateSubheader(CategoryType::Person, c.premium, false);
        Wait(3.7);
        EXPECT_FALSE(Badge().activeSelf()) << "not before the banner has settled";
        Wait(0.2);
        EXPECT_EQ(Badge().activeSelf(), c.premium);
        Wait(1);
        if (c.premium) {
            EXPECT_NEAR(Badge().LocalPosition().y, -74.3, 0.01);
        }
        Engine::Destroy(subheader->view());
        Frame();
    }
}

TEST_F(SubheaderTest, AReconnectShowsTheBannerAtFullSizeWhereItIs) {
    Build();
    Panel().SetLocalPosition(Engine::Vec3{0, 123, 0});
    subheader->UpdateSubheader(CategoryType::Year, true, true);
    EXPECT_EQ(Panel().localScale, Engine::Vec3::One());
    Wait(5);
    EXPECT_EQ(Panel().localScale, Engine::Vec3::One());
    EXPECT_EQ(Panel().LocalPosition(), (Engine::Vec3{0, 123, 0}));
    EXPECT_FALSE(Badge().activeSelf()) << "no badge slide on a reconnect";
    EXPECT_EQ(subheader->circleAlpha->view().localScale.x, 0) << "no dimming circle on a reconnect";
    EXPECT_EQ(subheader->categoryText->text, "SOU UM ANO");
}

TEST_F(SubheaderTest, TheChosenCategoryStripSlidesInStaysAndHides) {
    Build();
    subheader->SetSubHeaderCategoryChoose("BETO");
    EXPECT_EQ(subheader->categoriaEscolhidaText->text, "BETO já escolheu a próxima categoria");
    EXPECT_TRUE(Strip().activeSelf());
    EXPECT_TRUE(subheader->categoriaEscolhidaIcon->activeSelf());
    EXPECT_EQ(subheader->categoriaEscolhidaIcon->localScale.x, 0);
    struct Sample {
        double at;
        float x;
        bool shown;
    };
    const std::vector<Sample> samples{{1, -489, true}, {3.9, -489, true}, {5.0, -172, false}};
    double now = 0;
    for (const Sample& sample : samples) {
        Wait(sample.at - now);
        now = sample.at;
        EXPECT_NEAR(Strip().LocalPosition().x, sample.x, 0.01) << "at " << sample.at << " s";
        EXPECT_EQ(Strip().activeSelf(), sample.shown) << "at " << sample.at << " s";
    }
    EXPECT_NEAR(subheader->categoriaEscolhidaIcon->localScale.x, 1, 0.01);
    EXPECT_EQ(subheader->categoriaEscolhidaText->text, "BETO já escolheu a próxima categoria") << "kept until cleaned";
}

TEST_F(SubheaderTest, TheChoosersNameIsShownAsTyped) {
    Build();
    subheader->SetSubHeaderCategoryChoose("<b>BETO</b>");
    UiTesting::ExpectDrawnAsTyped(subheader->categoriaEscolhidaText.Get(), "<b>BETO</b> já escolheu a próxima categoria");
}

TEST_F(SubheaderTest, AnotherSlideWhileTheStripMovesChangesNothing) {
    Build();
    subheader->SetSubHeaderCategoryChoose("BETO");
    Wait(0.5);
    const float midway = Strip().LocalPosition().x;
    subheader->AnimCategoriaEscolhida();
    Wait(0.5);
    EXPECT_NEAR(Strip().LocalPosition().x, -489, 0.01);
    Wait(3.2);  // into the slide back
    subheader->AnimCategoriaEscolhida();
    Wait(0.9);
    EXPECT_NEAR(Strip().LocalPosition().x, -172, 0.01);
    EXPECT_FALSE(Strip().activeSelf());
    EXPECT_LT(midway, -172);

    subheader->AnimCategoriaEscolhida();  // at rest, it slides again
    EXPECT_TRUE(Strip().activeSelf());
    Wait(1);
    EXPECT_NEAR(Strip().LocalPosition().x, -489, 0.01);
}

TEST_F(SubheaderTest, CleaningRemovesTheAnnouncement) {
    Build();
    subheader->SetSubHeaderCategoryChoose("BETO");
    Wait(1);
    const float y = Strip().LocalPosition().y;
    subheader->CleanSubHeaderCategoryChoose();
    EXPECT_FALSE(subheader->categoriaEscolhidaIcon->activeSelf());
    EXPECT_TRUE(subheader->categoriaEscolhidaText->text.empty());
    EXPECT_EQ(Strip().LocalPosition().x, -172);
    EXPECT_EQ(Strip().LocalPosition().y, y);
    EXPECT_FALSE(Strip().activeSelf());
}

} // namespace

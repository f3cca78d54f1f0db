#include "widgets/Tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "engine/widgets/Button.h"
#include "widgets/ToolTipHelper.h"
#include "widgets/TooltipTemplate.h"

namespace Tavo::Ludara {
namespace {

class TooltipTest : public EngineTesting::PresentationTest {
public:
    Engine::View& root = MakeView(Tooltip::kRootName);
    Engine::View& anchorA = Box("anchorA", {-400, 0}, {120, 60});
    Engine::View& anchorB = Box("anchorB", {0, 0}, {120, 60});
    Engine::View& anchorC = Box("anchorC", {400, 0}, {120, 60});

    TooltipTest() {
        Tooltip::pool.clear();
        TooltipTemplate::Register(runtime);
        Frame();
    }

    void Wait(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }
    static float Alpha(const Tooltip& tooltip) { return tooltip.view().alphaGroup->alpha; }
    static const std::string& TextOf(const Tooltip& tooltip) { return tooltip.tooltipText->text; }
};

TEST_F(TooltipTest, APoolOfTwoAndAThirdRequestTakesOverTheOneShownFirst) {
    Tooltip* first = Tooltip::CreateTooltip("PRIMEIRA", anchorA);
    Frame();
    Tooltip* second = Tooltip::CreateTooltip("SEGUNDA", anchorB);
    Frame();
    Tooltip* third = Tooltip::CreateTooltip("TERCEIRA", anchorC);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(third, first);
    EXPECT_EQ(Tooltip::pool.size(), 2u);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(TextOf(*third), "TERCEIRA");
    EXPECT_EQ(&root.GetChild(1), &third->view()) << "the one set up last is the last child";
    EXPECT_NEAR(third->view().Position().x, anchorC.Position().x, 1e-3);
    EXPECT_EQ(TextOf(*second), "SEGUNDA");

    // The next one to be taken over is now the second, the one shown longest ago.
    EXPECT_EQ(Tooltip::CreateTooltip("QUARTA", anchorA), second);
}

TEST_F(TooltipTest, FadesInAfterAPauseStaysThreeSecondsFadesOutAndIsFreeAgain) {
    Tooltip* tooltip = Tooltip::CreateTooltip("DICA", anchorA);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->isAvailable);
    Wait(0.15);
    EXPECT_EQ(Alpha(*tooltip), 0.0f) << "nothing shows during the first 0.2 s";
    Wait(0.6);
    EXPECT_FLOAT_EQ(Alpha(*tooltip), 1.0f);
    Wait(2.9);  // 3.65 s in
    EXPECT_FLOAT_EQ(Alpha(*tooltip), 1.0f);
    EXPECT_FALSE(tooltip->isAvailable);
    Wait(0.3);  // fading out
    EXPECT_GT(Alpha(*tooltip), 0.0f);
    EXPECT_LT(Alpha(*tooltip), 1.0f);
    EXPECT_FALSE(tooltip->isAvailable);
    Wait(0.3);
    EXPECT_EQ(Alpha(*tooltip), 0.0f);
    EXPECT_TRUE(tooltip->isAvailable);

    // A free tooltip is used again before any new one is made.
    EXPECT_EQ(Tooltip::CreateTooltip("OUTRA", anchorB), tooltip);
    EXPECT_EQ(Tooltip::pool.size(), 1u);
}

TEST_F(TooltipTest, TakenOverWhileFadingOutItShowsFullyAgainForAnotherThreeSeconds) {
    Tooltip* first = Tooltip::CreateTooltip("UM", anchorA);
    Wait(0.1);
    Tooltip::CreateTooltip("DOIS", anchorB);
    Wait(3.85);  // the first is fading out
    ASSERT_GT(Alpha(*first), 0.0f);
    ASSERT_LT(Alpha(*first), 1.0f);

    EXPECT_EQ(Tooltip::CreateTooltip("TRES", anchorC), first);
    EXPECT_EQ(Alpha(*first), 0.0f) << "it starts over from invisible";
    Wait(0.75);
    EXPECT_FLOAT_EQ(Alpha(*first), 1.0f);
    Wait(2.9);
    EXPECT_FLOAT_EQ(Alpha(*first), 1.0f) << "the old fade-out must not come back";
    EXPECT_FALSE(first->isAvailable);
    Wait(0.7);
    EXPECT_TRUE(first->isAvailable);
}

TEST_F(TooltipTest, WithoutATooltipRootNothingIsShown) {
    Engine::Destroy(root);
    Frame();
    EXPECT_EQ(Tooltip::CreateTooltip("DICA", anchorA), nullptr);
    EXPECT_TRUE(Tooltip::pool.empty());
}

struct HelperCase {
    const char* name;
    bool buttonUsable;
    ToolTipHelper::TipActivation type;
    bool shows;
};

TEST_F(TooltipTest, TheTriggerShowsItsMessageOnlyForTheButtonStateItIsFor) {
    using Activation = ToolTipHelper::TipActivation;
    const std::vector<HelperCase> cases = {
        {"inactive button, tip for inactive", false, Activation::WhenButtonIsInactive, true},
        {"usable button, tip for inactive", true, Activation::WhenButtonIsInactive, false},
        {"usable button, tip for active", true, Activation::WhenButtonIsActive, true},
        {"inactive button, tip for active", false, Activation::WhenButtonIsActive, false},
    };
    for (const HelperCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tooltip::pool.clear();
        Engine::View& element = Box(std::string("card ") + c.name, {0, -300}, {200, 100});
        auto& button = element.AddComponent<Engine::Button>();
        button.interactable = c.buttonUsable;
        auto& helper = element.AddComponent<ToolTipHelper>();
        helper.message = "SEM CARTAS";
        helper.tooltipType = c.type;
        Frame();
        Tap(element);
        ASSERT_EQ(Tooltip::pool.empty(), !c.shows);
        if (c.shows) {
            EXPECT_EQ(TextOf(*Tooltip::pool.front().Get()), "SEM CARTAS");
        }
        Engine::Destroy(element);
        for (auto& pooled : Tooltip::pool) Engine::Destroy(pooled->view());
        Frame();
    }
}

TEST_F(TooltipTest, TheTriggerDoesNothingWithoutAButton) {
    Engine::View& element = Box("plainImage", {0, -300}, {200, 100});
    element.AddComponent<ToolTipHelper>().message = "NADA";
    Frame();
    Tap(element);
    EXPECT_TRUE(Tooltip::pool.empty());
}

} // namespace
} // namespace Tavo::Ludara

// How the match screen is stacked: the banner of a new round stands over the live board while it
// is large, taking the taps that land on it, and leaves the board free once it has settled.

#include <gtest/gtest.h>

#include "engine/input/Raycaster.h"
#include "local/game/LocalMatchFixture.h"
#include "match/header/Subheader.h"

namespace {

using namespace LocalMatchTesting;

class GameLocalSceneTest : public LocalMatchTest {
public:
    // The hint buttons whose centres the banner covers now, and those it does not.
    std::vector<Engine::View*> ButtonsUnderTheBanner(bool covered) {
        std::vector<Engine::View*> found;
        const Engine::View& banner = *controller->subheader->panelCategory.Get();
        for (const auto& button : controller->hintsPanel->clueButtons) {
            Engine::View& view = button->view();
            const Engine::View* cover = Engine::Raycaster::CoveringView(runtime, view, Engine::Raycaster::CentreOf(view));
            const bool byBanner = cover != nullptr && cover->IsChildOf(banner);
            if (byBanner == covered) found.push_back(&view);
        }
        return found;
    }
};

TEST_F(GameLocalSceneTest, TheGrownBannerCoversTheBoardUntilItSettles) {
    Start({"Ana", "Beto"}, MakeDeck({MakeCard(1, {"RECIFE"}, 20), MakeCard(2, {"BELEM"}, 20)}));
    Wait(6);  // the first round's panels are in and its banner has settled
    EXPECT_TRUE(ButtonsUnderTheBanner(true).empty());
    controller->GuessRequest("RECIFE");
    Wait(3 + Subheader::kGrowTime + 0.5);  // the next round's banner is at its largest
    const std::size_t covered = ButtonsUnderTheBanner(true).size();
    EXPECT_GT(covered, 0u) << "the banner is drawn, and hit, above the hints panel";
    EXPECT_LT(covered, controller->hintsPanel->clueButtons.size());
    Wait(Subheader::kSettleDelay + Subheader::kSettleTime);
    EXPECT_TRUE(ButtonsUnderTheBanner(true).empty());
}

} // namespace

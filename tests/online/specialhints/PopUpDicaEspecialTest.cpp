// The special-hint popup from its template for the player who opened the hint and for the
// others: the sub-popup and texts of each of the six kinds, the opener's carousel (every other
// player in match order, its arrows telling the server, one confirmation), the watching view that
// follows the server, the countdown taking the buttons away, and the outcomes.

#include <gtest/gtest.h>

#include "online/OnlineWidgetsFixture.h"
#include "online/specialhints/AvatarDicaEspecial.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "online/specialhints/SpecialHintTemplates.h"

namespace {

using namespace OnlineTesting;
using Tavo::Ludara::AvatarDicaEspecial;
using Tavo::Ludara::HintType;
using Tavo::Ludara::PopUpDicaEspecial;
using Tavo::Ludara::PowerUpType;

class PopUpDicaEspecialTest : public OnlineWidgetsTest {
public:
    PopUpDicaEspecial* popup = nullptr;

    // Ana (10) is the local player; `current` opened the hint.
    void Open(int current, HintType type, PowerUpType card, int center = -1) {
        if (popup == nullptr) {
            SeatFour(current);
            Tavo::Ludara::SpecialHintTemplates::Register(runtime.templates());
            popup = &Make<PopUpDicaEspecial>(PopUpDicaEspecial::kTemplateName);
        }
        state->NextTurn(current);
        popup->Init2(type, card, center);
        Wait(0.5);
    }
    // The names of the sub-popups that show.
    std::vector<std::string> Showing() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < popup->view().ChildCount(); ++i) {
            const Engine::View& child = popup->view().GetChild(i);
            if (child.activeSelf()) names.push_back(child.name);
        }
        return names;
    }
    static std::vector<int> Carousel(const PopUpDicaEspecial::ChooserPopup& chooser) {
        std::vector<int> ids;
        const Engine::View& container = *chooser.container.Get();
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            ids.push_back(container.GetChild(i).GetComponent<AvatarDicaEspecial>()->playerId);
        }
        return ids;
    }
};

TEST_F(PopUpDicaEspecialTest, EachKindShowsItsOwnSubPopupToTheOpenerAndToTheOthers) {
    struct Case {
        HintType type;
        PowerUpType card;
        const char* popupName;
        PopUpDicaEspecial::PlayerPopup PopUpDicaEspecial::*playerPopup;
        PopUpDicaEspecial::ChooserPopup PopUpDicaEspecial::*chooserPopup;
        const char* own;
        const char* others;  // after the opener's name
    };
    const Case cases[] = {
        {HintType::SkipTurn, PowerUpType::None, "popupSkipTurn", &PopUpDicaEspecial::popupSkipTurn, nullptr,
         "Você perdeu a vez", " perdeu a vez"},
        {HintType::GivePowerUpMe, PowerUpType::CancelQuestion, "popupGivePowerupMe", &PopUpDicaEspecial::popupGivePowerupMe,
         nullptr, "Você ganhou a carta", " ganhou a carta"},
        {HintType::TakePowerUpMe, PowerUpType::AnytimeGuess, "popupTakePowerupMe", &PopUpDicaEspecial::popupTakePowerupMe,
         nullptr, "Você perdeu a carta", "  perdeu a carta"},
        {HintType::GivePowerUpAnother, PowerUpType::ChooseCategory, "popupGivePowerupAnother", nullptr,
         &PopUpDicaEspecial::popupGivePowerupAnother, "Escolha um jogador para ganhar a carta",
         " está escolhendo um jogador para ganhar a carta"},
        {HintType::TakePowerUpAnother, PowerUpType::None, "popupTakePowerupAnother", nullptr,
         &PopUpDicaEspecial::popupTakePowerupAnother, "Escolha um jogador para perder uma carta aleatória, se tiver",
         " está escolhendo um jogador para perder uma carta aleatória"},
        {HintType::StealPowerUp, PowerUpType::None, "popupStealPowerup", nullptr, &PopUpDicaEspecial::popupStealPowerup,
         "Escolha um jogador para roubar uma carta aleatória, se tiver",
         " está escolhendo um jogador para roubar uma carta aleatória"},
    };
    for (const Case& c : cases) {
        for (const int opener : {10, 20}) {
            Open(opener, c.type, c.card);
            EXPECT_TRUE(popup->view().activeSelf());
            EXPECT_EQ(Showing(), std::vector<std::string>{c.popupName}) << c.popupName;
            const Engine::Text& message =
                c.playerPopup != nullptr ? *(popup->*c.playerPopup).message.Get() : *(popup->*c.chooserPopup).message.Get();
            EXPECT_EQ(message.text, opener == 10 ? std::string(c.own) : std::string("BETO") + c.others) << c.popupName;
            EXPECT_FALSE(message.richText) << "texts with a name are drawn as typed";
        }
    }
    EXPECT_EQ(popup->popupGivePowerupAnother.cardName->text, "Escolha Categoria");
    Open(10, HintType::Normal, PowerUpType::None);
    EXPECT_TRUE(popup->view().activeSelf());
    EXPECT_TRUE(Showing().empty()) << "a kind outside 2..7 shows no sub-popup";
}

TEST_F(PopUpDicaEspecialTest, TheOpenerBrowsesTheOtherPlayersAndConfirmsOnce) {
    Open(10, HintType::StealPowerUp, PowerUpType::None);
    const auto& steal = popup->popupStealPowerup;
    EXPECT_EQ(Carousel(steal), (std::vector<int>{20, 30, 40})) << "everyone but the opener, in match order";
    EXPECT_TRUE(steal.confirm->view().activeSelf());
    EXPECT_TRUE(steal.confirm->interactable);
    EXPECT_TRUE(steal.arrowLeft->activeSelf());
    EXPECT_TRUE(steal.arrowRight->activeSelf());
    EXPECT_FALSE(steal.status->view().activeSelf());
    EXPECT_EQ(steal.carousel->GetCurrentPlayerId(), 20);

    Tap(*steal.arrowRight.Get());
    Wait(0.5);
    EXPECT_EQ(steal.carousel->GetCurrentPlayerId(), 30);
    Tap(*steal.arrowRight.Get());
    Wait(0.5);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"sht 30", "sht 40"})) << "each step tells the server";
    Tap(steal.confirm->view());
    EXPECT_EQ(Requests(), std::vector<std::string>{"shc 40"});
    EXPECT_FALSE(steal.confirm->interactable);
    for (std::size_t i = 0; i < steal.container->ChildCount(); ++i) {
        EXPECT_EQ(steal.container->GetChild(i).GetComponent<AvatarDicaEspecial>()->border->color,
                  AvatarDicaEspecial::kSelectedBorder);
    }
    Tap(steal.confirm->view());
    EXPECT_TRUE(Requests().empty()) << "a second press is impossible";
}

TEST_F(PopUpDicaEspecialTest, TheOthersWatchTheCarouselFollowTheServer) {
    Open(20, HintType::GivePowerUpAnother, PowerUpType::CancelQuestion, 30);
    const auto& give = popup->popupGivePowerupAnother;
    EXPECT_EQ(Carousel(give), (std::vector<int>{10, 30, 40}));
    EXPECT_EQ(give.carousel->GetCurrentPlayerId(), 30) << "starts on the server's pre-selected target";
    EXPECT_FALSE(give.confirm->view().activeSelf());
    EXPECT_FALSE(give.arrowLeft->activeSelf());
    EXPECT_FALSE(give.arrowRight->activeSelf());
    EXPECT_FALSE(give.scroll->horizontal);
    EXPECT_FALSE(give.inputGroup->EffectiveInteractable());
    EXPECT_FALSE(give.inputGroup->EffectiveBlocksRaycasts());
    EXPECT_EQ(give.status->text, "Aguarde BETO.");

    popup->ScrollToIndex(40);
    Wait(0.5);
    EXPECT_EQ(give.carousel->GetCurrentPlayerId(), 40);
    popup->ScrollToIndex(10);
    Wait(0.5);
    EXPECT_EQ(give.carousel->GetCurrentPlayerId(), 10);
    EXPECT_TRUE(Requests().empty()) << "watching sends nothing";

    Open(10, HintType::TakePowerUpAnother, PowerUpType::None);
    EXPECT_EQ(Carousel(popup->popupTakePowerupAnother), (std::vector<int>{20, 30, 40})) << "rebuilt for the new opener";
    EXPECT_TRUE(popup->popupTakePowerupAnother.inputGroup->EffectiveInteractable());
}

TEST_F(PopUpDicaEspecialTest, TheCountdownTakesTheConfirmButtonsAway) {
    Open(10, HintType::GivePowerUpAnother, PowerUpType::AnytimeGuess);
    popup->HideButtons();
    for (const auto* chooser : {&popup->popupGivePowerupAnother, &popup->popupTakePowerupAnother, &popup->popupStealPowerup}) {
        EXPECT_FALSE(chooser->confirm->view().activeSelf());
    }
}

TEST_F(PopUpDicaEspecialTest, TheOutcomeNamesTheTargetAndItsCard) {
    Open(20, HintType::GivePowerUpAnother, PowerUpType::ChooseCategory);
    popup->ShowPlayerWinPowerUp(PowerUpType::ChooseCategory, *state->GetPlayer(30));
    EXPECT_EQ(Showing(), std::vector<std::string>{"popupGivePowerupMe"});
    const auto& win = popup->popupGivePowerupMe;
    EXPECT_EQ(win.message->text, "CAIO ganhou a carta");
    EXPECT_EQ(win.name->text, "CAIO");
    EXPECT_EQ(win.cardName->text, "Escolha Categoria");
    EXPECT_TRUE(win.card->activeSelf());
    EXPECT_FALSE(popup->imageGPMX->activeSelf());

    popup->ShowPlayerWinPowerUp(PowerUpType::None, *state->GetPlayer(10));
    EXPECT_EQ(win.message->text, "Você não ganhou nenhuma carta");
    EXPECT_EQ(win.cardName->text, "");
    EXPECT_FALSE(win.card->activeSelf());
    EXPECT_TRUE(popup->imageGPMX->activeSelf());
    EXPECT_TRUE(popup->imageGPMX2->activeSelf());

    popup->ShowPlayerLosePowerUp(PowerUpType::None, *state->GetPlayer(10));
    EXPECT_EQ(Showing(), std::vector<std::string>{"popupTakePowerupMe"});
    EXPECT_EQ(popup->popupTakePowerupMe.message->text, "Você não tinha nenhuma carta para perder");
    EXPECT_FALSE(popup->popupTakePowerupMe.card->activeSelf());
    popup->ShowPlayerLosePowerUp(PowerUpType::CancelQuestion, *state->GetPlayer(40));
    EXPECT_EQ(popup->popupTakePowerupMe.message->text, "DUDA  perdeu a carta");
    EXPECT_EQ(popup->popupTakePowerupMe.cardName->text, "Anula Pergunta");
}

} // namespace

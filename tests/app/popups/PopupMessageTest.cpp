// The message box: which buttons and captions each set-up shows, which callback a tap reaches,
// and the tap-to-close backgrounds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "app/popups/AlphaBackground.h"
#include "app/popups/PopupFixture.h"
#include "app/popups/PopupMessageTemplate.h"

namespace PopupTesting {
namespace {

using Tavo::Ludara::PopupManager;
using Tavo::Ludara::PopupMessage;
using Tavo::Ludara::PopupMessageTemplate;

// The button's field and the callback a tap on it must reach.
struct Expected {
    Engine::Weak<Engine::Button> PopupMessage::*button;
    const char* caption;
    const char* calls;
};

struct Form {
    const char* name;
    std::function<void(PopupMessage&, std::vector<std::string>& calls)> configure;
    std::vector<Expected> shown;
};

std::function<void()> Note(std::vector<std::string>& calls, const char* what) {
    return [&calls, what] { calls.emplace_back(what); };
}

const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"ok",
         [](PopupMessage& popup, std::vector<std::string>& calls) {
             popup.Configure("AVISO", "SALDO INSUFICIENTE", Note(calls, "ok"));
         },
         {{&PopupMessage::buttonOk, PopupMessageTemplate::kCaptionOk, "ok"}}},
        {"yes and no",
         [](PopupMessage& popup, std::vector<std::string>& calls) {
             popup.Configure("AVISO", "SALDO INSUFICIENTE", Note(calls, "yes"), Note(calls, "no"));
         },
         {{&PopupMessage::buttonYes, PopupMessageTemplate::kCaptionYes, "yes"},
          {&PopupMessage::buttonNo, PopupMessageTemplate::kCaptionNo, "no"}}},
        {"yes and no with captions",
         [](PopupMessage& popup, std::vector<std::string>& calls) {
             popup.Configure("AVISO", "SALDO INSUFICIENTE", "JOGAR", Note(calls, "yes"), "VOLTAR", Note(calls, "no"));
         },
         {{&PopupMessage::buttonYes, "JOGAR", "yes"}, {&PopupMessage::buttonNo, "VOLTAR", "no"}}},
        {"special yes and no",
         [](PopupMessage& popup, std::vector<std::string>& calls) {
             popup.ConfigureWithSpecialButton("AVISO", "SALDO INSUFICIENTE", "COMPRAR", Note(calls, "special"), "DEPOIS",
                                              Note(calls, "no"));
         },
         {{&PopupMessage::buttonSpecialYes, "COMPRAR", "special"}, {&PopupMessage::buttonNo, "DEPOIS", "no"}}},
    };
    return forms;
}

constexpr Engine::Weak<Engine::Button> PopupMessage::*kAllButtons[] = {
    &PopupMessage::buttonOk, &PopupMessage::buttonYes, &PopupMessage::buttonSpecialYes, &PopupMessage::buttonNo};

class PopupMessageTest : public PopupTest {
public:
    std::vector<std::string> calls;

    PopupMessage& Open(const Form& form) {
        Engine::View* root = Manager().OpenPopup(PopupMessage::kName);
        if (root == nullptr) throw std::runtime_error("the message popup did not open");
        auto& popup = *root->GetComponent<PopupMessage>();
        form.configure(popup, calls);
        Wait(PopupManager::TIME_POPUP_IN);
        return popup;
    }
    static bool Shown(const PopupMessage& popup, Engine::Weak<Engine::Button> PopupMessage::*button) {
        return (popup.*button)->view().activeInHierarchy();
    }
    static int ClicksPlayed() {
        int playing = 0;
        for (Engine::AudioSource* source : Kelto::Audio::sfxAudioSources()) {
            if (source->isPlaying() && source->clip() == Kelto::Audio::LoadClip("Click")) ++playing;
        }
        return playing;
    }
};

TEST_F(PopupMessageTest, TheTemplateStartsWithEveryButtonHidden) {
    Engine::View* root = runtime.templates().Create(PopupMessage::kName);
    Frame();
    const auto& popup = *root->GetComponent<PopupMessage>();
    for (auto button : kAllButtons) {
        ASSERT_TRUE(popup.*button);
        EXPECT_FALSE((popup.*button)->view().activeSelf()) << (popup.*button)->view().name;
        EXPECT_EQ(root->FindDescendant((popup.*button)->view().name), &(popup.*button)->view());
    }
    EXPECT_EQ(popup.textTitle->view().name, "textTitle");
    EXPECT_EQ(popup.textMessage->view().name, "textMessage");
}

TEST_F(PopupMessageTest, EachSetUpShowsExactlyItsButtonsAndCaptions) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        PopupMessage& popup = Open(form);
        EXPECT_EQ(popup.textTitle->text, "AVISO");
        EXPECT_EQ(popup.textMessage->text, "SALDO INSUFICIENTE");
        for (auto button : kAllButtons) {
            const Expected* wanted = nullptr;
            for (const Expected& shown : form.shown) {
                if (shown.button == button) wanted = &shown;
            }
            EXPECT_EQ(Shown(popup, button), wanted != nullptr) << (popup.*button)->view().name;
            if (wanted != nullptr) {
                EXPECT_EQ(PopupMessage::Caption(popup.*button)->text, wanted->caption);
            }
        }
        Manager().ClosePopup(true);
        Frame();
    }
}

TEST_F(PopupMessageTest, ATapClicksAndCallsItsButtonsCallbackAndLeavesThePopupOpen) {
    for (const Form& form : Forms()) {
        for (const Expected& button : form.shown) {
            SCOPED_TRACE(std::string(form.name) + ": " + button.calls);
            calls.clear();
            PopupMessage& popup = Open(form);
            Press(popup.*button.button);
            EXPECT_EQ(calls, std::vector<std::string>{button.calls});
            EXPECT_EQ(ClicksPlayed(), 1);
            Wait(PopupManager::TIME_POPUP_OUT * 2);
            EXPECT_TRUE(popup.view().activeInHierarchy()) << "only the callback closes the popup";
            EXPECT_FLOAT_EQ(popup.view().localScale.x, 1.0f);
            EXPECT_EQ(OpenCount(), 1u);
            Manager().ClosePopup(true);
            Wait(1.0);  // the click ends
        }
    }
}

TEST_F(PopupMessageTest, EscapePressesOkAndLeavesEveryTwoButtonFormUnanswered) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        calls.clear();
        Open(form);
        PressKey(Engine::Key::Escape);
        Frame();
        const bool hasOk = form.shown.front().button == &PopupMessage::buttonOk;
        EXPECT_EQ(calls, hasOk ? std::vector<std::string>{"ok"} : std::vector<std::string>{});
        Manager().ClosePopup(true);
        Wait(1.0);
    }
}

TEST_F(PopupMessageTest, EscapeAnswersOnlyTheTopPopup) {
    int closes = 0;
    OpenMessage("EMBAIXO").Configure("EMBAIXO", "", [&closes] { closes += 10; });
    OpenMessage("EM CIMA").Configure("EM CIMA", "", [&closes] {
        ++closes;
        PopupManager::instance().ClosePopup(false);
    });
    Wait(PopupManager::TIME_POPUP_IN);
    PressKey(Engine::Key::Escape);
    Frame(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopupMessageTest, ACallbackThatSetsThePopupUpAgainRunsToItsEnd) {
    PopupMessage& popup = Open(Forms().front());
    std::string seen;
    // The callback holds a text of its own, which it reads after replacing itself.
    popup.Configure("PRIMEIRO", "", [&popup, &seen, note = std::string("first;")] {
        popup.Configure("SEGUNDO", "", [&seen] { seen += "second"; });
        seen += note;
    });
    Press(popup.buttonOk);
    Press(popup.buttonOk);
    EXPECT_EQ(seen, "first;second");
}

TEST_F(PopupMessageTest, ATapOnAClosingPopupDoesNotCloseTheOneBelow) {
    OpenMessage("EMBAIXO");
    PopupMessage& top = Open(Forms().front());
    top.Configure("EM CIMA", "", [] { PopupManager::instance().ClosePopup(false); });
    Press(top.buttonOk);
    Frame(3);
    Press(top.buttonOk);
    Wait(PopupManager::TIME_POPUP_OUT);
    EXPECT_EQ(OpenCount(), 1u);
    EXPECT_NE(runtime.Find(PopupMessage::kName), nullptr);
}

TEST_F(PopupMessageTest, APopupOpenedByTheButtonOfTheOneItReplacesOpensFully) {
    PopupMessage& first = Open(Forms().front());
    Engine::View* second = nullptr;
    first.Configure("PRIMEIRO", "", [&second] {
        PopupManager::instance().ClosePopup(false);
        second = PopupManager::instance().OpenPopup(PopupMessage::kName);
    });
    Engine::Weak<Engine::View> closed = first.view();
    Press(first.buttonOk);
    ASSERT_NE(second, nullptr);
    Wait(PopupManager::TIME_POPUP_IN);
    EXPECT_FALSE(closed);
    EXPECT_FLOAT_EQ(second->localScale.x, 1.0f) << "the growth outlives the popup whose button started it";
    EXPECT_FLOAT_EQ(BackgroundAlpha(), PopupManager::kBackgroundAlpha);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopupMessageTest, AnAlphaBackgroundIgnoresTapsForAQuarterSecondAfterClosing) {
    OpenMessage("PRIMEIRO");
    OpenMessage("SEGUNDO");
    OpenMessage("TERCEIRO");
    // A tap-to-close background laid over the whole screen, above the canvas.
    Engine::View& background = Box("AlphaBackground", {}, {1920, 1080}, nullptr, {0, 0, 0, 0});
    background.AddComponent<Tavo::Ludara::AlphaBackground>();
    Wait(PopupManager::TIME_POPUP_IN);

    Tap(background);
    EXPECT_EQ(OpenCount(), 2u);
    Wait(0.2);
    Tap(background);
    EXPECT_EQ(OpenCount(), 2u) << "a second tap within a quarter second closes nothing";
    Wait(0.05);
    Tap(background);
    EXPECT_EQ(OpenCount(), 1u) << "once the quarter second is over, a tap closes the next popup";
}

} // namespace
} // namespace PopupTesting

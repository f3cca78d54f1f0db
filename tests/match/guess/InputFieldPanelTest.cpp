// The guess panel: what each status shows and allows, how a typed guess or a pass reaches the
// match controller (once, exactly as typed), Enter, the online-only steps and the notice boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/guess/GuessPanelFixture.h"

namespace GuessTesting {
namespace {

struct Shown {
    bool editable;
    bool textVisible;  // the typed text and the placeholder
    std::string placeholder;
    bool buttons;
    bool error, timeout, skipTurn;  // notice boxes
};

Shown Observe(const InputFieldPanel& panel) {
    const Engine::InputField& field = *panel.inputFieldGuess.Get();
    return {field.interactable && !field.readOnly,
            field.textComponent->enabled() && panel.textPlaceholder->enabled(),
            panel.textPlaceholder->text,
            panel.buttonConfirm->interactable && panel.buttonSkipTurn->interactable,
            panel.errorBox->activeSelf(),
            panel.timeoutBox->activeSelf(),
            panel.skipTurnBox->activeSelf()};
}

void ExpectShown(const InputFieldPanel& panel, const Shown& want, const std::string& what) {
    const Shown got = Observe(panel);
    EXPECT_EQ(got.editable, want.editable) << what;
    EXPECT_EQ(got.textVisible, want.textVisible) << what;
    EXPECT_EQ(got.placeholder, want.placeholder) << what;
    EXPECT_EQ(got.buttons, want.buttons) << what;
    EXPECT_EQ(got.error, want.error) << what;
    EXPECT_EQ(got.timeout, want.timeout) << what;
    EXPECT_EQ(got.skipTurn, want.skipTurn) << what;
}

TEST_F(GuessPanelTest, StartsDisabledWithEveryNoticeHidden) {
    EXPECT_EQ(panel->inputStatusType, Status::Disabled);
    ExpectShown(*panel, {false, true, "AGUARDE SUA VEZ", false, false, false, false}, "first set-up");
    EXPECT_FALSE(panel->miniWaiting->activeSelf());
}

TEST_F(GuessPanelTest, EachStatusShowsItsRowAndEmptiesTheField) {
    struct Case {
        const char* what;
        std::vector<int> before;  // statuses applied first, after typing a guess
        int status;
        Status stored;
        Shown shown;
    };
    const Case cases[] = {
        {"enabled", {}, 1, Status::Enabled, {true, true, "QUAL O SEU PALPITE?", true, false, false, false}},
        {"disabled", {}, 0, Status::Disabled, {false, true, "AGUARDE SUA VEZ", false, false, false, false}},
        {"error", {}, 2, Status::Error, {false, false, "", false, true, false, false}},
        {"time-out", {}, 3, Status::Timeout, {false, false, "", false, false, true, false}},
        {"skipped turn", {}, 4, Status::SkipTurn, {false, false, "", false, false, false, true}},
        {"a value outside the table is disabled", {}, 7, Status::Disabled,
         {false, true, "AGUARDE SUA VEZ", false, false, false, false}},
        {"a negative value is disabled", {}, -1, Status::Disabled,
         {false, true, "AGUARDE SUA VEZ", false, false, false, false}},
        {"a notice keeps an earlier notice shown", {2}, 3, Status::Timeout, {false, false, "", false, true, true, false}},
        {"enabled hides every notice", {2, 3, 4}, 1, Status::Enabled,
         {true, true, "QUAL O SEU PALPITE?", true, false, false, false}},
        {"disabled hides every notice", {2, 4}, 0, Status::Disabled,
         {false, true, "AGUARDE SUA VEZ", false, false, false, false}},
    };
    for (const Case& c : cases) {
        panel->UpdateInputStatus(Status::Enabled);
        TypeGuess("Brasília");
        ASSERT_EQ(Field().text(), "Brasília") << c.what;
        for (int earlier : c.before) panel->UpdateInputStatus(earlier);
        panel->UpdateInputStatus(c.status);
        Frame();
        EXPECT_EQ(panel->inputStatusType, c.stored) << c.what;
        EXPECT_EQ(Field().text(), "") << c.what;
        if (!c.shown.editable) {
            EXPECT_FALSE(Field().isFocused()) << c.what << ": a locked field keeps no focus";
        }
        ExpectShown(*panel, c.shown, c.what);
        panel->UpdateInputStatus(Status::Disabled);
    }
    EXPECT_TRUE(controller->guesses.empty()) << "a status change sends nothing";
}

TEST_F(GuessPanelTest, ALockedFieldTakesNoTyping) {
    for (Status locked : {Status::Disabled, Status::Error, Status::Timeout, Status::SkipTurn}) {
        panel->UpdateInputStatus(locked);
        Frame();
        Tap(FieldView());
        Type("x");
        Frame();
        EXPECT_EQ(Field().text(), "") << static_cast<int>(locked);
    }
}

TEST_F(GuessPanelTest, AGuessStopsAtSixtyCharacters) {
    panel->UpdateInputStatus(Status::Enabled);
    TypeGuess("");
    // Seven chunks of ten characters; accented letters count as one character each.
    std::string typed;
    for (int chunk = 0; chunk < 7; ++chunk) {
        const std::string ten = chunk % 2 == 0 ? "abcdefghij" : "ãéíõúçâêôà";
        Type(ten);
        Frame();
        typed += ten;
    }
    const std::string sixty = typed.substr(0, typed.size() - std::string("abcdefghij").size());
    EXPECT_EQ(Field().text(), sixty);
    Tap(panel->buttonConfirm->view());
    ASSERT_EQ(controller->guesses.size(), 1u);
    EXPECT_EQ(controller->guesses[0], sixty);
}

TEST_F(GuessPanelTest, ConfirmSendsTheGuessOnceExactlyAsTyped) {
    struct Case {
        const char* what;
        std::string typed;
    };
    const Case cases[] = {
        {"accents and capitals stay", "São Paulo"},
        {"cedilla and tilde", "Açaí"},
        {"nothing is trimmed: the judge does that", " Pelé "},
    };
    for (const Case& c : cases) {
        controller->guesses.clear();
        panel->UpdateInputStatus(Status::Enabled);
        TypeGuess(c.typed);
        Tap(panel->buttonConfirm->view());
        EXPECT_EQ(PlayingClips("Click"), 1) << c.what;
        // A second tap and an Enter while the guess is on its way send nothing more.
        Tap(panel->buttonConfirm->view());
        Tap(FieldView());
        Press(Engine::Key::Enter);
        ASSERT_EQ(controller->guesses.size(), 1u) << c.what;
        EXPECT_EQ(controller->guesses[0], c.typed) << c.what;
        EXPECT_FALSE(panel->buttonConfirm->interactable) << c.what;
        EXPECT_FALSE(panel->buttonSkipTurn->interactable) << c.what;
        Frame(60);  // let the click end
    }
}

TEST_F(GuessPanelTest, AGuessOrAPassLocksTheUnopenedHints) {
    using Clue = Tavo::Ludara::HintsPanel::ClueStatus;
    struct Case {
        const char* what;
        std::string typed;
        bool skip;
    };
    const Case cases[] = {{"a guess", "Porto Alegre", false}, {"a pass", "", true}};
    for (const Case& c : cases) {
        Tavo::Ludara::HintsPanel& hints = *controller->hintsPanel.Get();
        for (int id = 0; id < 20; ++id) {
            hints.UpdateClue(id, id < OpenedHintsState::kOpened ? Clue::EnabledSeen : Clue::Requestable);
        }
        panel->UpdateInputStatus(Status::Enabled);
        if (!c.typed.empty()) TypeGuess(c.typed);
        Tap(c.skip ? panel->buttonSkipTurn->view() : panel->buttonConfirm->view());
        for (int id = 0; id < 20; ++id) {
            EXPECT_EQ(hints.StatusOf(id), id < OpenedHintsState::kOpened ? Clue::EnabledSeen : Clue::Disabled)
                << c.what << ", hint " << id;
        }
    }
}

TEST_F(GuessPanelTest, ConfirmOnAnEmptyFieldDoesNothingAndIsSilent) {
    panel->UpdateInputStatus(Status::Enabled);
    Frame();
    Tap(panel->buttonConfirm->view());
    EXPECT_TRUE(controller->guesses.empty());
    EXPECT_EQ(PlayingClips("Click"), 0);
    EXPECT_TRUE(panel->buttonConfirm->interactable) << "the panel stays usable";
}

TEST_F(GuessPanelTest, ABlankGuessIsRefusedAndTheTurnStaysWithThePlayer) {
    using Clue = Tavo::Ludara::HintsPanel::ClueStatus;
    struct Case {
        const char* what;
        std::string typed;
        bool byEnter;
    };
    const Case cases[] = {
        {"spaces, confirm", "   ", false},
        {"spaces, Enter", "   ", true},
        {"a no-break and an ideographic space, confirm", "\u00a0\u3000", false},
        {"an em space, Enter", "\u2003", true},
    };
    const Shown enabled{true, true, InputFieldPanel::kPlaceholderGuess, true, false, false, false};
    Tavo::Ludara::HintsPanel& hints = *controller->hintsPanel.Get();
    for (const Case& c : cases) {
        controller->guesses.clear();
        for (int id = 0; id < 20; ++id) hints.UpdateClue(id, Clue::Requestable);
        panel->UpdateInputStatus(Status::Enabled);
        TypeGuess(c.typed);
        if (c.byEnter) Press(Engine::Key::Enter);
        else Tap(panel->buttonConfirm->view());
        EXPECT_TRUE(controller->guesses.empty()) << c.what;
        EXPECT_EQ(PlayingClips("Click"), 0) << c.what;
        ExpectShown(*panel, enabled, c.what);
        EXPECT_EQ(hints.StatusOf(19), Clue::Requestable) << c.what << ": the hints stay open to the player";
        // The player carries on in the same turn: a real guess goes through.
        TypeGuess("Recife");
        Tap(panel->buttonConfirm->view());
        EXPECT_EQ(controller->guesses, std::vector<std::string>{c.typed + "Recife"}) << c.what;
        Frame(60);  // let the click end
    }
}

TEST_F(GuessPanelTest, EnterConfirmsOnlyAFieldWithText) {
    struct Case {
        const char* what;
        std::string typed;
        Engine::Key key;  // Unknown: leave the field by tapping elsewhere
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"Enter", "Recife", Engine::Key::Enter, {"Recife"}},
        {"keypad Enter", "Recife", Engine::Key::KeypadEnter, {"Recife"}},
        {"Enter in an empty field", "", Engine::Key::Enter, {}},
        {"Escape ends the editing without sending", "Recife", Engine::Key::Escape, {}},
        {"leaving the field by a tap sends nothing", "Recife", Engine::Key::Unknown, {}},
    };
    for (const Case& c : cases) {
        controller->guesses.clear();
        panel->UpdateInputStatus(Status::Enabled);
        TypeGuess(c.typed);
        ASSERT_TRUE(Field().isFocused()) << c.what;
        if (c.key == Engine::Key::Unknown) Tap(Engine::Vec2{0, 300});
        else Press(c.key);
        EXPECT_FALSE(Field().isFocused()) << c.what;
        EXPECT_EQ(controller->guesses, c.sent) << c.what;
    }
}

TEST_F(GuessPanelTest, SkipPassesTheTurnOnceWithoutAClickOnOneDevice) {
    panel->UpdateInputStatus(Status::Enabled);
    TypeGuess("Manaus");
    Tap(panel->buttonSkipTurn->view());
    Tap(panel->buttonSkipTurn->view());
    EXPECT_EQ(controller->guesses, std::vector<std::string>{""});
    EXPECT_EQ(PlayingClips("Click"), 0);
    EXPECT_FALSE(panel->buttonConfirm->interactable);
}

// The online controller's steps, counted.
struct OnlineCounts {
    bool anytimeGuess = false;
    int reportedGuesses = 0, reportedSkips = 0, typing = 0;
};

Tavo::Ludara::GuessPanelOnlineSteps StepsCounting(OnlineCounts& counts) {
    return {[&counts] { return counts.anytimeGuess; }, [&counts] { ++counts.reportedGuesses; },
            [&counts] { ++counts.reportedSkips; }, [&counts] { ++counts.typing; }};
}

TEST_F(GuessPanelTest, OnlineConfirmReportsAndShowsTheWaitingIndicator) {
    OnlineCounts counts;
    panel->online = StepsCounting(counts);
    panel->UpdateInputStatus(Status::Enabled);
    TypeGuess("Belém");
    EXPECT_EQ(counts.typing, 1) << "one typed text, one typing notice";
    Tap(panel->buttonConfirm->view());
    EXPECT_EQ(controller->guesses, std::vector<std::string>{"Belém"});
    EXPECT_EQ(counts.reportedGuesses, 1);
    EXPECT_TRUE(panel->miniWaiting->activeSelf());
    panel->HideMiniLoading();
    panel->UpdateInputStatus(Status::Disabled);
    EXPECT_FALSE(panel->miniWaiting->activeSelf());
    EXPECT_EQ(counts.typing, 1) << "emptying the field for a status is not typing";
}

TEST_F(GuessPanelTest, OnlineSkipClicksAndReports) {
    OnlineCounts counts;
    panel->online = StepsCounting(counts);
    panel->UpdateInputStatus(Status::Enabled);
    Frame();
    Tap(panel->buttonSkipTurn->view());
    EXPECT_EQ(controller->guesses, std::vector<std::string>{""});
    EXPECT_EQ(counts.reportedSkips, 1);
    EXPECT_EQ(PlayingClips("Click"), 1);
    EXPECT_FALSE(panel->miniWaiting->activeSelf()) << "a pass shows no waiting indicator";
}

TEST_F(GuessPanelTest, AnOutOfTurnGuessInProgressStopsConfirmAndSkip) {
    OnlineCounts counts;
    counts.anytimeGuess = true;
    panel->online = StepsCounting(counts);
    panel->UpdateInputStatus(Status::Enabled);
    TypeGuess("Natal");
    Tap(panel->buttonConfirm->view());
    Tap(panel->buttonSkipTurn->view());
    EXPECT_TRUE(controller->guesses.empty());
    EXPECT_EQ(counts.reportedGuesses + counts.reportedSkips, 0);
    EXPECT_TRUE(panel->buttonConfirm->interactable) << "nothing was sent, so nothing is locked";
    EXPECT_FALSE(panel->miniWaiting->activeSelf());
}

TEST_F(GuessPanelTest, ANoticeBoxPopsInAndStaysUntilTheNextStatus) {
    panel->UpdateInputStatus(Status::Error);
    Engine::View& box = *panel->errorBox.Get();
    EXPECT_TRUE(box.activeSelf()) << "shown at once";
    Frame(3);
    EXPECT_LT(box.localScale.x, 1.0f) << "still popping in";
    Frame(static_cast<int>(InputFieldPanel::kNoticePopSeconds * 60) + 2);
    EXPECT_FLOAT_EQ(box.localScale.x, 1.0f);
    Frame(600);
    EXPECT_TRUE(box.activeSelf()) << "a notice has no time limit of its own";

    // A status that hides the notices mid-pop must not leave the box half-size for next time.
    panel->UpdateInputStatus(Status::Timeout);
    Frame(3);
    panel->UpdateInputStatus(Status::Enabled);
    Frame(30);
    EXPECT_FALSE(panel->timeoutBox->activeSelf());
    EXPECT_FLOAT_EQ(panel->timeoutBox->localScale.x, 1.0f);
}

TEST_F(GuessPanelTest, TheWaitingIndicatorSpinsWhileShown) {
    panel->ShowMiniWaiting();
    Frame(15);
    const float quarter = panel->miniWaiting->localEulerAngles.z;
    EXPECT_NE(quarter, 0.0f);
    panel->HideMiniLoading();
    panel->ShowMiniWaiting();
    EXPECT_FLOAT_EQ(panel->miniWaiting->localEulerAngles.z, 0.0f) << "each showing starts upright";
}

} // namespace
} // namespace GuessTesting

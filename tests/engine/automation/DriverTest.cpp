#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/automation/AutomatedRun.h"
#include "engine/automation/CommandInbox.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/render/PresentationFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Engine;
using EngineTesting::PresentationTest;
using Lines = std::vector<std::string>;

// A screen with a button, a hidden button, a covered button, an input field, a toggle and a
// status label, driven through the same path a script takes.
class AutomationDriver : public PresentationTest {
public:
    void SetUp() override {
        runtime.scenes().Register("Login", [](View&) {});
        runtime.scenes().Load("Login");
        Frame();
        View& screen = MakeView("screen");
        screen.anchorMin = {0, 0};
        screen.anchorMax = {1, 1};
        screen.sizeDelta = {0, 0};
        GalleryKit::PrimaryButton(screen, "buttonPlay", {-300, 200}, "JOGAR")
            .GetComponent<Button>()
            ->onClick.Subscribe([this] { ++plays; });
        GalleryKit::PrimaryButton(screen, "buttonHidden", {300, 200}, "OCULTO").AddAlphaGroup().alpha = 0;
        GalleryKit::PrimaryButton(screen, "buttonCovered", {-300, -200}, "COBERTO");
        Box("cover", {-300, -200}, {500, 200}, &screen);
        GalleryKit::MakeInputField(screen, "inputFieldCity", {300, 0}, "CIDADE")
            .GetComponent<InputField>()
            ->onValueChanged.Subscribe([this](const std::string&) { ++changes; });
        GalleryKit::MakeToggle(screen, "toggleSound", {300, -200}, "SOM");
        status = &GalleryKit::Label(screen, "labelStatus", {0, 400}, {600, 60}, "PRONTO");
        GalleryKit::Label(screen, "labelGone", {0, -400}, {600, 60}, "SAIU").SetActive(false);
        GalleryKit::Label(screen, "labelTwoLines", {0, 300}, {600, 120}, "PRIMEIRA\nSEGUNDA");
    }

    // Runs the lines as a script and returns every answer line.
    Lines Run(const Lines& script, bool stopAtFailure = true) {
        Automation::CommandInbox inbox;
        Lines answers;
        for (const std::string& line : script) {
            inbox.Push({line, [&answers](const Automation::Answer& answer) { answers.push_back(answer.Line()); }});
        }
        inbox.Close();
        exitCode = Automation::RunAutomated(runtime, presenter, inbox, stopAtFailure);
        return answers;
    }

    int plays = 0;
    int changes = 0;
    int exitCode = -1;
    View* status = nullptr;
};

TEST_F(AutomationDriver, TapsReachTheViewOrSayWhatStoodInTheWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap buttonPlay", "ok"},
        {"tap \"text:JOGAR\"", "ok"},
        {"tap buttonHidden", "fail: \"screen/buttonHidden\" matched but is hidden: transparent (alpha 0)"},
        {"tap buttonCovered", "fail: \"screen/buttonCovered\" is covered by \"screen/cover\""},
        {"tap buttonMissing", "fail: no view matches \"buttonMissing\""},
        {"tap labelGone", "fail: no view matches \"labelGone\""},
        {"tap buttonPlay[1]", "fail: no view matches \"buttonPlay[1]\""},
        {"tap \"buttonPlay[x]\"", "fail: bad selector: the index in \"buttonPlay[x]\" is not a whole number"},
    };
    for (const auto& [line, answer] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run({line}, false), (Lines{answer}));
    }
    EXPECT_EQ(plays, 2);
}

TEST_F(AutomationDriver, TapWithinWaitsForTheViewToAppear) {
    View* hidden = runtime.Find("screen")->Find("buttonHidden");
    auto& waiter = MakeView("waiter").AddComponent<EngineTesting::Owner>();
    waiter.StartRoutine([](View* view) -> Routine {
        co_await WaitForSeconds(0.5f);
        view->alphaGroup->alpha = 1;
    }(hidden));
    EXPECT_EQ(Run({"tap buttonHidden within 0.2"}), (Lines{"fail: \"screen/buttonHidden\" matched but is hidden: transparent (alpha 0)"}));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Run({"tap buttonHidden within 2"}), (Lines{"ok"}));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(AutomationDriver, TypingGoesOneCharacterAtATimeIntoTheField) {
    EXPECT_EQ(Run({"type inputFieldCity \"São Paulo\"", "expect-text inputFieldCity \"São Paulo\"",
                   "print inputFieldCity"}),
              (Lines{"ok", "ok", "ok São Paulo"}));
    EXPECT_EQ(changes, 9);
    EXPECT_EQ(Run({"type buttonPlay abc"}), (Lines{"fail: \"screen/buttonPlay\" is not an input field"}));
}

TEST_F(AutomationDriver, TypingNeedsAFieldATapWouldReach) {
    View& screen = *runtime.Find("screen");
    GalleryKit::MakeInputField(screen, "inputFieldUnder", {300, -400}, "CIDADE");
    Box("popupDim", {300, -400}, {700, 150}, &screen);
    EXPECT_EQ(Run({"type inputFieldUnder abc"}, false),
              (Lines{"fail: \"screen/inputFieldUnder\" is covered by \"screen/popupDim\""}));
    EXPECT_EQ(runtime.Find("inputFieldUnder")->GetComponent<InputField>()->text(), "");
}

// A full-screen holder with nothing of its own to draw, like a popup's root between showings.
TEST_F(AutomationDriver, AHolderIsVisibleOnlyWhileSomethingInsideItIs) {
    View& holder = MakeView("PopupRightAnswer");
    holder.anchorMin = {0, 0};
    holder.anchorMax = {1, 1};
    holder.sizeDelta = {0, 0};
    View& card = Box("popup", {}, {600, 400}, &holder);
    card.AddAlphaGroup().alpha = 0;
    const char* hidden = "fail: \"PopupRightAnswer\" matched but is hidden: empty (it draws nothing and nothing inside "
                         "it is visible)";
    EXPECT_EQ(Run({"expect PopupRightAnswer", "expect-gone PopupRightAnswer"}, false), (Lines{hidden, "ok"}));
    card.alphaGroup->alpha = 1;
    EXPECT_EQ(Run({"expect PopupRightAnswer"}), (Lines{"ok"}));
    card.SetActive(false);
    EXPECT_EQ(Run({"expect PopupRightAnswer"}, false), (Lines{hidden}));
}

TEST_F(AutomationDriver, ExpectationsReportWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect labelStatus", "ok"},
        {"expect-text labelStatus PRONTO", "ok"},
        {"expect-text labelStatus PRONTA", "fail: text is \"PRONTO\""},
        {"expect buttonHidden", "fail: \"screen/buttonHidden\" matched but is hidden: transparent (alpha 0)"},
        {"expect labelGone", "fail: no view matches \"labelGone\""},
        {"expect-gone buttonHidden", "ok"},
        {"expect-gone labelGone", "ok"},
        {"expect-gone labelStatus", "fail: \"screen/labelStatus\" is still visible"},
        {"print toggleSound", "ok off"},
        {"print labelTwoLines", "ok PRIMEIRA\\nSEGUNDA"},
        {"expect-text labelTwoLines PRIMEIRA", "fail: text is \"PRIMEIRA\\nSEGUNDA\""},
        {"expect-text labelTwoLines PRIMEIRA\\nSEGUNDA", "ok"},
        {"scene", "ok Login"},
    };
    for (const auto& [line, answer] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run({line}, false), (Lines{answer}));
    }
}

TEST_F(AutomationDriver, ExpectGoneWithinWaitsForTheViewToLeave) {
    auto& waiter = MakeView("waiter").AddComponent<EngineTesting::Owner>();
    waiter.StartRoutine([](View* view) -> Routine {
        co_await WaitForSeconds(0.3f);
        view->SetActive(false);
    }(status));
    EXPECT_EQ(Run({"expect-gone labelStatus within 1"}), (Lines{"ok"}));
}

TEST_F(AutomationDriver, TimeAdvancesOnlyWhileACommandNeedsIt) {
    const double before = runtime.time().unscaledTime;
    EXPECT_EQ(Run({"wait 1.5", "frames 30", "scene"}), (Lines{"ok", "ok", "ok Login"}));
    EXPECT_NEAR(runtime.time().unscaledTime - before, 2.0, 1e-6);
}

TEST_F(AutomationDriver, AFailureOrQuitEndsAScriptButNotASocketSession) {
    EXPECT_EQ(Run({"bogus", "scene"}), (Lines{"fail: unknown command \"bogus\""}));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Run({"tap \"unterminated", "scene"}, false), (Lines{"fail: malformed line: unterminated quote", "ok Login"}));
    EXPECT_EQ(Run({"", "# comment", "wait", "key F13", "quit", "scene"}, false),
              (Lines{"fail: usage: wait SECONDS", "fail: unknown key \"F13\" (Return, KeypadEnter, Tab, Shift+Tab, Backspace, Escape)",
                     "ok"}));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(AutomationDriver, DumpWritesTheActiveTreeWithScreenRectangles) {
    const TestSupport::ScratchFolder folder;
    const auto path = folder.Path() / "tree.json";
    ASSERT_EQ(Run({"dump " + path.string()}), (Lines{"ok"}));
    std::ifstream file(path);
    const auto tree = nlohmann::json::parse(file);
    const auto play = std::find_if(tree.begin(), tree.end(), [](const auto& v) { return v["name"] == "buttonPlay"; });
    ASSERT_NE(play, tree.end());
    EXPECT_EQ((*play)["path"], "screen/buttonPlay");
    EXPECT_EQ((*play)["visible"], true);
    EXPECT_EQ((*play)["interactable"], true);
    EXPECT_NEAR((*play)["x"].get<double>(), -300, 0.5);
    EXPECT_NEAR((*play)["y"].get<double>(), 200, 0.5);
    EXPECT_GT((*play)["w"].get<double>(), 0);
    EXPECT_TRUE(std::none_of(tree.begin(), tree.end(), [](const auto& v) { return v["name"] == "labelGone"; }))
        << "inactive views are left out";
    const auto hidden = std::find_if(tree.begin(), tree.end(), [](const auto& v) { return v["name"] == "buttonHidden"; });
    ASSERT_NE(hidden, tree.end());
    EXPECT_EQ((*hidden)["visible"], false);
    EXPECT_EQ((*hidden)["alpha"], 0);
}

TEST_F(AutomationDriver, ScreenshotSavesTheNextFrame) {
    const TestSupport::ScratchFolder folder;
    const auto path = folder.Path() / "frame.png";
    EXPECT_EQ(Run({"screenshot " + path.string()}), (Lines{"ok"}));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace

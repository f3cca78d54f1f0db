// A key that presses a button: only its own keys, only while a tap could click the button.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/KeyShortcut.h"
#include "engine/widgets/WidgetFixture.h"

namespace EngineTesting {
namespace {

class KeyShortcutTest;

struct Case {
    const char* name;
    std::function<void(KeyShortcutTest&)> setUp;
    Engine::Key key;
    int clicks;
};

class KeyShortcutTest : public WidgetTest, public ::testing::WithParamInterface<Case> {
public:
    Engine::View& buttonView = Box("buttonBack", {-300, 200}, {200, 80});
    Engine::Button& button = buttonView.AddComponent<Engine::Button>();
    int clicks = 0;

    KeyShortcutTest() {
        buttonView.AddComponent<Engine::KeyShortcut>().keys = {Engine::Key::Escape, Engine::Key::Enter};
        button.onClick.Subscribe([this] { ++clicks; });
        Frame();
    }
    ~KeyShortcutTest() override { button.onClick.Clear(); }
};

TEST_P(KeyShortcutTest, ItsKeysPressTheButtonOnlyWhileATapWouldReachIt) {
    GetParam().setUp(*this);
    Frame();
    PressKey(GetParam().key);
    Frame(2);
    EXPECT_EQ(clicks, GetParam().clicks);
}

const Case kCases[] = {
    {"ItsFirstKey", [](KeyShortcutTest&) {}, Engine::Key::Escape, 1},
    {"ItsSecondKey", [](KeyShortcutTest&) {}, Engine::Key::Enter, 1},
    {"AnotherKey", [](KeyShortcutTest&) {}, Engine::Key::Tab, 0},
    {"NotUsable", [](KeyShortcutTest& test) { test.button.interactable = false; }, Engine::Key::Escape, 0},
    {"Inactive", [](KeyShortcutTest& test) { test.buttonView.SetActive(false); }, Engine::Key::Escape, 0},
    {"InAGroupThatIsNotInteractable",
     [](KeyShortcutTest& test) { test.buttonView.AddAlphaGroup().interactable = false; }, Engine::Key::Escape, 0},
    {"CoveredByAPanel", [](KeyShortcutTest& test) { test.Box("popupDim", {}, {1920, 1080}); }, Engine::Key::Escape, 0},
    {"UnderALabelThatLetsTapsThrough",
     [](KeyShortcutTest& test) {
         test.Box("caption", {}, {100, 40}, &test.buttonView).GetComponent<Engine::Image>()->raycastTarget = false;
     },
     Engine::Key::Escape, 1},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, KeyShortcutTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
} // namespace EngineTesting

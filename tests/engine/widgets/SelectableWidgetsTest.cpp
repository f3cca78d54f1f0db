// Buttons, toggles and dropdowns driven by taps.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFixture.h"

namespace EngineTesting {
namespace {

using Engine::View;

class ButtonTest : public WidgetTest {
public:
    View& view = Box("buttonConfirm", {0, 0}, {300, 100});
    Engine::Button& button = view.AddComponent<Engine::Button>();
    int clicks = 0;
    ButtonTest() { button.onClick.Subscribe([this] { ++clicks; }); }
    Engine::Color Tint() const { return view.GetComponent<Engine::Image>()->tint; }
};

TEST_F(ButtonTest, ClicksOnlyWhileUsableAndShowsItsState) {
    Tap(view);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Tint(), button.colors.highlightedColor) << "the pointer is still over it";
    PushMouse(SDL_MOUSEBUTTONDOWN, {0, 0});
    Frame();
    EXPECT_EQ(Tint(), button.colors.pressedColor);
    PushMouse(SDL_MOUSEBUTTONUP, {0, 0});
    PushMouse(SDL_MOUSEMOTION, {0, 400});
    Frame();
    EXPECT_EQ(Tint(), button.colors.normalColor);
    EXPECT_EQ(clicks, 2);

    button.interactable = false;
    Tap(view);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Tint(), button.colors.disabledColor);
    button.interactable = true;
    view.AddAlphaGroup().interactable = false;
    Tap(view);
    EXPECT_EQ(clicks, 2) << "a group above that is not interactable disables it too";
    EXPECT_EQ(button.CurrentState(), Engine::Selectable::State::Disabled);
}

class ToggleTest : public WidgetTest {
public:
    Engine::ToggleGroup& group = MakeView("group").AddComponent<Engine::ToggleGroup>();
    Engine::Toggle& MakeToggle(const std::string& name, Engine::Vec2 at) {
        View& view = Box(name, at, {100, 100});
        View& mark = Box("Checkmark", {0, 0}, {50, 50}, &view);
        mark.GetComponent<Engine::Image>()->raycastTarget = false;
        auto& toggle = view.AddComponent<Engine::Toggle>();
        toggle.graphic = &mark;
        return toggle;
    }
    Engine::Toggle& easy = MakeToggle("toggleEasy", {-200, 0});
    Engine::Toggle& hard = MakeToggle("toggleHard", {200, 0});
    std::vector<std::string> changes;
    ToggleTest() {
        for (Engine::Toggle* t : {&easy, &hard}) {
            t->onValueChanged.Subscribe([this, t](bool on) { changes.push_back(t->view().name + (on ? ":on" : ":off")); });
        }
    }
};

TEST_F(ToggleTest, AClickFlipsItAndItsMarkShowsTheValue) {
    Tap(easy.view());
    EXPECT_TRUE(easy.isOn());
    EXPECT_TRUE(easy.graphic->activeSelf());
    Tap(easy.view());
    EXPECT_FALSE(easy.isOn());
    EXPECT_FALSE(easy.graphic->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"toggleEasy:on", "toggleEasy:off"}));
}

TEST_F(ToggleTest, InAGroupOneIsOnAtATime) {
    easy.SetGroup(&group);
    hard.SetGroup(&group);
    Tap(easy.view());
    Tap(hard.view());
    EXPECT_FALSE(easy.isOn());
    EXPECT_TRUE(hard.isOn());
    EXPECT_EQ(group.ActiveToggle(), &hard);
    Tap(hard.view());
    EXPECT_TRUE(hard.isOn()) << "the one that is on stays on";
    group.allowSwitchOff = true;
    Tap(hard.view());
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"toggleEasy:on", "toggleEasy:off", "toggleHard:on", "toggleHard:off"}));
}

TEST_F(ToggleTest, JoiningAGroupWhileOnTurnsTheOthersOff) {
    easy.SetIsOnWithoutNotify(true);
    hard.SetIsOnWithoutNotify(true);
    easy.SetGroup(&group);
    hard.SetGroup(&group);
    EXPECT_FALSE(easy.isOn());
    EXPECT_TRUE(hard.isOn());
}

class DropdownTest : public WidgetTest {
public:
    View& view = Box("dropdownLevel", {0, 200}, {400, 60});
    View& caption = Box("Label", {0, 0}, {360, 60}, &view);
    Engine::Dropdown& dropdown = view.AddComponent<Engine::Dropdown>();
    std::vector<int> changes;
    DropdownTest() {
        caption.GetComponent<Engine::Image>()->SetEnabled(false);
        auto& text = caption.AddComponent<Engine::Text>();
        text.raycastTarget = false;
        dropdown.captionText = &text;
        dropdown.options = {"Fácil", "Médio", "Difícil"};
        dropdown.onValueChanged.Subscribe([this](int v) { changes.push_back(v); });
        Frame();
    }
    View* Item(int index) { return runtime.Find("Item " + std::to_string(index)); }
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
    EXPECT_EQ(dropdown.captionText->text, "Fácil");
    Tap(view);
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_NE(runtime.Find("DropdownList"), nullptr);
    ASSERT_NE(Item(2), nullptr);
    Tap(*Item(2));
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.captionText->text, "Difícil");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown.IsExpanded());
    Frame();
    EXPECT_EQ(runtime.Find("DropdownList"), nullptr) << "the list is gone at the end of the frame";
}

TEST_F(DropdownTest, TappingOutsideClosesWithoutChoosing) {
    Box("behind", {0, -300}, {300, 100}).AddComponent<Engine::Button>();
    Tap(view);
    Tap({0, -300});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, NearTheBottomTheListOpensUpwards) {
    view.anchoredPosition = {0, -480};
    Tap(view);
    View* list = runtime.Find("DropdownList");
    ASSERT_NE(list, nullptr);
    EXPECT_GE(CentreOf(*list).y, -480 + 30) << "above the dropdown";
    EXPECT_GE(CentreOf(*list).y - list->RectSize().y * 0.5f, -540) << "inside the canvas";
    Tap(*Item(0));
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_FALSE(dropdown.IsExpanded());
}

TEST_F(DropdownTest, ValuesAreClampedToTheOptions) {
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 2);
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

} // namespace
} // namespace EngineTesting

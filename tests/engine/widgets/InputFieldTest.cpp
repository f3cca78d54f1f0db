#include "engine/widgets/InputField.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/widgets/FocusOrder.h"
#include "engine/widgets/WidgetFixture.h"

namespace EngineTesting {
namespace {

using Engine::InputField;

class InputFieldTest : public WidgetTest {
public:
    InputField& field = Field("inputFieldName", {0, 0});
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    InputFieldTest() {
        field.onValueChanged.Subscribe([this](const std::string& v) { changes.push_back(v); });
        field.onEndEdit.Subscribe([this](const std::string& v) { ends.push_back(v); });
        Frame();
    }
    // The lists go before the runtime, whose teardown ends the editing (and raises onEndEdit).
    ~InputFieldTest() override {
        field.onValueChanged.Clear();
        field.onEndEdit.Clear();
    }
    const std::string& Shown() const { return field.textComponent->text; }
};

using Step = std::function<void(InputFieldTest&)>;
Step TypeText(std::string text) {
    return [text](InputFieldTest& t) { t.Type(text), t.Frame(); };
}
Step Press(Engine::Key key) {
    return [key](InputFieldTest& t) { t.PressKey(key), t.Frame(); };
}
Step ComposeText(std::string text) {
    return [text](InputFieldTest& t) { t.Compose(text, 1), t.Frame(); };
}

TEST_F(InputFieldTest, EditingWorksOnWholeCharacters) {
    struct Case {
        const char* what;
        int limit;
        std::vector<Step> steps;
        std::string text;
        std::size_t caret;  // bytes
    };
    const Case cases[] = {
        {"typed accents are kept", 0, {TypeText("ç"), TypeText("ã"), TypeText("é")}, "çãé", 6},
        {"Backspace removes a whole two-byte character", 0, {TypeText("açé"), Press(Engine::Key::Backspace)}, "aç", 3},
        {"Left steps over a whole character", 0,
         {TypeText("ãb"), Press(Engine::Key::Left), Press(Engine::Key::Left), TypeText("x")}, "xãb", 1},
        {"Delete removes the character after the caret", 0,
         {TypeText("éa"), Press(Engine::Key::Home), Press(Engine::Key::Delete)}, "a", 0},
        {"Home and End move to the ends", 0,
         {TypeText("ab"), Press(Engine::Key::Home), TypeText("ç"), Press(Engine::Key::End), TypeText("!")}, "çab!", 5},
        {"Backspace at the start and Delete at the end do nothing", 0,
         {TypeText("ab"), Press(Engine::Key::Delete), Press(Engine::Key::Home), Press(Engine::Key::Backspace)}, "ab", 0},
        {"the limit counts characters, not bytes", 3, {TypeText("çã"), TypeText("éé")}, "çãé", 6},
        {"a full field takes nothing more", 2, {TypeText("ab"), Press(Engine::Key::Home), TypeText("c")}, "ab", 0},
        {"line breaks and tabs are not typed into a single line", 0, {TypeText("a\tb\nc")}, "abc", 3},
        {"an IME composition is not the value until committed", 0, {TypeText("a"), ComposeText("ã")}, "a", 1},
        {"a committed composition lands at the caret", 0,
         {TypeText("ab"), Press(Engine::Key::Left), ComposeText("é"), TypeText("é")}, "aéb", 3},
        {"Backspace during a composition belongs to the IME", 0,
         {TypeText("ab"), ComposeText("ã"), Press(Engine::Key::Backspace)}, "ab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.characterLimit = c.limit;
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        Frame();
        for (const Step& step : c.steps) step(*this);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.caretPosition(), c.caret);
        field.DeactivateInputField();
    }
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretWithoutChangingTheValue) {
    field.ActivateInputField();
    Type("ab");
    Frame();
    PressKey(Engine::Key::Left);
    Compose("ç", 1);
    Frame();
    EXPECT_EQ(Shown(), "açb");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));
    Type("ç");
    Frame();
    EXPECT_EQ(Shown(), "açb");
    EXPECT_EQ(field.text(), "açb");
    EXPECT_EQ(field.compositionString(), "");
}

TEST_F(InputFieldTest, TextOnlyArrivesWhileFocused) {
    Type("lost");  // SDL drops text events while no field asked for text input
    Frame();
    EXPECT_EQ(field.text(), "");
    Tap(field.view());
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    Type("ok");
    Frame();
    EXPECT_EQ(field.text(), "ok");
}

TEST_F(InputFieldTest, EnterAndClickingElsewhereEndTheEditing) {
    Tap(field.view());
    Type("ana");
    PressKey(Engine::Key::Enter);
    Type("x");  // after Enter in the same frame: no longer ours
    Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(field.text(), "ana");
    EXPECT_EQ(ends, (std::vector<std::string>{"ana"}));
    Tap(field.view());
    Tap({0, 400});  // empty canvas
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(field.placeholder->activeSelf());
    field.ActivateInputField();
    Compose("é", 1);
    Frame();
    EXPECT_FALSE(field.placeholder->activeSelf()) << "a composition hides it too";
    Compose("", 0);
    Frame();
    EXPECT_TRUE(field.placeholder->activeSelf());
}

TEST_F(InputFieldTest, PasswordsAreMaskedCharacterByCharacter) {
    field.contentType = InputField::ContentType::Password;
    field.ActivateInputField();
    Type("sé1");
    Frame(2);
    EXPECT_TRUE(field.textComponent->passwordMask);
    const auto layout = field.textComponent->Layout();
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines[0].text, "***");
    EXPECT_EQ(field.text(), "sé1");
}

TEST_F(InputFieldTest, ANotEditableFieldTakesFocusButKeepsItsText) {
    field.SetTextWithoutNotify("fixo");
    field.readOnly = true;
    Tap(field.view());
    EXPECT_TRUE(field.isFocused());
    Type("x");
    PressKey(Engine::Key::Backspace);
    PressKey(Engine::Key::Home);
    Frame();
    EXPECT_EQ(field.text(), "fixo");
    EXPECT_EQ(field.caretPosition(), 0u) << "the caret still moves";
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, AFieldThatIsNotUsableRefusesTheFocus) {
    field.interactable = false;
    Tap(field.view());
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(presenter.events().selected(), nullptr);
}

TEST_F(InputFieldTest, ClickingPlacesTheCaretNearestThePoint) {
    field.SetTextWithoutNotify("abcdef");
    Tap(field.view());
    EXPECT_EQ(field.caretPosition(), 6u) << "focusing puts the caret at the end";
    // The text starts 20 units in from the field's left edge (x = -250).
    const auto layout = field.textComponent->Layout();
    const float afterB = layout->CaretAt(2).top.x;
    Tap({-230 + afterB + 1, 0});
    EXPECT_EQ(field.caretPosition(), 2u);
}

TEST_F(InputFieldTest, ALongValueScrollsToKeepTheCaretInTheBox) {
    field.ActivateInputField();
    Type(std::string(60, 'w'));
    Frame(2);
    const float base = 0;
    EXPECT_LT(field.textComponent->view().anchoredPosition.x, base) << "the text moved left";
    PressKey(Engine::Key::Home);
    Frame(2);
    EXPECT_EQ(field.textComponent->view().anchoredPosition.x, base);
}

class FocusOrderTest : public WidgetTest {
public:
    InputField& nickname = Field("nickname", {0, 200});
    InputField& email = Field("email", {0, 100});
    InputField& password = Field("password", {0, 0});
    Engine::FocusOrder& order = MakeView("form").AddComponent<Engine::FocusOrder>();

    FocusOrderTest() { order.fields = {&nickname, &email, &password}; }
    std::string Focused() const {
        for (const InputField* f : {&nickname, &email, &password}) {
            if (f->isFocused()) return f->view().name;
        }
        return "none";
    }
};

TEST_F(FocusOrderTest, TabGoesRoundForwardAndShiftTabBackward) {
    struct Case {
        std::optional<Engine::Key> shift;  // held around the Tab
        const char* expected;
    };
    const Case cases[] = {{std::nullopt, "email"},
                          {std::nullopt, "password"},
                          {std::nullopt, "nickname"},
                          {Engine::Key::LeftShift, "password"},
                          {Engine::Key::RightShift, "email"}};
    nickname.ActivateInputField();
    for (const Case& c : cases) {
        if (c.shift) Engine::SdlPresenter::PostKey(*c.shift, true);
        PressKey(Engine::Key::Tab, {.shift = c.shift.has_value()});
        Frame();
        if (c.shift) {
            Engine::SdlPresenter::PostKey(*c.shift, false);
            Frame();
        }
        EXPECT_EQ(Focused(), c.expected);
    }
}

TEST_F(FocusOrderTest, FieldsThatCannotTakeTheFocusAreSkipped) {
    email.view().SetActive(false);
    nickname.ActivateInputField();
    PressKey(Engine::Key::Tab);
    Frame();
    EXPECT_EQ(Focused(), "password");
    email.view().SetActive(true);
    email.interactable = false;
    PressKey(Engine::Key::Tab);
    Frame();
    EXPECT_EQ(Focused(), "nickname");
}

TEST_F(FocusOrderTest, TabDoesNothingWhenNoFieldOfTheOrderHasTheFocus) {
    PressKey(Engine::Key::Tab);
    Frame();
    EXPECT_EQ(Focused(), "none");
}

// Without a list the order is the fields under the form's view, as rows come and go.
class FormFocusOrderTest : public WidgetTest {
public:
    Engine::View& form = MakeView("playersContainer");
    Engine::FocusOrder& order = form.AddComponent<Engine::FocusOrder>();
    std::vector<InputField*> rows;

    FormFocusOrderTest() {
        for (const char* name : {"first", "second", "third"}) rows.push_back(&Row(name));
        order.tabStartsFocus = true;
        Frame();
    }
    InputField& Row(const char* name) {
        InputField& field = Field(name, {0, 200 - 100 * static_cast<float>(rows.size())});
        field.view().SetParent(form);
        return field;
    }
    std::string Focused() {
        const Engine::View* selected = presenter.events().selected();
        return selected != nullptr ? selected->name : "none";
    }
    void Tab(bool backwards = false) {
        if (backwards) Engine::SdlPresenter::PostKey(Engine::Key::LeftShift, true);
        PressKey(Engine::Key::Tab, {.shift = backwards});
        Frame();
        if (backwards) Engine::SdlPresenter::PostKey(Engine::Key::LeftShift, false);
        Frame();
    }
};

TEST_F(FormFocusOrderTest, ATabWithNoFocusStartsAtAnEndAndTheOrderFollowsTheRows) {
    Tab(true);
    EXPECT_EQ(Focused(), "third");
    rows[2]->DeactivateInputField();
    Tab();
    EXPECT_EQ(Focused(), "first");
    // A row removed this frame is skipped at once; a row added later joins the order.
    Engine::Destroy(rows[1]->view());
    Tab();
    EXPECT_EQ(Focused(), "third");
    rows.push_back(&Row("fourth"));
    Tab();
    EXPECT_EQ(Focused(), "fourth");
    Tab();
    EXPECT_EQ(Focused(), "first");
}

TEST_F(FormFocusOrderTest, ATabDoesNotTakeTheFocusFromAnotherForm) {
    InputField& elsewhere = Field("chat", {0, -300});
    Frame();
    elsewhere.ActivateInputField();
    Tab();
    EXPECT_EQ(Focused(), "chat");
}

} // namespace
} // namespace EngineTesting

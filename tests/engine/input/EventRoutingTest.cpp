#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/PresentationFixture.h"
#include "engine/tween/Tweens.h"
#include "platform/core/Log.h"

namespace EngineTesting {
namespace {

using Engine::PointerEventData;
using Engine::Vec2;
using Engine::View;

// Writes "<view>:<event>" for every pointer and focus event it receives.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::ISelectHandler,
                        public Engine::IDeselectHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    bool throwOnClick = false;
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override {
        Note("Click");
        if (throwOnClick) throw std::runtime_error("click failed");
    }
    void OnSelect() override { Note("Select"); }
    void OnDeselect() override { Note("Deselect"); }

private:
    void Note(const char* what) { log_.push_back(view().name + ":" + what); }
    std::vector<std::string>& log_;
};

class DragRecorder : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IScrollHandler {
public:
    explicit DragRecorder(std::vector<std::string>& log) : log_(log) {}
    Vec2 moved;
    Vec2 scrolled;
    void OnBeginDrag(const PointerEventData&) override { log_.push_back("BeginDrag"); }
    void OnDrag(const PointerEventData& e) override {
        log_.push_back("Drag");
        moved += e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { log_.push_back("EndDrag"); }
    void OnScroll(const PointerEventData& e) override { scrolled += e.scrollDelta; }

private:
    std::vector<std::string>& log_;
};

// Starts a one-second move of its view when clicked.
class Mover : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { Engine::Tweens::LocalMoveX(view(), 500, 1); }
};

class EventRoutingTest : public PresentationTest {
public:
    View& area = Box("area", {0, 0}, {800, 600});
    View& left = Box("left", {-200, 0}, {200, 200}, &area);
    View& right = Box("right", {200, 0}, {200, 200}, &area);
    PointerRecorder& leftRecorder = left.AddComponent<PointerRecorder>(log);
    PointerRecorder& rightRecorder = right.AddComponent<PointerRecorder>(log);

    void Press(Vec2 p) { PushMouse(SDL_MOUSEBUTTONDOWN, p); }
    void Release(Vec2 p) { PushMouse(SDL_MOUSEBUTTONUP, p); }
    void MoveTo(Vec2 p) { PushMouse(SDL_MOUSEMOTION, p); }
};

TEST_F(EventRoutingTest, ATapEntersPressesReleasesAndClicksInThatOrder) {
    Tap(left);
    EXPECT_EQ(Take(), (std::vector<std::string>{"left:Enter", "left:Select", "left:Down", "left:Up", "left:Click"}));
}

TEST_F(EventRoutingTest, ReleasingOverAnotherViewIsNoClick) {
    Press({-200, 0});
    MoveTo({200, 0});
    Release({200, 0});
    Frame();
    const auto events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "left:Click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "right:Click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "left:Up"), 1) << "the pressed view hears the release";
    EXPECT_EQ(std::count(events.begin(), events.end(), "right:Enter"), 1);
}

TEST_F(EventRoutingTest, ADragTakenByAnAncestorCancelsTheClickAndCarriesTheMovement) {
    auto& drag = area.AddComponent<DragRecorder>(log);
    Press({-200, 0});
    MoveTo({-200, 3});  // under the threshold: still a press
    MoveTo({-200, 60});
    MoveTo({-200, 150});
    Release({-200, 150});
    Frame();
    const auto events = Take();
    const std::vector<std::string> expected{"left:Enter", "left:Select", "left:Down", "left:Up",
                                            "BeginDrag",  "Drag",        "left:Exit", "Drag", "EndDrag"};
    EXPECT_EQ(events, expected);
    EXPECT_NEAR(drag.moved.y, 150, 1.0) << "every unit the pointer moved reaches the drag handler";
    EXPECT_NEAR(drag.moved.x, 0, 1.0);
}

TEST_F(EventRoutingTest, AMovementUnderTheThresholdIsStillAClick) {
    area.AddComponent<DragRecorder>(log);
    Press({-200, 0});
    MoveTo({-200, 4});  // 4 canvas units are under 3 pixels at 1280×720
    Release({-200, 4});
    Frame();
    const auto events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "left:Click"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "BeginDrag"), 0);
}

TEST_F(EventRoutingTest, HoveringEntersAndLeaves) {
    MoveTo({-200, 0});
    Frame();
    MoveTo({200, 0});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"left:Enter", "left:Exit", "right:Enter"}));
}

TEST_F(EventRoutingTest, PressingOutsideMovesTheFocusAway) {
    Tap(left);
    Take();
    Tap({0, 250});  // on the area, which holds no focus
    EXPECT_EQ(Take(), (std::vector<std::string>{"left:Exit", "left:Deselect"}));
    EXPECT_EQ(presenter.events().selected(), nullptr);
}

TEST_F(EventRoutingTest, AThrowingHandlerIsLoggedAndTheNextTapStillWorks) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&lines](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    leftRecorder.throwOnClick = true;
    Tap(left);
    Platform::Log::SetSink({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("!!! ERRO !!!"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("click failed"), std::string::npos);
    Take();
    Tap(right);
    const auto events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "right:Click"), 1);
}

TEST_F(EventRoutingTest, ATweenStartedByAHandlerBelongsToItsComponent) {
    View& box = Box("box", {0, -250}, {100, 100});
    auto& mover = box.AddComponent<Mover>();
    Tap(box);
    runner.RunSeconds(0.25);
    EXPECT_GT(box.LocalPosition().x, 0) << "the tween runs";
    runtime.Destroy(mover);
    Frame();  // the component goes at the end of this frame
    const float partWay = box.LocalPosition().x;
    EXPECT_LT(partWay, 500);
    runner.RunSeconds(1);
    EXPECT_EQ(box.LocalPosition().x, partWay) << "it ended with the component that made it";
}

TEST_F(EventRoutingTest, TheWheelGoesToTheNearestScrollHandler) {
    auto& drag = area.AddComponent<DragRecorder>(log);
    MoveTo({-200, 0});
    Wheel(2);
    Frame();
    EXPECT_EQ(drag.scrolled.y, 2);
}

TEST_F(EventRoutingTest, KeysReportWentDownOnlyInTheirFrame) {
    PressKey(Engine::Key::Tab);
    Frame();
    // The fixture pushes down and up together: down and up in one frame, held afterwards no more.
    EXPECT_TRUE(presenter.events().input().GetKeyDown(Engine::Key::Tab));
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::Key::Tab));
    Frame();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::Key::Tab));
    EXPECT_FALSE(Engine::Input::GetKey(Engine::Key::Tab));
}

// The window system's key codes arrive by the engine's names, Ctrl with them; keys without a name
// reach nobody.
TEST_F(EventRoutingTest, SdlKeyCodesArriveByTheirEngineNames) {
    struct Case {
        SDL_Keycode sdl;
        Uint16 modifiers;
        std::optional<Engine::Key> key;
        bool control;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, Engine::Key::Enter, false},        {SDLK_KP_ENTER, KMOD_NONE, Engine::Key::KeypadEnter, false},
        {SDLK_TAB, KMOD_LSHIFT, Engine::Key::Tab, false},           {SDLK_ESCAPE, KMOD_NONE, Engine::Key::Escape, false},
        {SDLK_BACKSPACE, KMOD_NONE, Engine::Key::Backspace, false}, {SDLK_DELETE, KMOD_NONE, Engine::Key::Delete, false},
        {SDLK_LEFT, KMOD_NONE, Engine::Key::Left, false},           {SDLK_DOWN, KMOD_NONE, Engine::Key::Down, false},
        {SDLK_HOME, KMOD_NONE, Engine::Key::Home, false},           {SDLK_END, KMOD_NONE, Engine::Key::End, false},
        {SDLK_RSHIFT, KMOD_NONE, Engine::Key::RightShift, false},   {SDLK_a, KMOD_NONE, Engine::Key::A, false},
        {SDLK_v, KMOD_RCTRL, Engine::Key::V, true},                 {SDLK_z, KMOD_LCTRL, Engine::Key::Z, true},
        {SDLK_F13, KMOD_NONE, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.sdl;
        event.key.keysym.mod = c.modifiers;
        SDL_PushEvent(&event);
        Frame();
        const auto& events = presenter.events().input().keyboardEvents();
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        if (!c.key) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].key, *c.key);
        EXPECT_EQ(events[0].modifiers.control, c.control);
        EXPECT_EQ(events[0].modifiers.shift, (c.modifiers & KMOD_SHIFT) != 0);
        EXPECT_TRUE(Engine::Input::GetKeyDown(*c.key));
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
        Frame();
        EXPECT_TRUE(Engine::Input::GetKeyUp(*c.key));
        EXPECT_FALSE(Engine::Input::GetKey(*c.key));
    }
}

} // namespace
} // namespace EngineTesting

#include "engine/automation/InputCommands.h"

#include <SDL.h>

#include <cstring>
#include <map>

#include "engine/automation/CommandSupport.h"
#include "engine/automation/ViewInspector.h"
#include "engine/core/Runtime.h"
#include "engine/input/Raycaster.h"
#include "engine/render/SdlPresenter.h"
#include "engine/widgets/InputField.h"

namespace Engine::Automation {
namespace {

Answer Usage(const std::string& form) { return Answer::Fail("usage: " + form); }

void PushMouse(Uint32 type, Vec2 pixel) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(pixel.x);
    const int y = static_cast<int>(pixel.y);
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void PushText(const std::string& character) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, character.c_str(), sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

// Whether a tap at `point` reaches `view`: the topmost catching view there is the view, one
// inside it, or one around it (a label that does not catch the pointer, inside its button).
std::optional<std::string> WhyNotReached(DriverContext& context, const View& view, Vec2 point) {
    const View* top = Raycaster::Raycast(context.runtime, point).Top();
    if (top == nullptr) return Describe(view) + " does not catch the pointer (nothing does at its centre)";
    if (top->IsChildOf(view) || view.IsChildOf(*top)) return std::nullopt;
    return Describe(view) + " is covered by " + Describe(*top);
}

// Where the pointer must go to act on the view the selector names: the centre of the view, if
// a person could see it there and nothing covers it.
struct Aim {
    View* view = nullptr;             // set, with pixel, when the view can be reached
    std::optional<Vec2> pixel = {};
    std::string why = {};             // otherwise why not
    std::optional<Answer> refusal = {}; // a malformed selector
};

Aim AimAt(DriverContext& context, const std::string& selector) {
    const Lookup found = Find(context, selector);
    if (found.refusal) return {.refusal = found.refusal};
    if (found.view == nullptr) return {.why = found.why};
    View& view = *found.view;
    if (auto hidden = HiddenReason(context, view)) return {.why = *hidden};
    const Vec2 centre = ViewInspector::RectOnCanvas(view).Centre();
    if (auto blocked = WhyNotReached(context, view, centre)) return {.why = *blocked};
    return {.view = &view, .pixel = context.presenter.mapping().ToPixels(centre)};
}

// A pointer gesture on a view, tried each frame until the view can be reached or the time is
// up; then played out frame by frame, answering after the frame that delivered its last event.
class Gesture : public Command {
public:
    Gesture(std::string selector, double within) : selector_(std::move(selector)), within_(within) {}

    std::optional<Answer> Step(DriverContext& context) final {
        if (start_) return Play(context, *start_, stage_++);
        if (!deadline_) deadline_ = Now(context) + within_ - 1e-6;
        Aim aim = AimAt(context, selector_);
        if (aim.refusal) return aim.refusal;
        if (!aim.pixel) {
            if (Now(context) >= *deadline_) return Answer::Fail(aim.why);
            return std::nullopt;
        }
        start_ = aim.pixel;
        return Play(context, *start_, stage_++);
    }

protected:
    // Pushes the events of one stage (0, 1, …) of the gesture; an answer once it is over.
    virtual std::optional<Answer> Play(DriverContext& context, Vec2 pixel, int stage) = 0;

private:
    std::string selector_;
    double within_;
    std::optional<double> deadline_;
    std::optional<Vec2> start_;
    int stage_ = 0;
};

class Tap : public Gesture {
public:
    using Gesture::Gesture;

protected:
    std::optional<Answer> Play(DriverContext&, Vec2 pixel, int stage) override {
        if (stage > 0) return Answer::Ok();
        PushMouse(SDL_MOUSEMOTION, pixel);
        PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        PushMouse(SDL_MOUSEBUTTONUP, pixel);
        return std::nullopt;
    }
};

// Press at the view's centre, move by (dx, dy) canvas units over a few frames, hold still a
// moment (so a scroll list does not glide on by itself), release.
class Drag : public Gesture {
public:
    static constexpr int kMoveFrames = 10;
    static constexpr int kHoldFrames = 30;

    Drag(std::string selector, Vec2 by) : Gesture(std::move(selector), 0), by_(by) {}

protected:
    std::optional<Answer> Play(DriverContext& context, Vec2 pixel, int stage) override {
        const float scale = context.presenter.mapping().scale;
        const Vec2 byPixels{by_.x * scale, -by_.y * scale};  // canvas y is up, pixels y down
        if (stage == 0) {
            PushMouse(SDL_MOUSEMOTION, pixel);
            PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        } else if (stage <= kMoveFrames) {
            PushMouse(SDL_MOUSEMOTION, pixel + byPixels * (static_cast<float>(stage) / kMoveFrames));
        } else if (stage <= kMoveFrames + kHoldFrames) {
            // holding still
        } else if (stage == kMoveFrames + kHoldFrames + 1) {
            PushMouse(SDL_MOUSEBUTTONUP, pixel + byPixels);
        } else {
            return Answer::Ok();
        }
        return std::nullopt;
    }

private:
    Vec2 by_;
};

// Wheel steps over the view (positive: away from the user, which scrolls a list up).
class Wheel : public Gesture {
public:
    Wheel(std::string selector, int steps) : Gesture(std::move(selector), 0), steps_(steps) {}

protected:
    std::optional<Answer> Play(DriverContext&, Vec2 pixel, int stage) override {
        if (stage > 0) return Answer::Ok();
        PushMouse(SDL_MOUSEMOTION, pixel);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = steps_;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
        return std::nullopt;
    }

private:
    int steps_;
};

// Splits UTF-8 text into its characters (a malformed byte stands alone).
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > text.size()) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

class Type : public Command {
public:
    Type(std::string selector, std::string text) : selector_(std::move(selector)), characters_(Characters(text)) {}

    std::optional<Answer> Step(DriverContext& context) override {
        if (!started_) {
            started_ = true;
            if (auto refusal = Focus(context)) return refusal;
        }
        if (next_ < characters_.size()) {
            PushText(characters_[next_++]);  // one character a frame: each raises its own change
            return std::nullopt;
        }
        return Answer::Ok();
    }

private:
    // A person types only into a field they can reach, as a tap would: seen and not covered.
    std::optional<Answer> Focus(DriverContext& context) {
        const Aim aim = AimAt(context, selector_);
        if (aim.refusal) return aim.refusal;
        if (aim.view == nullptr) return Answer::Fail(aim.why);
        View* view = aim.view;
        auto* field = view->GetComponent<InputField>();
        if (field == nullptr) return Answer::Fail(Describe(*view) + " is not an input field");
        if (!field->IsInteractable()) return Answer::Fail(Describe(*view) + " is not interactable");
        if (field->readOnly) return Answer::Fail(Describe(*view) + " is not editable");
        field->ActivateInputField();
        return std::nullopt;
    }

    std::string selector_;
    std::vector<std::string> characters_;
    std::size_t next_ = 0;
    bool started_ = false;
};

struct KeyStroke {
    Key key;
    bool shift;
};

const std::map<std::string, KeyStroke, std::less<>>& KeyNames() {
    static const std::map<std::string, KeyStroke, std::less<>> names{
        {"Return", {Key::Enter, false}}, {"KeypadEnter", {Key::KeypadEnter, false}}, {"Tab", {Key::Tab, false}},
        {"Shift+Tab", {Key::Tab, true}}, {"Backspace", {Key::Backspace, false}},     {"Escape", {Key::Escape, false}},
    };
    return names;
}

// Down in one frame, up in the next, so that a held Shift is seen together with its key.
class KeyPress : public Command {
public:
    explicit KeyPress(KeyStroke stroke) : stroke_(stroke) {}
    std::optional<Answer> Step(DriverContext&) override {
        const KeyModifiers modifiers{.shift = stroke_.shift};
        switch (stage_++) {
        case 0:
            if (stroke_.shift) SdlPresenter::PostKey(Key::LeftShift, true, modifiers);
            SdlPresenter::PostKey(stroke_.key, true, modifiers);
            return std::nullopt;
        case 1:
            SdlPresenter::PostKey(stroke_.key, false, modifiers);
            if (stroke_.shift) SdlPresenter::PostKey(Key::LeftShift, false);
            return std::nullopt;
        default: return Answer::Ok();
        }
    }

private:
    KeyStroke stroke_;
    int stage_ = 0;
};

} // namespace

Made MakeTap(const std::vector<std::string>& words) {
    if (words.size() < 2) return Usage("tap SELECTOR [within SECONDS]");
    auto within = ParseWithin(words, 2);
    if (auto* answer = std::get_if<Answer>(&within)) return *answer;
    return std::make_unique<Tap>(words[1], std::get<double>(within));
}

Made MakeDrag(const std::vector<std::string>& words) {
    const auto dx = words.size() == 4 ? ParseSigned(words[2]) : std::nullopt;
    const auto dy = words.size() == 4 ? ParseSigned(words[3]) : std::nullopt;
    if (!dx || !dy) return Usage("drag SELECTOR DX DY");
    return std::make_unique<Drag>(words[1], Vec2{static_cast<float>(*dx), static_cast<float>(*dy)});
}

Made MakeWheel(const std::vector<std::string>& words) {
    const auto steps = words.size() == 3 ? ParseSigned(words[2]) : std::nullopt;
    if (!steps || *steps != static_cast<int>(*steps)) return Usage("wheel SELECTOR STEPS");
    return std::make_unique<Wheel>(words[1], static_cast<int>(*steps));
}

Made MakeType(const std::vector<std::string>& words) {
    if (words.size() != 3) return Usage("type SELECTOR TEXT");
    return std::make_unique<Type>(words[1], words[2]);
}

Made MakeKey(const std::vector<std::string>& words) {
    if (words.size() != 2) return Usage("key NAME");
    const auto it = KeyNames().find(words[1]);
    if (it == KeyNames().end()) {
        return Answer::Fail("unknown key " + Quoted(words[1]) + " (Return, KeypadEnter, Tab, Shift+Tab, Backspace, Escape)");
    }
    return std::make_unique<KeyPress>(it->second);
}

} // namespace Engine::Automation

#include "engine/widgets/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/widgets/TextEditing.h"

namespace Engine {

void InputField::Awake() {
    Selectable::Awake();
    RefreshDisplay();
}

// Made on first use rather than in Awake: builders set textComponent after adding the field.
View* InputField::Caret() {
    Text* shown = textComponent.Get();
    if (shown == nullptr) return nullptr;
    if (caretView_ && caretView_->parent() == &shown->view()) return caretView_.Get();
    textBaseX_ = shown->view().anchoredPosition.x;
    View& caret = shown->view().CreateChild("Caret");
    caret.anchorMin = caret.anchorMax = caret.pivot = {0, 1};
    caret.AddComponent<Image>().raycastTarget = false;
    caret.SetActive(false);
    caretView_ = &caret;
    return &caret;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) value = std::string(TextEditing::FirstCodePoints(value, static_cast<std::size_t>(characterLimit)));
    if (value == text_) return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    if (characterLimit > 0) value = std::string(TextEditing::FirstCodePoints(value, static_cast<std::size_t>(characterLimit)));
    text_ = std::move(value);
    SetCaretPosition(caret_);
    RefreshDisplay();
}

void InputField::SetCaretPosition(std::size_t offset) {
    caret_ = offset >= text_.size() ? text_.size() : Utf8::CodePointStart(text_, offset);
    focusTime_ = runtime().time().unscaledTime;
}

void InputField::ActivateInputField() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&view());
    else OnSelect();
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::Current();
    if (events != nullptr && events->selected() == &view()) events->SetSelected(nullptr);
    else OnDeselect();
}

void InputField::OnSelect() {
    if (!IsInteractable() || !isActiveAndEnabled()) {
        if (EventSystem* events = EventSystem::Current(); events != nullptr && events->selected() == &view()) {
            events->SetSelected(nullptr);
        }
        return;
    }
    focused_ = true;
    composition_.clear();
    SetCaretPosition(text_.size());
    SDL_StartTextInput();
    RefreshDisplay();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    composition_.clear();
    SDL_StopTextInput();
    RefreshDisplay();
    if (View* caret = caretView_.Get()) caret->SetActive(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    Text* shown = textComponent.Get();
    if (!focused_ || shown == nullptr || !composition_.empty()) return;
    // The press point in the text's box: top-left origin, y down.
    const View& textView = shown->view();
    const auto inverse = Transform2D::FromAffine(textView.LocalToWorld()).Inverse();
    if (!inverse) return;
    const Vec2 local = inverse->Apply(event.position);
    const Vec2 min = textView.RectMin();
    const Vec2 inBox{local.x - min.x, min.y + textView.RectSize().y - local.y};
    SetCaretPosition(shown->Layout()->OffsetAt(inBox));
}

void InputField::Update() {
    const EventSystem* events = EventSystem::Current();
    if (!focused_ || events == nullptr) return;
    for (const KeyboardEvent& event : events->input().keyboardEvents()) {
        if (!focused_) break;  // Enter ended the editing: the rest is not ours
        ProcessEvent(event);
    }
}

void InputField::ProcessEvent(const KeyboardEvent& event) {
    switch (event.kind) {
    case KeyboardEvent::Kind::TextInput:
        if (readOnly) return;
        composition_.clear();
        Insert(TextEditing::Printable(event.text));
        RefreshDisplay();
        break;
    case KeyboardEvent::Kind::Composition:
        if (readOnly) return;
        composition_ = TextEditing::Printable(event.text);
        RefreshDisplay();
        break;
    case KeyboardEvent::Kind::KeyDown: ProcessKey(event); break;
    }
}

void InputField::ProcessKey(const KeyboardEvent& event) {
    // While the IME composes, editing keys belong to it.
    if (!composition_.empty()) return;
    const bool control = event.modifiers.control;
    switch (event.key) {
    case Key::Backspace:
        if (!readOnly && caret_ > 0) EraseRange(TextEditing::PreviousBoundary(text_, caret_), caret_);
        break;
    case Key::Delete:
        if (!readOnly && caret_ < text_.size()) EraseRange(caret_, TextEditing::NextBoundary(text_, caret_));
        break;
    case Key::Left: SetCaretPosition(TextEditing::PreviousBoundary(text_, caret_)); break;
    case Key::Right: SetCaretPosition(TextEditing::NextBoundary(text_, caret_)); break;
    case Key::Home: SetCaretPosition(0); break;
    case Key::End: SetCaretPosition(text_.size()); break;
    case Key::Enter:
    case Key::KeypadEnter:
    case Key::Escape: DeactivateInputField(); break;
    case Key::V:
        if (control && !readOnly && SDL_HasClipboardText()) {
            char* pasted = SDL_GetClipboardText();
            Insert(TextEditing::Printable(pasted != nullptr ? pasted : ""));
            SDL_free(pasted);
        }
        break;
    default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    if (characterLimit > 0) {
        const std::size_t used = TextEditing::CountCodePoints(text_);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        typed = TextEditing::FirstCodePoints(typed, used >= limit ? 0 : limit - used);
    }
    if (typed.empty()) return;
    text_.insert(caret_, typed);
    caret_ += typed.size();
    Changed();
}

void InputField::EraseRange(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    caret_ = from;
    Changed();
}

void InputField::Changed() {
    focusTime_ = runtime().time().unscaledTime;
    RefreshDisplay();
    onValueChanged.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (composition_.empty()) return text_;
    return text_.substr(0, caret_) + composition_ + text_.substr(caret_);
}

void InputField::RefreshDisplay() {
    const std::string shown = DisplayText();
    if (Text* label = textComponent.Get()) {
        label->text = shown;
        label->passwordMask = contentType == ContentType::Password;
    }
    if (Text* label = textComponent.Get()) {
        label->richText = false;
        label->wrap = false;
    }
    if (View* hint = placeholder.Get()) hint->SetActive(shown.empty());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* shown = textComponent.Get();
    View* caret = Caret();
    if (shown == nullptr || caret == nullptr) return;
    const auto layout = shown->Layout();
    const TextCaret at = layout->CaretAt(caret_ + composition_.size());
    // Scroll the text sideways so the caret stays inside the box.
    const float boxWidth = shown->view().RectSize().x;
    if (layout->preferredSize.x <= boxWidth) scroll_ = 0;
    else if (at.top.x - scroll_ > boxWidth - caretWidth) scroll_ = at.top.x - boxWidth + caretWidth;
    else if (at.top.x - scroll_ < 0) scroll_ = at.top.x;
    shown->view().anchoredPosition.x = textBaseX_ - scroll_;

    const double sinceFocus = runtime().time().unscaledTime - focusTime_;
    const bool blinkOn = caretBlinkRate <= 0 || std::fmod(sinceFocus * caretBlinkRate, 1.0) < 0.5;
    caret->SetActive(focused_ && blinkOn);
    caret->anchoredPosition = {at.top.x, -at.top.y};
    caret->sizeDelta = {caretWidth, at.height};
    caret->color = caretColor;
    if (focused_) {
        const EventSystem* events = EventSystem::Current();
        if (events == nullptr) return;
        // Where the IME shows its candidates: just below the caret, in window points.
        const Vec2 point = events->input().mapping().ToPixels(
            Transform2D::FromAffine(caret->LocalToWorld()).Apply({0, -at.height}));
        SDL_Rect rect{static_cast<int>(point.x), static_cast<int>(point.y), 1, 1};
        SDL_SetTextInputRect(&rect);
    }
}

} // namespace Engine

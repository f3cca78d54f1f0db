#pragma once
// A single-line text field. Focus comes from a click, from ActivateInputField or from a
// FocusOrder (Tab). While focused it takes the frame's keyboard events in order: committed text
// (typed or from an IME), the IME's composition (shown at the caret, not yet part of the text),
// Backspace, Delete, Left, Right, Home, End, Ctrl+V; Enter ends the editing. A field that is not
// editable (readOnly) still takes focus and moves its caret but never changes its text.
//
// Children it uses: `textComponent` (the Text that shows the value, best inside a RectMask view
// so long values are clipped; the field scrolls it to keep the caret in sight) and `placeholder`
// (shown while the value and the composition are empty). It makes its caret itself.

#include <string>

#include "engine/input/InputState.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Selectable.h"
#include "platform/core/Event.h"

namespace Engine {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, Password };

    Weak<Text> textComponent;
    Weak<View> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (code points); 0 is no limit
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 3;
    Color caretColor = Color::White();

    Platform::Event<const std::string&> onValueChanged;
    Platform::Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the value (cut to the character limit) and raises onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    // Byte offset of the caret in text(), always at a character boundary.
    std::size_t caretPosition() const { return caret_; }
    void SetCaretPosition(std::size_t offset);
    const std::string& compositionString() const { return composition_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Applies one keyboard event as if it had arrived this frame (Update does this for every
    // event while focused).
    void ProcessEvent(const KeyboardEvent& event);

    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Insert(std::string_view typed);
    void EraseRange(std::size_t from, std::size_t to);
    void Changed();
    void ProcessKey(const KeyboardEvent& event);
    void RefreshDisplay();
    void PlaceCaret();
    View* Caret();
    std::string DisplayText() const;

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
    float scroll_ = 0;
    float textBaseX_ = 0;
    Weak<View> caretView_;
};

} // namespace Engine

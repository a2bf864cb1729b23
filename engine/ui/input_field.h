#pragma once
// InputField: a one-line text box. Pressing it gives it the keyboard focus; while focused it takes
// the frame's typed text (Input::inputString: characters, '\b' erases the last character, '\n' ends
// the edit) and Escape ends the edit too. Pressing anywhere else takes the focus away.
//
// The text is UTF-8. characterLimit counts UTF-16 units (a character outside the Basic Multilingual
// Plane, most emoji, takes two), 0 for none; a character that would pass it is dropped whole, and a
// longer text set by code is cut to it. Text that is not valid UTF-8 is refused
// whole. The text component shows the text (or '*' per character for a password); the placeholder is
// shown while the text is empty.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    bool readOnly = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    // When the edit ends (Return, Escape, or the focus moving away), with the final text.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // False (text unchanged, logged) for text that is not UTF-8; otherwise filtered by the content
    // type, cut to the limit, and onValueChanged notified when it changed.
    bool SetText(std::string value);
    bool SetTextWithoutNotify(std::string value);
    // Characters as the player sees them (UTF-16 units, as name-length rules count them).
    int utf16Length() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected() override;

private:
    bool Assign(std::string value, bool notify);
    bool Accepts(std::string_view character, const std::string& before) const;
    void EndEdit();
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine

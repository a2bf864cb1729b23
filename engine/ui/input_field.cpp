/*
 * Edits a single line of text under the keyboard focus. Text set by code and text typed by the
 * player both end in Assign, which filters it, refreshes the label and reports changes. The
 * focused_ flag is kept beside the event system's selection, and the two are brought into line by
 * the activate, deactivate, select and deselect methods.
 */
#include "engine/ui/input_field.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"

namespace engine {

namespace {
bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool IsAsciiLetter(std::string_view c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
// The next code point of a valid string.
std::string_view NextChar(std::string_view s, size_t i) {
    // Bytes of the form 10xxxxxx continue a code point, so a two-byte letter comes back whole. The
    // index must be inside the string and at the start of a character.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return s.substr(i, n);
}
}  // namespace

// The rules depend on what has been accepted so far, not on the raw input: as a DecimalNumber,
// "1-2.5.3" becomes "12.53".
bool InputField::Accepts(std::string_view c, const std::string& before) const {
    switch (contentType) {
        case InputContentType::Standard:
        case InputContentType::Password:
            return true;
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == "-" && before.empty());
        case InputContentType::DecimalNumber:
            return IsDigit(c) || (c == "-" && before.empty()) ||
                   (c == "." && before.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    return true;
}

bool InputField::Assign(std::string value, bool notify) {
    if (!utf8::Valid(value)) {
        Debug::LogOnce("InputField.utf8." + gameObject()->name, LogLevel::Warning,
                       "InputField '" + gameObject()->name + "': refused text that is not UTF-8");
        return false;
    }
    std::string filtered;
    int units = 0;
    for (size_t i = 0; i < value.size();) {
        std::string_view c = NextChar(value, i);
        i += c.size();
        if (c == "\n" || c == "\r") continue;  // one line only
        if (!Accepts(c, filtered)) continue;
        const int width = utf8::Utf16Length(c);
        // Stops at the first character that does not fit instead of trying later ones. With a
        // limit of 3, "ab", an emoji and "c" leave "ab", since the emoji needs two units.
        if (characterLimit > 0 && units + width > characterLimit) break;
        filtered += c;
        units += width;
    }
    bool changed = filtered != text_;
    text_ = std::move(filtered);
    // The label is refreshed before listeners run, so they find it already showing the new text.
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
    return true;
}

bool InputField::SetText(std::string value) {
    return Assign(std::move(value), true);
}
bool InputField::SetTextWithoutNotify(std::string value) {
    return Assign(std::move(value), false);
}

int InputField::utf16Length() const {
    return utf8::Utf16Length(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        if (contentType == InputContentType::Password)
            t->SetText(std::string(static_cast<size_t>(utf8::Length(text_)), '*'));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::Start() {
    Selectable::Start();
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    if (EventSystem* es = EventSystem::current();
        es != nullptr && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
    // Set here as well as in OnSelect, since the selection call is skipped when there is no event
    // system or this object is already selected.
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Ends the edit before giving up the selection, so the EndEdit in OnDeselect finds the flag
    // cleared and onEndEdit fires once.
    EndEdit();
    if (EventSystem* es = EventSystem::current();
        es != nullptr && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls DeactivateInputField returns at once
    // instead of ending the edit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (IsInteractable() && !readOnly) focused_ = true;
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    // Checked each time because either condition can change during an edit.
    if (!IsInteractable() || readOnly) {
        DeactivateInputField();
        return;
    }
    // Tested before the typed text is read, so characters arriving in the same frame as Escape are
    // dropped while earlier ones stay.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    // Works on a copy so that a whole frame of typing causes at most one onValueChanged. On an
    // empty Standard field without a limit, "ab\bc\n" gives "ac" and ends the edit; anything after
    // the newline is ignored.
    std::string next = text_;
    bool end = false;
    for (size_t i = 0; i < typed.size() && !end;) {
        std::string_view c = NextChar(typed, i);
        i += c.size();
        if (c == "\b") {
            if (!next.empty()) next.erase(utf8::LastCharStart(next));
        } else if (c == "\n") {
            end = true;
        } else if ((characterLimit <= 0 ||
                    utf8::Utf16Length(next) + utf8::Utf16Length(c) <= characterLimit) &&
                   Accepts(c, next)) {
            next += c;
        }
    }
    // Stored before the edit ends, so onValueChanged comes first and onEndEdit receives the final
    // text.
    Assign(std::move(next), true);
    if (end) DeactivateInputField();
}

}  // namespace engine

// Semantics of the value controls: dropdown, slider, toggle and input field.
#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

// Drives dropdowns, sliders, toggles, input fields and a joystick built by the ui::Create
// functions, and checks their values, what they show and which changes their listeners hear.
// Values arrive through setters, through pointer events sent to media.events, or as text queued in
// Input::state() that the next Frame() delivers. The controls hang under the fixture's canvas, and
// one created at {0, 0} has its centre at screen point {400, 300}, so most pointer positions are
// written as offsets from there. Listeners append to local records, which lets one comparison
// check both the order of the calls and the silence.
class UiControls : public testing::MediaScene {
protected:
    // TEST_F builds a new fixture for each test, so a test starts with a canvas of its own.
    UiControls() { canvas = ui::CreateCanvas("Canvas")->transform(); }
    Transform* canvas;
};

TEST_F(UiControls, DropdownValueIsClampedAndNotifiesOnlyOnChange) {
    Dropdown* d = ui::CreateDropdown("Quality", canvas, {"Low", "Medium", "High"}, {0, 0}, {200, 40});
    std::vector<int> heard;
    d->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    // The repeated 2 and the 9, clamped to the last index, leave the value where it is and go
    // unheard. The -4 becomes 0 and is heard, then the silent setter stores 1. The record is {2,
    // 0} while the value ends at 1.
    d->SetValue(2);
    d->SetValue(2);
    d->SetValue(9);   // clamps to 2: no change
    d->SetValue(-4);  // clamps to 0
    d->SetValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    EXPECT_EQ(d->value(), 1);
    // The silent setter skips the listeners but still updates the caption: index 1 is Medium.
    EXPECT_EQ(d->captionText->text(), "Medium");

    // Options changed behind the caption's back: RefreshShownValue puts the caption right.
    d->options[1].text = "Normal";
    EXPECT_EQ(d->captionText->text(), "Medium");
    d->RefreshShownValue();
    EXPECT_EQ(d->captionText->text(), "Normal");

    // Clearing resets the value to 0 and blanks the caption at once, with no RefreshShownValue
    // call.
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText->text(), "");
    d->SetValue(3);  // with no options the value stays 0
    EXPECT_EQ(d->value(), 0);
    // The value is still 0, so the first added option shows up in the caption without a refresh.
    d->AddOptions({"Tilt", "Wheel"});
    EXPECT_EQ(d->captionText->text(), "Tilt");
}

TEST_F(UiControls, SliderClampsRoundsAndFollowsThePointer) {
    Slider* s = ui::CreateSlider("Sensitivity", canvas, {0, 0}, {400, 20});
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s->minValue = 0.1f;
    s->maxValue = 1.0f;

    // Clamped to maxValue, which gives 1.0, the one value heard in this part.
    s->SetValue(5.0f);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    s->SetValue(1.0f);  // unchanged: silent
    s->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f}));
    // The normalized value counts from minValue, not from zero: (0.5 - 0.1) / (1.0 - 0.1) = 0.444.
    EXPECT_NEAR(s->normalizedValue(), 0.4f / 0.9f, 1e-5f);

    s->minValue = 0.0f;
    s->maxValue = 10.0f;
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4.0f);
    Frame();
    // The fill's right anchor is the normalized value: 4 on a range of 0 to 10 gives 0.4.
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.4f);

    // Pressing a quarter of the way along sets a quarter of the range; dragging follows at once.
    heard.clear();
    // The slider is 400 wide around x = 400, so it starts at x = 200. An offset of 100 gives 100 /
    // 400 * 10 = 2.5, and 303 gives 7.575.
    media.events->PointerPress(0, {200 + 100, 300});
    media.events->PointerMove(0, {200 + 303, 300});
    media.events->PointerRelease(0, {200 + 303, 300});
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 8.0f}));  // 2.5 rounds up, 7.575 to 8
}

TEST_F(UiControls, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = ui::CreatePanel("Group", canvas)->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = ui::CreateToggle("A", canvas, "Buttons", {-200, 0}, {150, 40});
    Toggle* b = ui::CreateToggle("B", canvas, "Wheel", {200, 0}, {150, 40});
    std::string heard;
    a->onValueChanged.AddListener([&](bool on) { heard += on ? "A+" : "A-"; });
    b->onValueChanged.AddListener([&](bool on) { heard += on ? "B+" : "B-"; });
    Frame();

    media.events->ClickAt(a->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(a->graphic->enabled());
    a->SetGroup(group);
    b->SetGroup(group);
    // Turning B on makes the group switch A off first, so A- is heard before B+.
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->enabled());
    EXPECT_EQ(heard, "A+A-B+");

    // The last one on stays on unless the group allows none.
    media.events->ClickAt(b->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // A comes on without a listener call, so the record still ends with B-.
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "A+A-B+B-");
}

TEST_F(UiControls, InputFieldEditing) {
    struct Case {
        const char* name;
        // 0 means no limit. Otherwise the limit counts UTF-16 units, so an emoji uses up 2.
        int limit;
        InputContentType type;
        const char* start;
        const char* typed;  // what the frame's text input carries
        const char* expect;
    };
    // IntegerNumber takes a minus sign at the front alone, so -12a3- loses its letter and its last
    // sign. Typed text is worked through in order: on "ab", two erases empty the field before xy
    // goes in.
    const Case cases[] = {
        {"plain typing", 0, InputContentType::Standard, "", "Kervan", "Kervan"},
        {"limit counts characters, not bytes", 4, InputContentType::Standard, "",
         "\xC3\x87"
         "ay\xC4\xB1r",
         "\xC3\x87"
         "ay\xC4\xB1"},
        {"typing at the limit is dropped", 3, InputContentType::Standard, "abc", "d", "abc"},
        {"an emoji takes two units: one left is not enough", 3, InputContentType::Standard, "ab",
         "\xF0\x9F\x98\x80", "ab"},
        {"two units left take an emoji", 4, InputContentType::Standard, "ab",
         "\xF0\x9F\x98\x80"
         "c",
         "ab\xF0\x9F\x98\x80"},
        {"erase removes a whole character", 0, InputContentType::Standard, "Bey\xC4\x9F", "\b", "Bey"},
        {"erase then type", 0, InputContentType::Standard, "ab", "\b\bxy", "xy"},
        {"erase on empty is harmless", 0, InputContentType::Standard, "", "\b\b", ""},
        {"digits only", 0, InputContentType::IntegerNumber, "", "-12a3-", "-123"},
        {"a password keeps its characters", 0, InputContentType::Password, "", "s3cr\xC3\xABt",
         "s3cr\xC3\xABt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputField* f = ui::CreateInputField("Field", canvas, "", {0, 0}, {300, 40});
        f->characterLimit = c.limit;
        f->contentType = c.type;
        // A failed ASSERT leaves the whole test, so later cases would not run; the EXPECT checks
        // below let the loop go on.
        ASSERT_TRUE(f->SetText(c.start));
        f->ActivateInputField();
        Input::state().AddText(c.typed);
        Frame();
        EXPECT_EQ(f->text(), c.expect);
        EXPECT_TRUE(f->isFocused());
        // A password field shows one asterisk per character while text() keeps the real string:
        // the 7-byte sample shows 6.
        if (c.type == InputContentType::Password)
            EXPECT_EQ(f->textComponent->text(),
                      std::string(static_cast<size_t>(utf8::Length(c.expect)), '*'));
        else
            EXPECT_EQ(f->textComponent->text(), c.expect);
        // The field is left and destroyed before the next case, so that queued text has a single
        // field to reach.
        f->DeactivateInputField();
        Destroy(f->gameObject());
        Frame();
    }
}

TEST_F(UiControls, InputFieldRefusesBrokenUtf8AndReportsChangesAndTheEndOfEdits) {
    InputField* f = ui::CreateInputField("Boss", canvas, "Name", {0, 0}, {300, 40});
    f->characterLimit = 5;
    std::vector<std::string> changed, ended;
    f->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
    f->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    Frame();
    EXPECT_TRUE(f->placeholder->enabled());

    ASSERT_TRUE(f->SetText("Ahmet Can"));  // cut to the limit
    EXPECT_EQ(f->text(), "Ahmet");
    EXPECT_FALSE(f->SetText("Al\xE9"));  // Latin-1, not UTF-8: refused whole
    EXPECT_EQ(f->text(), "Ahmet");
    EXPECT_FALSE(f->placeholder->enabled());
    EXPECT_TRUE(f->SetTextWithoutNotify("Ada"));
    // The cut text is reported once; the refused call and the silent one add nothing.
    EXPECT_EQ(changed, (std::vector<std::string>{"Ahmet"}));

    f->ActivateInputField();
    Input::state().AddText("m\nignored");
    Frame();
    // The newline ends the edit and drops what follows it. Adam uses 4 of 5 units, so there was
    // room for another letter and the limit is not what stopped it.
    EXPECT_EQ(f->text(), "Adam");
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Adam"}));

    f->ActivateInputField();
    Input::state().TapKey(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(f->isFocused());
    // Escape ends the edit too, and onEndEdit hears of it.
    EXPECT_EQ(ended.size(), 2u);

    // A non-interactable field cannot take the focus.
    f->SetInteractable(false);
    media.events->ClickAt({400, 300});
    Input::state().AddText("x");
    Frame();
    EXPECT_EQ(f->text(), "Adam");
    // The limit and name-length rules count UTF-16 units.
    ASSERT_TRUE(f->SetText("Ali\xF0\x9F\x98\x80!"));  // the emoji would be units 4 and 5: it fits
    EXPECT_EQ(f->text(), "Ali\xF0\x9F\x98\x80");
    ASSERT_TRUE(f->SetText("Alia\xF0\x9F\x98\x80"));  // one unit left: the emoji goes whole
    EXPECT_EQ(f->text(), "Alia");
    ASSERT_TRUE(
        f->SetText("\xF0\x9F\x9A\x9A"
                   "ab"));
    // The emoji's 2 units and the 2 letters make 4, though the string is 6 bytes long.
    EXPECT_EQ(f->utf16Length(), 4);
}

TEST_F(UiControls, JoystickGivesTheOffsetFromItsCentreInUnitRange) {
    Joystick* j = ui::CreateJoystick("Stick", canvas, {0, 0}, {200, 200});
    Frame();
    // The stick is 200 across, so its radius is 100 and 50 pixels right of centre reads 0.5.
    media.events->PointerPress(2, {400 + 50, 300});
    EXPECT_FLOAT_EQ(j->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(j->Vertical(), 0.0f);
    media.events->PointerMove(2, {400 + 300, 300 + 300});  // far outside: clamped to length 1
    EXPECT_NEAR(j->Horizontal(), 0.7071f, 1e-3f);
    EXPECT_NEAR(j->Vertical(), 0.7071f, 1e-3f);
    EXPECT_GT(j->handle->anchoredPosition.x, 0.0f);
    // With snapY the vertical axis jumps to a full step: -10 / 100 = -0.1 becomes -1, while the
    // horizontal one stays at -20 / 100 = -0.2.
    j->snapY = true;
    media.events->PointerMove(2, {400 - 20, 300 - 10});
    EXPECT_FLOAT_EQ(j->Horizontal(), -0.2f);
    EXPECT_FLOAT_EQ(j->Vertical(), -1.0f);
    // Letting go brings both the direction and the handle back to the centre.
    media.events->PointerRelease(2, {400 - 20, 300 - 10});
    EXPECT_EQ(j->Direction(), Vector2(0.0f));
    EXPECT_EQ(j->handle->anchoredPosition, Vector2(0.0f));
}

}  // namespace
}  // namespace engine

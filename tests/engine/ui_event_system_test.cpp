// The event system's hit testing and dispatch, through the mouse, touches and the headless script.
#include <functional>
#include <string>

#include "engine/core/script_commands.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_script_commands.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

using testing::MediaScene;

// Builds small canvases, sends mouse, touch and script input at them, and checks which control
// reacts and when. Buttons from Make() append their name to one shared string, so a single
// comparison shows what was clicked, in what order, and what was left alone. Input takes two
// routes: calls on media.events act at once, while changes to Input::state() wait for the next
// Frame(). Scenes get a Frame() after they are built and before the first input, and the tables of
// cases wipe scene and record between cases. Positions given at creation are offsets from the
// screen's middle, {400, 300}, with y pointing up.
class UiEvents : public MediaScene {
protected:
    // A button that records its clicks by name.
    Button* Make(const std::string& name, Transform* parent, Vector2 pos = {0, 0}, Vector2 size = {200, 80}) {
        // The label differs from the object's name, so a script click can be tested with either
        // one.
        Button* b = ui::CreateButton(name, parent, name + " label", pos, size);
        // The name is captured by copy because the parameter is a reference that may end with the
        // call, long before a click comes.
        b->onClick.AddListener([this, name] { clicked += name + ";"; });
        return b;
    }
    // The record of what happened, with a semicolon after each entry. The Hover and Probe helpers
    // below write to it through a pointer, which puts their entries in sequence with the clicks.
    std::string clicked;
};

// Two buttons over the same spot: "Back" on one canvas and "Front" on another (or the same) one;
// each case changes the front side and says which click the middle of the screen reaches.
TEST_F(UiEvents, HitTestingFindsTheTopmostBlockingGraphic) {
    struct Case {
        const char* name;
        // Runs after both buttons exist and before the first frame, so the hit test meets the
        // changed scene from the start.
        std::function<void(GameObject* backCanvas, GameObject* frontCanvas, Button* front)> setup;
        // "Back;" means the pointer passed through the front side. An empty string means something
        // caught it and no button acted, which is how blocking and passing are told apart.
        const char* expect;
    };
    const Case cases[] = {
        {"higher sort order on top", [](GameObject*, GameObject*, Button*) {}, "Front;"},
        {"lower sort order below",
         [](GameObject*, GameObject* fc, Button*) { fc->GetComponent<Canvas>()->sortingOrder = -1; },
         "Back;"},
        {"group that stops blocking lets the pointer through",
         [](GameObject*, GameObject*, Button* f) {
             // blocksRaycasts on a group takes the graphics under it out of the hit test, so the
             // press goes on to the lower canvas.
             f->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "Back;"},
        {"non-interactable group still blocks",
         [](GameObject*, GameObject*, Button* f) {
             // interactable stops the button from acting but leaves its graphics in the hit test,
             // so the press ends here and Back is not reached.
             f->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
         },
         ""},
        {"non-interactable button blocks without acting",
         [](GameObject*, GameObject*, Button* f) { f->SetInteractable(false); }, ""},
        {"disabled button component blocks, its image still catches the pointer",
         [](GameObject*, GameObject*, Button* f) { f->SetEnabled(false); }, ""},
        {"graphic that is no raycast target passes (label too)",
         [](GameObject*, GameObject*, Button* f) {
             // The image and its label are separate graphics over the same spot. Both have to be
             // switched off, since either one can catch the pointer for the button.
             f->GetComponent<Image>()->raycastTarget = false;
             f->transform()->Find("Text")->gameObject()->GetComponent<Text>()->raycastTarget = false;
         },
         "Back;"},
        {"canvas without raycasts passes",
         [](GameObject*, GameObject* fc, Button*) { fc->GetComponent<Canvas>()->raycasts = false; }, "Back;"},
        {"switched-off canvas passes",
         [](GameObject*, GameObject* fc, Button*) { fc->GetComponent<Canvas>()->SetEnabled(false); },
         "Back;"},
        {"inactive object passes",
         [](GameObject*, GameObject*, Button* f) { f->gameObject()->SetActive(false); }, "Back;"},
        {"invisible full-screen blocker on top catches it",
         [](GameObject*, GameObject* fc, Button*) {
             // A fully transparent colour does not let the pointer through: what counts is being a
             // raycast target, not being visible.
             ui::CreatePanel("Blocker", fc->transform(), Color::clear());
         },
         ""},
        {"a later sibling on the back canvas covers an earlier one",
         [](GameObject* bc, GameObject* fc, Button*) {
             // With the front canvas out of the way, sibling order on the back canvas alone
             // decides. Cover is made after the Back button and so lies above it.
             fc->GetComponent<Canvas>()->SetEnabled(false);
             ui::CreatePanel("Cover", bc->transform(), Color::clear());
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's canvases would still lie under the pointer, so the scene is emptied
        // along with the record.
        engine.DestroyAll();
        clicked.clear();
        // The second argument is the sort order. Front's 1 beats Back's 0 until a case lowers it
        // to -1.
        GameObject* back = ui::CreateCanvas("BackCanvas", 0);
        GameObject* front = ui::CreateCanvas("FrontCanvas", 1);
        Make("Back", back->transform());
        Button* f = Make("Front", front->transform());
        c.setup(back, front, f);
        Frame();
        media.events->ClickAt({400, 300});
        EXPECT_EQ(clicked, c.expect);
    }
}

// The hit test keeps its walk of the tree between frames; each case changes the tree after that walk
// was made and says which click the middle of the screen then reaches.
TEST_F(UiEvents, HitTestingFollowsChangesMadeAfterTheFirstFrame) {
    struct Case {
        const char* name;
        std::function<void(Transform* canvas, Button* front)> change;
        const char* expect;
    };
    const Case cases[] = {
        {"reparented under a group that lets pointers through",
         [](Transform* canvas, Button* f) {
             // The new parent is no raycast target itself, so the outcome rests on its group,
             // which the button now falls under.
             Image* panel = ui::CreatePanel("Passive", canvas, Color::clear());
             panel->raycastTarget = false;
             panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             f->transform()->SetParent(panel->transform(), false);
         },
         "Back;"},
        {"reparented out from under such a group",
         [](Transform* canvas, Button* f) {
             // The holder's group stops blocking, but the button leaves it in the same step. A
             // walk that still listed the button under the old group would wrongly give Back.
             f->transform()->parent()->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = false;
             f->transform()->SetParent(canvas, false);
         },
         "Front;"},
        {"a group's switch flipped without any change to the tree",
         [](Transform*, Button* f) {
             // Nothing is added, moved or reparented here, so a kept walk has to honour the
             // group's current switch and not the value from when it was made.
             f->transform()->parent()->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "Back;"},
        {"a mask added later that leaves the middle outside",
         [](Transform*, Button* f) {
             GameObject* holder = f->transform()->parent()->gameObject();
             holder->AddComponent<RectMask2D>();
             // The holder goes up by 400 and the button down by 400 within it, so the button still
             // covers the middle. The 600-high holder now spans y = 400 to 1000, which puts y =
             // 300 outside the mask, and the masked part does not catch the pointer.
             holder->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
             f->GetComponent<RectTransform>()->anchoredPosition = {0, -400};
         },
         "Back;"},
        {"the front button destroyed", [](Transform*, Button* f) { Destroy(f->gameObject()); }, "Back;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.DestroyAll();
        clicked.clear();
        GameObject* canvas = ui::CreateCanvas("Canvas", 0);
        Make("Back", canvas->transform());
        // The front button sits in a full-screen holder with a blocking group, so cases can change it.
        Image* holder = ui::CreateImage("Holder", canvas->transform(), {0, 0}, {800, 600}, Color::clear());
        // The holder fills the screen between Back and Front. As a raycast target it would catch
        // the presses that cases expect to reach Back.
        holder->raycastTarget = false;
        holder->gameObject()->AddComponent<CanvasGroup>();
        Button* f = Make("Front", holder->transform());
        // This frame and click make the hit test walk the unchanged tree, and the ASSERT proves
        // that Front was reachable before the change.
        Frame();
        media.events->ClickAt({400, 300});
        ASSERT_EQ(clicked, "Front;");
        clicked.clear();
        c.change(canvas->transform(), f);
        Frame();
        media.events->ClickAt({400, 300});
        EXPECT_EQ(clicked, c.expect);
    }
}

// A mouse that rests while the UI changes beneath it enters and leaves what comes and goes.
TEST_F(UiEvents, ARestingPointerSeesTheUiChangeBeneathIt) {
    // Writes a word for each enter and exit it receives, so a missing or doubled event shows up in
    // the record.
    struct Hover : Behaviour, IPointerEnterHandler, IPointerExitHandler {
        std::string* log = nullptr;
        void OnPointerEnter(PointerEventData&) override { *log += "enter;"; }
        void OnPointerExit(PointerEventData&) override { *log += "exit;"; }
    };
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Image* panel = ui::CreateImage("Panel", canvas->transform(), {0, 0}, {200, 200});
    panel->gameObject()->AddComponent<Hover>()->log = &clicked;
    // The panel is hidden before the mouse arrives, so the first frames must report nothing.
    panel->gameObject()->SetActive(false);
    Input::state().SetMousePosition({400, 300});
    Frames(2);
    EXPECT_EQ(clicked, "");
    panel->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(clicked, "enter;");
    // The pointer has not moved: losing the raycast target is enough to count as leaving, and
    // getting it back below counts as entering again.
    panel->raycastTarget = false;
    Frame();
    EXPECT_EQ(clicked, "enter;exit;");
    panel->raycastTarget = true;
    Frame();
    // The 200-wide panel moves to x = 600 to 800, out from under the pointer at x = 400.
    panel->rectTransform()->anchoredPosition = {300, 0};
    Frame();
    EXPECT_EQ(clicked, "enter;exit;enter;exit;");
    // With nothing changing, further frames must not repeat the events.
    Frames(3);
    EXPECT_EQ(clicked, "enter;exit;enter;exit;");
}

TEST_F(UiEvents, AMouseClickActsInThePreUpdateOfTheFrameOfRelease) {
    // A probe whose Update records whether the click already happened this frame.
    struct Probe : Behaviour {
        std::string* log = nullptr;
        // Its place in the record relative to the click shows which came first within a frame.
        void Update() override { *log += "update;"; }
    };
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Make("Buy", canvas->transform());
    GameObject::Create("Probe")->AddComponent<Probe>()->log = &clicked;
    // The probe already updates in this first frame, so the record is cleared after it to start
    // from nothing.
    Frame();
    clicked.clear();
    Input::state().SetMousePosition({400, 300});
    Input::state().SetMouseButton(0, true);
    Frame();
    // The press alone does not click; the frame holds just the probe's update.
    EXPECT_EQ(clicked, "update;");
    Input::state().SetMouseButton(0, false);
    Frame();
    // The click entry comes before the second update, so code running in Update sees the result of
    // a click in the same frame.
    EXPECT_EQ(clicked, "update;Buy;update;");
    // The mouse still rests on the button after the release, so it is still over the UI.
    EXPECT_TRUE(media.events->IsPointerOverGameObject(EventSystem::kMouseLeft));
}

TEST_F(UiEvents, ReleasingAwayFromThePressedButtonDoesNotClick) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Make("A", canvas->transform(), {-200, 0});
    Make("B", canvas->transform(), {200, 0});
    Frame();
    // A covers x = 100 to 300 and B x = 500 to 700. The press lands on A and the release on B, and
    // neither may click.
    media.events->PointerPress(0, {200, 300});
    media.events->PointerMove(0, {600, 300});
    media.events->PointerRelease(0, {600, 300});
    EXPECT_EQ(clicked, "");
    media.events->PointerPress(0, {600, 300});
    // A release 5 pixels right of and 2 above the press is still on B and still counts as a click.
    media.events->PointerRelease(0, {605, 302});
    EXPECT_EQ(clicked, "B;");
}

TEST_F(UiEvents, DraggingAListScrollsItInsteadOfClickingTheRow) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    ScrollRect* list = ui::CreateScrollView("List", canvas->transform(), {0, 0}, {300, 200});
    // The rows are all created at {0, 0} and the list's content lays them out. Ten rows of 50 are
    // higher than the 200-pixel window, so there is something to scroll.
    for (int i = 0; i < 10; ++i)
        Make("Row" + std::to_string(i), list->content->transform(), {0, 0}, {280, 50});
    Frame();
    // 1 is the top of the list, so scrolling down makes the number smaller.
    ASSERT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
    // Press the first row and drag the list up by 100 pixels.
    media.events->PointerPress(0, {400, 375});
    // The drag goes in steps of 10, from 385 to 475, the way a real pointer would travel, and ends
    // where the release happens.
    for (int y = 385; y <= 475; y += 10) media.events->PointerMove(0, {400, static_cast<float>(y)});
    media.events->PointerRelease(0, {400, 475});
    EXPECT_EQ(clicked, "");
    EXPECT_LT(list->verticalNormalizedPosition(), 1.0f);
    // The rows moved with the content: what now sits under the pointer is a later row.
    media.events->ClickAt({400, 375});
    // The drag of 100 pixels is two row heights, so Row2 now sits where Row0 was pressed.
    EXPECT_EQ(clicked, "Row2;");
}

TEST_F(UiEvents, TwoFingersPressTwoButtonsAtOnce) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Make("Left", canvas->transform(), {-200, 0});
    Make("Right", canvas->transform(), {200, 0});
    Frame();
    // The ids 4 and 9 are neither zero nor consecutive: a finger is known by its id, not by its
    // place in a list.
    Input::state().TouchDown(4, {200, 300});
    Input::state().TouchDown(9, {600, 300});
    Frame();
    Input::state().TouchUp(4, {200, 300});
    Frame();
    // Lifting one finger clicks its own button while the other stays down and keeps its press.
    EXPECT_EQ(clicked, "Left;");
    EXPECT_TRUE(media.events->IsPointerOverGameObject(9));
    Input::state().TouchUp(9, {600, 300});
    Frame();
    EXPECT_EQ(clicked, "Left;Right;");
    // A lifted finger is no longer over anything, unlike the mouse, which keeps hovering after its
    // button is released.
    EXPECT_FALSE(media.events->IsPointerOverGameObject(9));
}

TEST_F(UiEvents, PressingATextFieldFocusesItAndPressingElsewhereEndsTheEdit) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    InputField* field = ui::CreateInputField("Name", canvas->transform(), "Your name", {0, 100}, {300, 50});
    std::string ended;
    // The brackets make an empty text visible as [] and keep repeated reports apart.
    field->onEndEdit.AddListener([&](const std::string& t) { ended += "[" + t + "]"; });
    Frame();
    media.events->ClickAt({400, 400});
    EXPECT_TRUE(field->isFocused());
    Input::state().AddText(
        "Ay\xC5\x9F"
        "e");
    Frame();
    EXPECT_EQ(field->text(),
              "Ay\xC5\x9F"
              "e");
    media.events->ClickAt({50, 50});  // empty space
    // The press takes effect at once: focus, the end-edit report and the selection are checked
    // without another frame.
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended,
              "[Ay\xC5\x9F"
              "e]");
    EXPECT_EQ(media.events->currentSelectedGameObject(), nullptr);
}

TEST_F(UiEvents, ScriptClickFindsControlsByNameOrLabelAndRespectsWhatCoversThem) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Button* start = Make("Start", canvas->transform(), {0, 150});
    Button* locked = Make("Locked", canvas->transform(), {0, 0});
    locked->SetInteractable(false);
    Frame();

    const ScriptCommand* click = FindScriptCommand("click");
    ASSERT_NE(click, nullptr);
    std::string error;
    // The bare argument matches the object's name; the next call matches the label, with quotes
    // around the text that holds a space.
    EXPECT_TRUE((*click)("Start", error));
    EXPECT_TRUE((*click)("\"Start label\"", error));
    EXPECT_EQ(clicked, "Start;Start;");

    // A control that is not interactable makes the command fail with a reason, so a script does
    // not carry on as if the click had worked.
    EXPECT_FALSE((*click)("Locked", error));
    EXPECT_EQ(clicked, "Start;Start;");
    EXPECT_NE(error.find("not interactable"), std::string::npos) << error;

    EXPECT_FALSE((*click)("Nowhere", error));
    // The message lists what could have been clicked. Locked is in it because it is on screen,
    // even though it cannot act.
    EXPECT_NE(error.find("'Nowhere' is on screen (on screen: Start, Locked)"), std::string::npos) << error;
    start->gameObject()->SetActive(false);
    // No frame runs between hiding the button and this click, so the command has to look at the
    // current state. It tells a hidden control from an unknown one and drops it from the list.
    EXPECT_FALSE((*click)("Start", error));
    EXPECT_NE(error.find("('Start' is hidden) (on screen: Locked)"), std::string::npos) << error;
    start->gameObject()->SetActive(true);
    Frame();

    // An overlay covering the screen takes the click.
    Make("Overlay", canvas->transform(), {0, 0}, {800, 600});
    Frame();
    EXPECT_FALSE((*click)("Start", error));
    // The command reports failure, yet the press was really sent: it landed on Overlay, which
    // recorded its own click.
    EXPECT_EQ(clicked, "Start;Start;Overlay;");
    EXPECT_NE(error.find("covered by 'Overlay'"), std::string::npos) << error;
}

TEST_F(UiEvents, ScriptTypeNeedsAFocusedFieldAndArrivesWithTheNextFrame) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    InputField* field =
        ui::CreateInputField("Company", canvas->transform(), "Company name", {0, 0}, {300, 50});
    Frame();
    const ScriptCommand* type = FindScriptCommand("type");
    ASSERT_NE(type, nullptr);
    std::string error;
    // No field has the focus yet, so the command fails and names the focus as the reason.
    EXPECT_FALSE((*type)("Kervan", error));
    EXPECT_NE(error.find("focus"), std::string::npos);

    ASSERT_TRUE(ScriptClick("Company", error));
    EXPECT_TRUE((*type)("Kervan Lojistik", error));
    // The typed text is queued, not written straight into the field; it appears once a frame has
    // passed.
    EXPECT_EQ(field->text(), "");
    Frame();
    EXPECT_EQ(field->text(), "Kervan Lojistik");
    // The byte FF cannot occur in valid UTF-8, so the command refuses it even though the field has
    // the focus.
    EXPECT_FALSE((*type)("\xFF", error));
}

TEST_F(UiEvents, ScriptClicksPickADropdownOptionThroughItsList) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Dropdown* d = ui::CreateDropdown("Language", canvas->transform(),
                                     {"English",
                                      "T\xC3\xBCrk\xC3\xA7"
                                      "e",
                                      "Hindi"},
                                     {0, 100}, {200, 40});
    // Counts notifications, so that opening or closing the list without a choice can be shown to
    // add none.
    int changes = 0;
    d->onValueChanged.AddListener([&](int) { ++changes; });
    // Lies just below the dropdown, where the opened list comes down over it.
    Make("Behind", canvas->transform(), {0, 40}, {200, 40});
    Frame();
    std::string error;
    ASSERT_TRUE(ScriptClick("Language", error)) << error;
    EXPECT_TRUE(d->expanded());
    // The open list covers the button beneath it.
    ASSERT_TRUE(
        ScriptClick("T\xC3\xBCrk\xC3\xA7"
                    "e",
                    error))
        << error;
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(changes, 1);
    // The option was picked through the list, and the button under it must not have received the
    // same press.
    EXPECT_EQ(clicked, "");
    EXPECT_FALSE(d->expanded());
    Frame();
    EXPECT_EQ(d->captionText->text(),
              "T\xC3\xBCrk\xC3\xA7"
              "e");
    // Once closed, the click reaches the button again; a click outside an open list just closes it.
    ASSERT_TRUE(ScriptClick("Behind", error));
    EXPECT_EQ(clicked, "Behind;");
    ASSERT_TRUE(ScriptClick("Language", error));
    // A point far from both the list and the dropdown: the list closes, and the count stays at 1
    // because nothing was chosen.
    media.events->ClickAt({10, 10});
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace engine

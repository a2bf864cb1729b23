/*
 * Builds the demo scene in one call: first the 3D world, then a canvas whose controls are wired to
 * a single UiDemo behaviour. That behaviour holds the click count and references to the objects
 * the handlers change, so the handlers themselves carry only a reference to it. Control events run
 * the lambdas, which look up their target, change it and write a log line. The fade takes a longer
 * path: a button sets one animator trigger at once and schedules a delayed call that sets the
 * second.
 */
#include "engine/media/ui_demo.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"

namespace engine {

namespace {

// Wires the demo's controls and keeps what they change.
class UiDemo : public Behaviour {
public:
    // Filled in by BuildUiDemoScene as it creates each object. Handlers call get() on these when
    // an event fires, not when they are wired, and test the result for null before using it.
    Ref<Text> counter, greeting;
    Ref<GameObject> popup;
    Ref<Animator> fade;
    Ref<AudioSource> music;
    int clicks = 0;

    // Takes no arguments so that the Fade button's handler can pass it to Invoke as the delayed
    // half of the fade.
    void CloseFade() {
        if (Animator* a = fade.get()) a->SetTrigger("Close");
    }
    void OnGUI() override { GUI::Label(Rect{10, 10, 400, 24}, "UI demo: click, type, drag", GUIStyle{16}); }
};

// The two clips mirror each other: FadeOpen goes from 0 to 1 and FadeClose from 1 to 0, so closing
// starts at the value where opening ended. Idle has no clip, which leaves the starting alpha to
// the scene builder. The trigger names must match the strings given to SetTrigger in the Fade
// button's handler and in CloseFade.
std::shared_ptr<const AnimatorController> FadeController() {
    auto open = std::make_shared<TweenClip>("FadeOpen");
    open->Fade("", 0.0f, 1.0f, 0.0f, 1.0f);
    auto close = std::make_shared<TweenClip>("FadeClose");
    close->Fade("", 1.0f, 0.0f, 0.0f, 1.0f);
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddState("Idle", nullptr)
        .AddState("Opening", open)
        .AddState("Closing", close)
        .AddTriggerTransition("", "Opening", "Open")
        .AddTriggerTransition("", "Closing", "Close");
    return c;
}

void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.0f, 1.5f, -6.0f});
    // Aim after placing: the direction depends on the camera's position. From (0, 1.5, -6) to (0,
    // 0.5, 0) the view drops 1 over a distance of 6, a little under 10 degrees downwards.
    cam->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));
    cam->AddComponent<Camera>();
    cam->AddComponent<AudioListener>();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->intensity = 1.1f;

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.35f, 0.45f, 0.35f, 1.0f));

    GameObject* cube = CreatePrimitive(PrimitiveType::Cube, "Cube");
    cube->transform()->SetPosition({0.0f, 0.75f, 0.0f});
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.9f, 0.5f, 0.1f, 1.0f));
    auto spin = std::make_shared<TweenClip>("Spin", WrapMode::Loop);
    // A full turn ends in the orientation it began with, so the loop shows no jump, and linear
    // easing keeps the speed even across the seam.
    spin->Rotate("", {0, 0, 0}, {0, 360, 0}, 0.0f, 6.0f, TweenEase::Linear);
    auto* anim = cube->AddComponent<Animation>();
    anim->clip = spin;
}

}  // namespace

void BuildUiDemoScene() {
    BuildWorld();

    GameObject* canvas = ui::CreateScaledCanvas("Demo Canvas", {1280.0f, 720.0f}, 0.5f);
    Transform* root = canvas->transform();
    auto* demo = canvas->AddComponent<UiDemo>();
    // The handlers outlive this function, so each one that needs the behaviour captures this
    // reference by value; capturing the local by reference would dangle.
    Ref<UiDemo> d(demo);

    ui::CreateText("Title", root, "Haulier UI demo", {0, 310}, {600, 50}, 32)->color = Color::white();

    Button* start = ui::CreateButton("Start", root, "Start", {-450, 200}, {200, 50});
    demo->counter = ui::CreateText("Counter", root, "Clicks: 0", {-200, 200}, {250, 50}, 20);
    start->onClick.AddListener(demo, [d] {
        UiDemo* u = d.get();
        ++u->clicks;
        if (Text* t = u->counter.get()) t->SetText("Clicks: " + std::to_string(u->clicks));
        Debug::Log("demo: Start clicked (" + std::to_string(u->clicks) + ")");
    });

    InputField* name = ui::CreateInputField("NameField", root, "Your name", {-400, 120}, {300, 50});
    // The limit counts UTF-16 units, so 16 allows sixteen ordinary letters but only eight emoji
    // that take two units each.
    name->characterLimit = 16;
    demo->greeting = ui::CreateText("Greeting", root, "", {50, 120}, {400, 50}, 20);
    // An empty name clears the greeting; without that case the text would read "Hello, !".
    name->onEndEdit.AddListener(demo, [d](const std::string& text) {
        if (Text* g = d->greeting.get()) g->SetText(text.empty() ? std::string() : "Hello, " + text + "!");
        Debug::Log("demo: name '" + text + "'");
    });

    GameObject* musicObject = GameObject::Create("Music", root);
    auto* music = musicObject->AddComponent<AudioSource>();
    // Made once a run: a clip never changes, so every load of the demo shares it.
    static const std::shared_ptr<const AudioClip> chime =
        ToneGenerator::Chime("DemoChime", {523.25f, 659.25f, 783.99f}, 0.2f, 0.8f);
    music->clip = chime;
    // Looping is set up here, but playback starts only from the toggle's handler.
    music->loop = true;
    demo->music = music;
    Toggle* toggle = ui::CreateToggle("MusicToggle", root, "Music", {-450, 40}, {200, 40});
    toggle->onValueChanged.AddListener(demo, [d](bool on) {
        if (AudioSource* s = d->music.get()) {
            if (on)
                s->Play();
            else
                s->Stop();
        }
        Debug::Log(std::string("demo: music ") + (on ? "on" : "off"));
    });

    Slider* volume = ui::CreateSlider("VolumeSlider", root, {-400, -40}, {300, 30});
    // Set before the listener is added and without notifying, so building the scene logs no volume
    // change.
    volume->SetValueWithoutNotify(1.0f);
    // The log rounds to the nearest percent: 0.756 gives 76, where a plain cast would give 75.
    volume->onValueChanged.AddListener(demo, [d](float v) {
        if (AudioSource* s = d->music.get()) s->volume = v;
        Debug::Log("demo: volume " + std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
    });

    // The Turkish name is split into two literals because a hex escape takes in every hex digit
    // that follows it. Joined, the final "e" would become part of the \xA7 escape instead of a
    // letter.
    Dropdown* language =
        ui::CreateDropdown("LanguageDropdown", root,
                           {"English",
                            "T\xC3\xBCrk\xC3\xA7"
                            "e",
                            "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9",
                            "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80"},
                           {-425, -120}, {250, 40});
    language->onValueChanged.AddListener(demo,
                                         [](int v) { Debug::Log("demo: language " + std::to_string(v)); });

    // A panel whose CanvasGroup forbids interaction: its button catches clicks and does nothing.
    Image* locked = ui::CreateImage("LockedPanel", root, {350, 80}, {260, 80}, Color(1, 1, 1, 0.2f));
    // The flag sits on the panel, not on the button, and reaches the button through its parent.
    // The button still has a listener, so a "Locked clicked" log line would show that a click got
    // through.
    locked->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    ui::CreateButton("Locked", locked->transform(), "Locked", {0, 0}, {200, 50})
        ->onClick.AddListener(demo, [] { Debug::Log("demo: Locked clicked"); });

    GameObject* listView = ui::CreateScrollView("List", root, {350, -200}, {300, 150})->gameObject();
    auto* scroll = listView->GetComponent<ScrollRect>();
    // Rows are parented to the scroll view's content, not to the view itself, so that they move
    // with it. Eight rows of height 40 need at least 320 against a view height of 150, which
    // leaves something to scroll. Each lambda copies i and so logs its own row number.
    for (int i = 0; i < 8; ++i) {
        Button* row = ui::CreateButton("Row " + std::to_string(i), scroll->content->transform(),
                                       "Row " + std::to_string(i), {0, 0}, {280, 40});
        row->onClick.AddListener(demo, [i] { Debug::Log("demo: row " + std::to_string(i)); });
    }

    ui::CreateJoystick("Stick", root, {-520, -270}, {150, 150});

    // The fade: a full-screen black panel that never blocks pointers, faded by an animator.
    Image* fadeImage = ui::CreatePanel("Fade", root, Color::black());
    fadeImage->raycastTarget = false;
    auto* group = fadeImage->gameObject()->AddComponent<CanvasGroup>();
    // Must start at 0: the panel is opaque black, and Idle plays no clip that would hide it.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    auto* animator = fadeImage->gameObject()->AddComponent<Animator>();
    animator->SetController(FadeController());
    demo->fade = animator;
    ui::CreateButton("FadeButton", root, "Fade", {350, 200}, {200, 50})->onClick.AddListener(demo, [d] {
        if (Animator* a = d->fade.get()) a->SetTrigger("Open");
        d->Invoke(&UiDemo::CloseFade, 1.0f);
        Debug::Log("demo: fade");
    });

    // The popup: a blocker over the whole screen with a small window on it.
    Image* popup = ui::CreatePanel("Popup", root, Color(0, 0, 0, 0.6f));
    Image* window = ui::CreateImage("PopupWindow", popup->transform(), {0, 0}, {500, 300});
    ui::CreateText("PopupText", window->transform(), "A popup covers the screen", {0, 50}, {450, 60}, 22);
    ui::CreateButton("Close", window->transform(), "Close", {0, -90}, {160, 50})
        ->onClick.AddListener(demo, [d] {
            if (GameObject* p = d->popup.get()) p->SetActive(false);
            Debug::Log("demo: popup closed");
        });
    // Assigned after the Close handler is wired, which works because the handler reads the field
    // at click time. The popup then starts hidden. The OpenPopup button is created later and is
    // therefore a later sibling, so its handler has to move the panel to the end whenever it
    // opens.
    demo->popup = popup->gameObject();
    popup->gameObject()->SetActive(false);
    ui::CreateButton("OpenPopup", root, "Open popup", {-150, -200}, {200, 50})
        ->onClick.AddListener(demo, [d] {
            if (GameObject* p = d->popup.get()) {
                p->SetActive(true);
                p->transform()->SetAsLastSibling();  // over everything else on the canvas
            }
            Debug::Log("demo: popup opened");
        });
}

}  // namespace engine

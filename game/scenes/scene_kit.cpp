/*
 * Builds the common parts of a scene in code, each function creating its own game objects and
 * returning the component or object a caller may want to adjust. Fade and Popup also wire their
 * pieces together: the controller component receives pointers to the overlay, animator or panels
 * made beside it. Icons are drawn afresh on each call, while the sounds and music are generated on
 * first use and then shared through static lists.
 */
#include "game/scenes/scene_kit.h"

#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/core/fade_controller.h"
#include "game/core/game_layers.h"
#include "game/core/popup_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/text_ids.h"
#include "game/scenes/ui_builder.h"

namespace game::kit {
using namespace engine;

Camera* MainCamera(const Vector3& position, const Vector3& target, Color background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    // The position has to be set first, as the direction to the target is worked out from it.
    go->transform()->LookAt(target);
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = background;
    cam->cullingMask = kMainCameraMask;
    return cam;
}

// A directional light has no place that matters, so only its angles are set.
Light* Sun(const Vector3& euler, float intensity) {
    GameObject* go = GameObject::Create("Sun");
    go->transform()->SetEulerAngles(euler);
    auto* l = go->AddComponent<Light>();
    l->type = LightType::Directional;
    l->intensity = intensity;
    l->color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    return l;
}

// Position and scale are local, so a parent's own transform applies on top of them. Only a
// renderer is added: a caller that wants something solid must add a collider itself.
GameObject* Primitive(PrimitiveType type, const std::string& name, const Vector3& position,
                      const Vector3& scale, Color color, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    r->material()->SetColor(color);
    return go;
}

// The default size of 200 gives a scale of 20 in x and z.
GameObject* Ground(float size, Color color) {
    // The plane primitive is 10 m across.
    return Primitive(PrimitiveType::Plane, "Ground", vec3::zero, Vector3(size / 10.0f, 1.0f, size / 10.0f),
                     color);
}

// With `defaultOut` the scene starts black and waits to be cleared; without it the overlay starts
// transparent with its image disabled.
FadeController* Fade(bool defaultOut) {
    GameObject* canvas = ui::Canvas("FadeCanvas", ui::kFadeSortOrder);
    GameObject* overlay =
        ui::FullPanel(canvas->transform(), "FadeOverlay", Color(0, 0, 0, defaultOut ? 1.0f : 0.0f));
    Image* image = overlay->GetComponent<Image>();
    image->SetEnabled(defaultOut);

    // The overlay darkens over the fade's second and clears over the next.
    auto open = std::make_shared<TweenClip>("FadeOpen");
    // The clip finds its target by name, so "FadeOverlay" here and in FadeClose must match the
    // panel created above. The tint is done at 0.9, slightly before the second is up.
    open->Tint("FadeOverlay", Color(0, 0, 0, 0), Color(0, 0, 0, 1), 0.0f, 0.9f);
    auto close = std::make_shared<TweenClip>("FadeClose");
    close->Tint("FadeOverlay", Color(0, 0, 0, 1), Color(0, 0, 0, 0), 0.0f, 0.9f);
    auto machine = std::make_shared<AnimatorController>();
    // Idle has no clip, so the starting colour set above stays until a trigger fires. Each trigger
    // shares its name with the state it leads to.
    machine->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddState("Idle", nullptr)
        .AddState("Open", open)
        .AddState("Close", close)
        .SetDefaultState("Idle")
        .AddTriggerTransition("", "Open", "Open")
        .AddTriggerTransition("", "Close", "Close");
    auto* animator = canvas->AddComponent<Animator>();
    animator->SetController(machine);

    auto* fade = canvas->AddComponent<FadeController>();
    fade->animator = animator;
    fade->overlay = image;
    fade->defaultOut = defaultOut;
    return fade;
}

void Sounds() {
    GameObject* go = GameObject::Create("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    // The source sits on the same object as the manager, so the two live and go together.
    sm->soundSource = go->AddComponent<AudioSource>();
    sm->soundClips = EffectClips();
}

PopupManager* Popup() {
    auto* popup = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    // The box is a child of the blocker, so it shows only while both are active.
    GameObject* blocker = ui::Modal("PopupBlocker");
    GameObject* box = ui::Panel(blocker->transform(), "Popup", {{0.5f, 0.5f}, {0, 0}, {700, 260}});
    popup->mainText = ui::Label(box->transform(), "PopupText", {{0.5f, 0.5f}, {0, 30}, {640, 150}}, -1, 26);
    // The handler keeps a plain pointer to the popup, which sits on a separate object and must
    // live as long as the button can be pressed.
    ui::Button(box->transform(), "PopupCloseButton", {{0.5f, 0.0f}, {0, 50}, {200, 56}}, kTextOk, popup,
               [popup] { popup->ClosePopup(); });
    // Only the box is switched off here; the manager gets both objects and so can show and hide
    // them itself.
    box->SetActive(false);
    popup->blockTouch = blocker;
    popup->popupObject = box;
    return popup;
}

namespace {
// A 32x32 white icon whose pixels `inside` keeps (x, y from the bottom-left, 0..31).
template <typename Inside>
std::shared_ptr<Sprite> Icon(const std::string& name, Inside inside) {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    // Pixels outside the shape are white with zero alpha rather than black, so smoothing along the
    // edge does not bring in a dark rim.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y, inside(x, y) ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0));
    texture->Apply();
    return Sprite::Create(name, texture);
}
}  // namespace

// The column at x = 8 allows a distance of 9 from row 16, so rows 7 to 25 are filled; at x = 17 it
// is rows 12 to 20, and at x = 26 only row 16 is left.
std::shared_ptr<Sprite> PlayIcon() {
    // A triangle pointing right: narrower toward the tip.
    return Icon("PlayIcon", [](int x, int y) { return x >= 8 && x <= 26 && std::abs(y - 16) * 2 <= 26 - x; });
}

std::shared_ptr<Sprite> PauseIcon() {
    return Icon("PauseIcon", [](int x, int y) {
        // Two bars 6 pixels wide and 21 high, with a gap of 5 columns (14 to 18) between them.
        return y >= 6 && y <= 26 && ((x >= 8 && x <= 13) || (x >= 19 && x <= 24));
    });
}

// The placeholder clips are synthesised once a run and shared by every scene that plays them: they
// never change (AudioClip is immutable), and making them again was most of a scene load's time.
std::vector<std::shared_ptr<const AudioClip>> EffectClips() {
    // A clip's place in the list is its id: "upgrade" is 0, "purchase" 2 and "door" 7. Add new
    // clips at the end, as inserting one shifts the ids after it.
    static const std::vector<std::shared_ptr<const AudioClip>> clips{
        ToneGenerator::Chime("upgrade", {523.25f, 659.25f, 783.99f, 1046.5f}, 0.09f),
        ToneGenerator::Chime("equip", {659.25f, 880.0f}, 0.08f),
        ToneGenerator::Chime("purchase", {880.0f, 1318.5f}, 0.07f),
        ToneGenerator::Noise("paint", 0.35f, 0.25f),
        ToneGenerator::Noise("sticker", 0.15f, 0.3f),
        ToneGenerator::Chime("food", {587.33f, 783.99f}, 0.1f),
        ToneGenerator::Tone("bus", 220.0f, 0.6f, 0.35f),
        ToneGenerator::Noise("door", 0.2f, 0.35f),
    };
    // The caller gets its own copy of the list, but the pointers in it lead to the same clips, so
    // changing the list leaves other scenes alone.
    return clips;
}

std::vector<Track> MusicTracks() {
    // Each title is written twice, once for the Track and once for its clip, so a rename has to
    // touch both.
    static const std::vector<Track> tracks{
        {"Highway Morning",
         ToneGenerator::Chime("Highway Morning", {392.0f, 493.88f, 587.33f, 493.88f, 440.0f, 392.0f}, 0.45f,
                              1.2f, 0.35f)},
        {"Depot Blues",
         ToneGenerator::Chime("Depot Blues", {261.63f, 311.13f, 349.23f, 392.0f, 349.23f, 311.13f}, 0.5f,
                              1.2f, 0.35f)},
        {"Night Shift",
         ToneGenerator::Chime("Night Shift", {220.0f, 261.63f, 329.63f, 293.66f, 246.94f, 220.0f}, 0.55f,
                              1.2f, 0.35f)},
    };
    return tracks;
}

// Kept out of MusicTracks, so a player working through that list does not come across the menu
// theme.
std::shared_ptr<const AudioClip> MenuMusic() {
    static const std::shared_ptr<const AudioClip> clip = ToneGenerator::Chime(
        "Menu Theme", {329.63f, 392.0f, 440.0f, 392.0f, 329.63f, 293.66f, 329.63f, 261.63f}, 0.5f, 1.2f,
        0.3f);
    return clip;
}

}  // namespace game::kit

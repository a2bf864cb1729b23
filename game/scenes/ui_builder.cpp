/*
 * Makes the game's standard widgets as GameObjects under a given parent, with shared sizes,
 * colours and text handling. Most helpers place an object by anchor, position and size, add an
 * Image and the engine component, then attach captions or fill parts as children. Text goes
 * through AddText, which decides whether it follows the language table. The return value is the
 * part a caller needs next, which for a bar is its inner fill and for a modal its blocker.
 */
#include "game/scenes/ui_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/language_manager.h"

namespace game::ui {
using namespace engine;

namespace {
// Both anchors are set to the same point, so sizeDelta is the actual size and does not stretch
// with the parent. Anchor {1, 0} with position {-130, 50} means 130 left of and 50 above the
// parent's bottom right corner.
RectTransform* Placed(GameObject* go, const Place& p) {
    RectTransform* rt = RequireRectTransform(go);
    rt->anchorMin = rt->anchorMax = p.anchor;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    return rt;
}

Text* AddText(GameObject* go, int textId, int fontSize, const std::string& literal) {
    Text* t = go->AddComponent<Text>();
    t->color = kTextColor;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    // Captions lie over buttons and other controls; as raycast targets they would take the pointer
    // hits meant for the widget beneath.
    t->raycastTarget = false;
    t->SetText(literal);
    // A negative id means fixed text: no language script is attached and the literal stays. Id 0
    // is a valid row, hence >= and not >.
    if (textId >= 0) go->AddComponent<TextLanguageScript>()->id = textId;
    return t;
}

Text* CaptionInside(Transform* parent, int textId, int fontSize, const std::string& literal) {
    GameObject* go = GameObject::Create("Label", parent);
    RequireRectTransform(go)->Stretch();
    return AddText(go, textId, fontSize, literal);
}
}  // namespace

GameObject* Canvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    // The engine:: prefix is needed because the function Canvas in this namespace hides the class
    // of the same name; Button, Slider, Toggle and others below need it too.
    auto* c = go->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    c->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Layouts are written in units of a 1280 by 720 screen. At 2560 by 1440 both ratios are 2, so
    // everything doubles.
    c->referenceResolution = {1280.0f, 720.0f};
    c->matchWidthOrHeight = 0.5f;
    RequireRectTransform(go);
    return go;
}

// Returns the blocker, not the canvas, which is named with "Layer" added and stays active. Put the
// contents under the returned object: a child of the canvas itself would remain visible while the
// modal is hidden.
GameObject* Modal(const std::string& name, Color dim) {
    GameObject* canvas = Canvas(name + "Layer", kModalSortOrder);
    // The blocker is a raycast target even when fully transparent: it is what makes the layer modal.
    GameObject* blocker = FullPanel(canvas->transform(), name, dim);
    blocker->SetActive(false);
    return blocker;
}

GameObject* FullPanel(Transform* parent, const std::string& name, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    RequireRectTransform(go)->Stretch();
    Image* img = go->AddComponent<Image>();
    img->color = color;
    return go;
}

GameObject* Panel(Transform* parent, const std::string& name, const Place& place, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, place);
    go->AddComponent<Image>()->color = color;
    return go;
}

Text* Label(Transform* parent, const std::string& name, const Place& place, int textId, int fontSize,
            const std::string& literal) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, place);
    return AddText(go, textId, fontSize, literal);
}

engine::Button* Button(Transform* parent, const std::string& name, const Place& place, int textId,
                       const Object* owner, std::function<void()> onClick, const std::string& literal) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, place);
    go->AddComponent<Image>()->color = kButtonColor;
    auto* b = go->AddComponent<engine::Button>();
    // An empty onClick adds no listener, so a caller can pass none and attach its own to the
    // returned button.
    if (onClick) b->onClick.AddListener(owner, std::move(onClick));
    CaptionInside(go->transform(), textId, 24, literal);
    return b;
}

// Returns the fill image so the caller can drive SetFillAmount directly; the dark backing is its
// parent. It starts empty.
Image* Bar(Transform* parent, const std::string& name, const Place& place, Color fill) {
    GameObject* back = Panel(parent, name, place, Color(0.2f, 0.2f, 0.24f, 1.0f));
    GameObject* go = GameObject::Create(name + "Fill", back->transform());
    RequireRectTransform(go)->Stretch();
    Image* img = go->AddComponent<Image>();
    img->color = fill;
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->SetFillAmount(0.0f);
    return img;
}

engine::Slider* Slider(Transform* parent, const std::string& name, const Place& place, float min, float max) {
    GameObject* go = Panel(parent, name, place, Color(0.2f, 0.2f, 0.24f, 1.0f));
    GameObject* fill = GameObject::Create("Fill", go->transform());
    RectTransform* fr = RequireRectTransform(fill);
    fr->Stretch();
    fill->AddComponent<Image>()->color = kButtonColor;
    auto* s = go->AddComponent<engine::Slider>();
    s->minValue = min;
    s->maxValue = max;
    // The slider moves this rectangle to show its value. Only the range is set here; the starting
    // value is left to the caller.
    s->fillRect = fr;
    return s;
}

engine::Toggle* Toggle(Transform* parent, const std::string& name, const Place& place, int textId) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, place);
    go->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.24f, 1.0f);
    auto* t = go->AddComponent<engine::Toggle>();
    GameObject* mark = GameObject::Create("Checkmark", go->transform());
    RectTransform* mr = RequireRectTransform(mark);
    // The mark is sized from the toggle's height and kept at its left end. For a height of 50 it
    // is 30 square, centred at x = 25, which leaves 10 units on the left, above and below.
    mr->anchorMin = mr->anchorMax = {0.0f, 0.5f};
    mr->anchoredPosition = {place.size.y * 0.5f, 0.0f};
    mr->sizeDelta = {place.size.y * 0.6f, place.size.y * 0.6f};
    Image* check = mark->AddComponent<Image>();
    check->color = kButtonColor;
    t->graphic = check;
    CaptionInside(go->transform(), textId, 22, "");
    return t;
}

// Comes without options; the caller adds them. The caption has no language script, so it can show
// whichever option is chosen.
engine::Dropdown* Dropdown(Transform* parent, const std::string& name, const Place& place) {
    GameObject* go = Panel(parent, name, place, kButtonColor);
    auto* d = go->AddComponent<engine::Dropdown>();
    d->captionText = CaptionInside(go->transform(), -1, 22, "");
    return d;
}

engine::InputField* InputField(Transform* parent, const std::string& name, const Place& place, int hintTextId,
                               int limit) {
    GameObject* go = Panel(parent, name, place, Color(0.06f, 0.07f, 0.1f, 1.0f));
    auto* field = go->AddComponent<engine::InputField>();
    field->targetGraphic = go->GetComponent<Image>();
    field->characterLimit = limit;
    // Leaves 12 units free on each side: a field 300 wide gives a text area of 276. The hint and
    // the typed text share this rectangle, so they appear in the same place.
    const Place inside{{0.5f, 0.5f}, {0.0f, 0.0f}, {place.size.x - 24.0f, place.size.y}};
    Text* hint = Label(go->transform(), "Placeholder", inside, hintTextId, 24);
    hint->color = Color(0.7f, 0.72f, 0.76f, 0.8f);
    field->placeholder = hint;
    // Id -1 because this label holds what the player types; a language script belongs only on the
    // hint.
    field->textComponent = Label(go->transform(), "Text", inside, -1, 26);
    return field;
}

}  // namespace game::ui

/*
 * Builds ready-made UI objects in code: each function creates a game object with a RectTransform,
 * places it, adds the components and links the child parts the control refers to. Most controls
 * start from CreateImage or UiObject plus SetRect, so their position is the offset of their centre
 * from the parent's centre. Labels and panels stretch over their parent instead. The returned
 * component is the control itself; its object is reached through gameObject().
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine::ui {

namespace {
GameObject* UiObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // The rest of the code uses the result of Rt without a null check, so objects made here get
    // their RectTransform before anything else.
    RequireRectTransform(go);
    return go;
}
RectTransform* Rt(GameObject* go) {
    return go->GetComponent<RectTransform>();
}
// A text that covers its whole parent and follows its size, used for the labels inside controls.
Text* FillText(std::string name, Transform* parent, std::string text, int fontSize, TextAnchor align) {
    GameObject* go = UiObject(std::move(name), parent);
    Rt(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}
}  // namespace

GameObject* CreateCanvas(std::string name, int sortingOrder) {
    // No parent: a canvas is created at the root.
    GameObject* go = UiObject(std::move(name), nullptr);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* CreateScaledCanvas(std::string name, Vector2 reference, float match, int sortingOrder) {
    GameObject* go = CreateCanvas(std::move(name), sortingOrder);
    auto* c = go->GetComponent<Canvas>();
    c->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c->referenceResolution = reference;
    c->matchWidthOrHeight = match;
    return go;
}

void SetRect(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size) {
    // With both anchors on one point the size does not depend on the parent, so sizeDelta is the
    // full size. The centred pivot makes the position that of the rectangle's centre.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = Vector2(0.5f);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

Image* CreatePanel(std::string name, Transform* parent, Color color) {
    GameObject* go = UiObject(std::move(name), parent);
    Rt(go)->Stretch();
    auto* img = go->AddComponent<Image>();
    img->color = color;
    return img;
}

Image* CreateImage(std::string name, Transform* parent, Vector2 position, Vector2 size, Color color) {
    GameObject* go = UiObject(std::move(name), parent);
    SetRect(Rt(go), Vector2(0.5f), position, size);
    auto* img = go->AddComponent<Image>();
    img->color = color;
    return img;
}

Text* CreateText(std::string name, Transform* parent, std::string text, Vector2 position, Vector2 size,
                 int fontSize, TextAnchor alignment) {
    GameObject* go = UiObject(std::move(name), parent);
    SetRect(Rt(go), Vector2(0.5f), position, size);
    auto* t = go->AddComponent<Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->alignment = alignment;
    return t;
}

Button* CreateButton(std::string name, Transform* parent, std::string label, Vector2 position, Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, position, size, Color::white());
    auto* b = img->gameObject()->AddComponent<Button>();
    // The image sits on the button's own object, so the tint colours the whole face while the
    // label keeps its colour.
    b->targetGraphic = img;
    FillText("Text", img->transform(), std::move(label), 14, TextAnchor::MiddleCenter);
    return b;
}

Toggle* CreateToggle(std::string name, Transform* parent, std::string label, Vector2 position, Vector2 size) {
    GameObject* go = UiObject(std::move(name), parent);
    SetRect(Rt(go), Vector2(0.5f), position, size);
    auto* t = go->AddComponent<Toggle>();
    // The box is a square as high as the control, and the label takes the width that remains.
    float box = size.y;
    Image* bg = CreateImage("Background", go->transform(), Vector2(0.0f), Vector2(box, box));
    // Moves the box from the centre to the left edge: with a height of 20 its centre lies 10 from
    // the edge, so it covers 0..20.
    SetRect(Rt(bg->gameObject()), Vector2(0.0f, 0.5f), Vector2(box * 0.5f, 0.0f), Vector2(box, box));
    Image* check = CreateImage("Checkmark", bg->transform(), Vector2(0.0f), Vector2(box * 0.6f, box * 0.6f),
                               Color(0.2f, 0.2f, 0.2f, 1.0f));
    Text* text = FillText("Label", go->transform(), std::move(label), 14, TextAnchor::MiddleLeft);
    // The label is stretched, so a negative sizeDelta narrows it. In a control 160 wide with a box
    // of 20 it becomes 135 wide, and the shift of 12.5 places it at 25..160, a gap of 5 after the
    // box.
    text->rectTransform()->sizeDelta = Vector2(-box - 5.0f, 0.0f);
    text->rectTransform()->anchoredPosition = Vector2((box + 5.0f) * 0.5f, 0.0f);
    // The toggle's own object has no graphic, so the fallback in Selectable::Awake would find
    // none.
    t->targetGraphic = bg;
    t->graphic = check;
    // A new toggle is off. Hiding the mark here matches that before Toggle::Start has run.
    check->SetEnabled(false);
    return t;
}

Slider* CreateSlider(std::string name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = UiObject(std::move(name), parent);
    SetRect(Rt(go), Vector2(0.5f), position, size);
    auto* s = go->AddComponent<Slider>();
    // The background spans the control, so there is a graphic to hit along the full length and not
    // just at the handle.
    CreatePanel("Background", go->transform(), Color(0.8f, 0.8f, 0.8f, 1.0f))->raycastTarget = true;
    GameObject* area = UiObject("Fill Area", go->transform());
    Rt(area)->Stretch();
    // Starts stretched with its parent. The slider later narrows its anchors along one axis, and
    // the fill's size follows from them.
    Image* fill = CreatePanel("Fill", area->transform(), Color(0.3f, 0.6f, 1.0f, 1.0f));
    GameObject* slide = UiObject("Handle Slide Area", go->transform());
    Rt(slide)->Stretch();
    Image* handle = CreateImage("Handle", slide->transform(), Vector2(0.0f), Vector2(size.y, size.y));
    // Anchored over the full height at the left edge: sizeDelta adds nothing to the height and
    // sets the width to size.y. For a horizontal slider UpdateVisuals then moves just the x
    // anchors, so the handle keeps this shape.
    Rt(handle->gameObject())->anchorMin = Vector2(0.0f, 0.0f);
    Rt(handle->gameObject())->anchorMax = Vector2(0.0f, 1.0f);
    Rt(handle->gameObject())->sizeDelta = Vector2(size.y, 0.0f);
    s->fillRect = Rt(fill->gameObject());
    s->handleRect = Rt(handle->gameObject());
    s->targetGraphic = handle;
    return s;
}

Dropdown* CreateDropdown(std::string name, Transform* parent, const std::vector<std::string>& options,
                         Vector2 position, Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, position, size, Color::white());
    auto* d = img->gameObject()->AddComponent<Dropdown>();
    d->targetGraphic = img;
    d->captionText = FillText("Label", img->transform(), "", 14, TextAnchor::MiddleLeft);
    d->itemHeight = size.y;
    d->AddOptions(options);
    return d;
}

InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder, Vector2 position,
                             Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, position, size, Color::white());
    auto* f = img->gameObject()->AddComponent<InputField>();
    f->targetGraphic = img;
    // The placeholder and the typed text are two separate labels over the same rectangle; the grey
    // italic style applies to the placeholder alone.
    Text* ph = FillText("Placeholder", img->transform(), std::move(placeholder), 14, TextAnchor::MiddleLeft);
    ph->color = Color(0.5f, 0.5f, 0.5f, 0.75f);
    ph->fontStyle = FontStyle::Italic;
    f->placeholder = ph;
    f->textComponent = FillText("Text", img->transform(), "", 14, TextAnchor::MiddleLeft);
    return f;
}

ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 position, Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, position, size, Color(1, 1, 1, 0.4f));
    GameObject* go = img->gameObject();
    // The mask sits on the same object as the ScrollRect. No viewport is set, so ScrollRect falls
    // back to this object's rectangle, and the clipped area and the scrolled area agree.
    go->AddComponent<RectMask2D>();
    auto* s = go->AddComponent<ScrollRect>();
    GameObject* content = UiObject("Content", go->transform());
    RectTransform* rt = Rt(content);
    // Anchored along the top edge with the pivot at the top, so the content grows downwards as
    // rows are added and its first row stays in place.
    rt->anchorMin = Vector2(0.0f, 1.0f);
    rt->anchorMax = Vector2(1.0f, 1.0f);
    rt->pivot = Vector2(0.5f, 1.0f);
    rt->anchoredPosition = Vector2(0.0f);
    // Zero width on top of stretched anchors means exactly as wide as the view. The height starts
    // at zero and comes from the ContentSizeFitter below.
    rt->sizeDelta = Vector2(0.0f);
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    s->content = rt;
    s->vertical = true;
    s->horizontal = false;
    return s;
}

Joystick* CreateJoystick(std::string name, Transform* parent, Vector2 position, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, position, size, Color(1, 1, 1, 0.3f));
    auto* j = bg->gameObject()->AddComponent<Joystick>();
    // The handle is 40 percent of the pad: 40 by 40 for a size of 100 by 100.
    Image* handle = CreateImage("Handle", bg->transform(), Vector2(0.0f), size * 0.4f, Color(1, 1, 1, 0.8f));
    // Pointer hits over the handle go to the background, the object that carries the Joystick.
    handle->raycastTarget = false;
    j->handle = handle->rectTransform();
    return j;
}

}  // namespace engine::ui

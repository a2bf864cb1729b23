/*
 * Keeps a chosen index over a public option list, mirrors it in the caption, and builds the open
 * list from scratch each time it is shown. A click toggles Show and Hide; a row's click goes
 * through Pick, which closes the list and then sets the value. The blocker and the list live under
 * the root canvas rather than under the dropdown, so disabling or destroying the dropdown has to
 * call Hide to remove them.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace engine {

int Dropdown::value() const {
    if (options.empty()) return 0;
    // Clamped on every read because options is public and may shrink after value_ was stored: a
    // stored 5 with three options left reads as 2.
    return Mathf::Clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
    // Taken through value(), so the comparison below is against the index callers could see, not a
    // stale stored one. The caption is refreshed before listeners run.
    int before = value();
    value_ = options.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* o = options.empty() ? nullptr : &options[static_cast<size_t>(value())];
    if (Text* t = captionText.get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // A list that is already open keeps its rows; new options appear in it the next time Show
    // runs.
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Start() {
    Selectable::Start();
    RefreshShownValue();
}
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}
void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::Pick(int index) {
    // Closing first means that onValueChanged listeners find expanded() false and may open the
    // list again.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (expanded() || !isActiveAndEnabled()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    auto* self = GetComponent<RectTransform>();
    if (canvas == nullptr || self == nullptr) {
        Debug::LogOnce("Dropdown.Show.canvas." + gameObject()->name, LogLevel::Warning,
                       "Dropdown '" + gameObject()->name + "' is not on a canvas; its list cannot open");
        return;
    }
    Transform* root = canvas->rootCanvas()->transform();
    const float scale = canvas->scaleFactor();
    const Rect me = self->screenRect();

    // The blocker sits just under the list and closes it when anything else is pressed.
    GameObject* blocker = GameObject::Create("Blocker", root);
    auto* bc = blocker->AddComponent<Canvas>();
    bc->overrideSorting = true;
    bc->sortingOrder = listSortingOrder - 1;
    RequireRectTransform(blocker)->Stretch();
    blocker->AddComponent<Image>()->color = Color::clear();
    Ref<Dropdown> owner(this);
    blocker->AddComponent<Button>()->onClick.AddListener(this, [owner] {
        if (Dropdown* d = owner.get()) d->Hide();
    });
    blocker_ = blocker;

    GameObject* list = GameObject::Create("Dropdown List", root);
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = listSortingOrder;
    RequireRectTransform(list)->Stretch();
    list_ = list;
    // Rows are sized in canvas units but placed in screen pixels. With itemHeight 30 and scale 2 a
    // row is 60 pixels high, so below a bottom edge at y 400 the first two centres fall at 370 and
    // 310.
    const float rowPixels = itemHeight * scale;
    for (size_t i = 0; i < options.size(); ++i) {
        Button* item =
            ui::CreateButton("Item " + std::to_string(i) + ": " + options[i].text, list->transform(),
                             options[i].text, Vector2(0.0f), Vector2(me.width / scale, itemHeight));
        auto* rt = item->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = Vector2(0.0f);
        rt->pivot = Vector2(0.5f);
        // Rows hang below the dropdown, the first one just under it.
        rt->SetScreenPosition({me.center().x, me.yMin() - rowPixels * (static_cast<float>(i) + 0.5f)});
        if (static_cast<int>(i) == value())
            if (auto* img = item->GetComponent<Image>()) img->color = Color(0.85f, 0.9f, 1.0f, 1.0f);
        int index = static_cast<int>(i);
        item->onClick.AddListener(this, [owner, index] {
            if (Dropdown* d = owner.get()) d->Pick(index);
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    // Dropping both references makes expanded() false at once and a repeated Hide harmless.
    list_.reset();
    blocker_.reset();
}

}  // namespace engine

#include "engine/ui/ui_script_commands.h"

#include <algorithm>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/script_commands.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_elements.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// The control a pointer event on `go` would reach.
GameObject* ControlOf(GameObject* go) {
    if (GameObject* c = ui::GetEventHandler<IPointerClickHandler>(go)) return c;
    return ui::GetEventHandler<IPointerDownHandler>(go);
}

// The part of an element a pointer can reach on screen.
Rect Reachable(const ui::Element& e) {
    Rect r = ui::Intersect(
        e.screenRect, Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (e.clipped) r = ui::Intersect(r, e.clipRect);
    return r;
}

struct Target {
    GameObject* shown = nullptr;  // the object whose graphic is aimed at
    GameObject* control = nullptr;
    Rect area;
};

// Controls win over plain graphics, names over labels, and the topmost over the rest: "Fade" finds
// the button labelled Fade rather than the full-screen fade image of that name.
std::optional<Target> Find(std::string_view key) {
    std::vector<ui::Element> elements = ui::CollectElements();
    std::optional<Target> best;
    int bestRank = 99;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Rect area = Reachable(*it);
        if (area.width <= 0.0f || area.height <= 0.0f) continue;
        GameObject* go = it->graphic->gameObject();
        GameObject* control = ControlOf(go);
        bool byName = go->name == key || (control != nullptr && control->name == key);
        auto* text = dynamic_cast<Text*>(it->graphic);
        bool byLabel = !byName && text != nullptr && Trim(text->text()) == key;
        if (!byName && !byLabel) continue;
        int rank = (control != nullptr ? 0 : 2) + (byName ? 0 : 1);
        if (rank < bestRank) {
            bestRank = rank;
            best = Target{go, control, area};
        }
    }
    return best;
}

// " ('NAME' is hidden)" when an object of that name exists but is switched off, so a script that
// clicks too early says why.
std::string Hidden(std::string_view key) {
    for (GameObject* go : detail::AllObjects())
        if (go->name == key && !go->activeInHierarchy()) return " ('" + std::string(key) + "' is hidden)";
    return {};
}

// The names of the controls a pointer can reach now, for the message of a click that found nothing.
std::string OnScreen() {
    std::vector<std::string> names;
    for (const ui::Element& e : ui::CollectElements()) {
        Rect area = Reachable(e);
        if (area.width <= 0.0f || area.height <= 0.0f) continue;
        GameObject* control = ControlOf(e.graphic->gameObject());
        if (control == nullptr || std::find(names.begin(), names.end(), control->name) != names.end())
            continue;
        names.push_back(control->name);
    }
    if (names.empty()) return "no controls";
    constexpr size_t kShown = 12;
    std::string out;
    for (size_t i = 0; i < names.size() && i < kShown; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > kShown) out += ", ... " + std::to_string(names.size() - kShown) + " more";
    return out;
}

}  // namespace

bool ScriptClick(std::string_view args, std::string& error) {
    error.clear();
    EventSystem* es = EventSystem::current();
    if (es == nullptr) {
        error = "click: the UI event system is not installed";
        return false;
    }
    std::string_view key = Unquote(args);
    if (key.empty()) {
        error = "click: give the name or the label of a control";
        return false;
    }
    UpdateLayout();
    std::optional<Target> t = Find(key);
    if (!t) {
        error = "click: no control named or labelled '" + std::string(key) + "' is on screen" + Hidden(key) +
                " (on screen: " + OnScreen() + ")";
        return false;
    }
    const Vector2 point = t->area.center();
    UiHit hit = es->Raycast(point);
    GameObject* reached = hit ? ControlOf(hit.gameObject) : nullptr;
    // A pointer still lands where it was aimed (whatever covers the control takes it, as it would for
    // a player), but the script learns that its click did not do what the line says.
    if (!hit) {
        error = "click '" + std::string(key) + "': pointers pass through it (nothing takes the click)";
    } else if (t->control != nullptr && reached != t->control) {
        error = "click '" + std::string(key) + "': covered by '" +
                (reached ? reached : hit.gameObject)->name + "'";
    } else if (t->control != nullptr) {
        auto* sel = t->control->GetComponent<Selectable>();
        if (sel != nullptr && !sel->IsInteractable())
            error = "click '" + std::string(key) + "': not interactable";
    }
    es->ClickAt(point);
    return error.empty();
}

bool ScriptType(std::string_view text, std::string& error) {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) {
        error = "type: the UI event system is not installed";
        return false;
    }
    GameObject* sel = es->currentSelectedGameObject();
    auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
    if (field == nullptr || !field->isFocused()) {
        error = "type: no text field has the focus (click one first)";
        return false;
    }
    if (!Input::state().AddText(text)) {
        error = "type: the text is not UTF-8";
        return false;
    }
    return true;
}

void RegisterUiScriptCommands() {
    RegisterScriptCommand("click", "click NAME-OR-LABEL",
                          [](std::string_view args, std::string& error) { return ScriptClick(args, error); });
    RegisterScriptCommand("type", "type TEXT", [](std::string_view args, std::string& error) {
        // The text is the rest of the line as written (one separating space already removed by the
        // runner or not: leading spaces are dropped).
        std::string_view t = args;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        return ScriptType(t, error);
    });
}

}  // namespace engine

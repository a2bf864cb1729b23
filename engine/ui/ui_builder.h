#pragma once
// Building blocks for scene builders, prefabs and tests: each call creates one UI object (with its
// children) under `parent`, centred on the parent's centre at `position` (canvas units) unless said
// otherwise. Names follow the objects' roles ("Text", "Placeholder", "Handle"...), so scripts and tests
// can find the parts.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class Button;
class Dropdown;
class GameObject;
class InputField;
class Joystick;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class Transform;

namespace ui {

// A root canvas at one pixel per unit.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0);
// A root canvas laid out for `referenceResolution` and scaled to the screen.
GameObject* CreateScaledCanvas(std::string name, Vector2 referenceResolution, float matchWidthOrHeight = 0.5f,
                               int sortingOrder = 0);

// Anchors `rt` at one point of its parent (0..1), pivot in the middle, at `position` from that point.
void SetRect(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size);

// A full-size image over its parent: backgrounds, blockers, fades.
Image* CreatePanel(std::string name, Transform* parent, Color color = Color(1, 1, 1, 0.4f));
Image* CreateImage(std::string name, Transform* parent, Vector2 position, Vector2 size,
                   Color color = Color::white());
Text* CreateText(std::string name, Transform* parent, std::string text, Vector2 position, Vector2 size,
                 int fontSize = 14, TextAnchor alignment = TextAnchor::MiddleCenter);
// Image + Button, with its label in a child "Text" that fills it.
Button* CreateButton(std::string name, Transform* parent, std::string label, Vector2 position, Vector2 size);
// A box ("Background" image) with its "Checkmark" and a "Label" text beside it.
Toggle* CreateToggle(std::string name, Transform* parent, std::string label, Vector2 position, Vector2 size);
// "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle".
Slider* CreateSlider(std::string name, Transform* parent, Vector2 position, Vector2 size);
// Image + Dropdown with its caption in "Label".
Dropdown* CreateDropdown(std::string name, Transform* parent, const std::vector<std::string>& options,
                         Vector2 position, Vector2 size);
// Image + InputField with "Placeholder" and "Text" children.
InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder, Vector2 position,
                             Vector2 size);
// A clipped viewport with a "Content" child that stacks its rows top-down and grows with them; add
// rows under scroll->content.
ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 position, Vector2 size);
// A round background with a "Handle".
Joystick* CreateJoystick(std::string name, Transform* parent, Vector2 position, Vector2 size);

}  // namespace ui
}  // namespace engine

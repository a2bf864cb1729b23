#pragma once
// Graphics: the visible pieces of a UI tree. Graphic is the base (colour, raycast target); Image shows
// a sprite (or a flat colour) and can be partly filled, the way progress bars and stamina rings are
// drawn; RawImage shows any texture (a render texture of a minimap camera); Text shows a string.
//
// The window backend draws them from CollectUiDrawList (engine/ui/ui_draw_list.h). Text is shaped
// there; here a Text is only its string and how it should look. Hit testing uses rectangles only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Pointers stop at this graphic (and reach the controls on it and above it).
    bool raycastTarget = true;
    // The colour a Selectable's transition multiplies in (pressed, disabled...). Drawn colour is
    // color * tint * the alpha of the CanvasGroups above.
    Color tint = Color::white();

    void Awake() override;
    RectTransform* rectTransform() const;
    Canvas* canvas() const;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin values per method:
//   Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
//   Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner the fan turns about);
//   Radial180 0 bottom, 1 left, 2 top, 3 right (the edge); Radial360 0 bottom, 1 right, 2 top, 3 left
//   (where the sweep starts).

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // null: a flat colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // The filled part as a polygon in 0..1 coordinates of the rectangle (0,0 bottom-left), to be drawn
    // as a triangle fan from the first point. The whole rectangle unless type is Filled; empty when
    // nothing is filled.
    std::vector<Vector2> FillPolygon() const;

private:
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    // Drawn as the ellipse inscribed in its rectangle instead of the whole rectangle (a round minimap).
    bool round = false;

    // The drawn shape as a convex polygon in 0..1 coordinates of the rectangle (0,0 bottom-left), to be
    // drawn as a triangle fan from the first point; empty for the plain rectangle.
    std::vector<Vector2> ShapePolygon() const;
};

enum class FontRole { Normal, Arabic, Hindi };  // which of the game's three fonts
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
// clang-format on
// 0, 0.5 or 1 across (x) and up from the bottom (y) for an anchor.
Vector2 AnchorFraction(TextAnchor a);

class Text : public Graphic {
public:
    Text() { color = Color(0.2f, 0.2f, 0.2f, 1.0f); }

    const std::string& text() const { return text_; }
    // Bytes that are not UTF-8 become U+FFFD, so the shaper never sees broken text.
    void SetText(std::string value);

    FontRole font = FontRole::Normal;
    int fontSize = 14;  // canvas units; pixels = fontSize * canvas scale factor
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // wrap at the rectangle's width; off lets lines run past it
    bool bestFit = false;  // shrink (down to minFontSize) until the text fits
    int minFontSize = 10;
    float lineSpacing = 1.0f;
    bool rightToLeft = false;  // set for Arabic text so the shaper lays it out right to left

private:
    std::string text_;
};

}  // namespace engine

#pragma once
// What the window backend draws of the UI this frame, in order (draw front to back = list order):
// every visible graphic of every enabled canvas, sorted as the canvases and hierarchy say, with its
// final screen rectangle, clip rectangle and colour. The immediate-mode labels (GUI::drawList) go on
// top of all of it.
//
//   for (const UiDrawItem& d : CollectUiDrawList()) {
//       if (d.clipped) scissor(d.clipRect);
//       if (d.image)    draw d.image->sprite (or a flat quad) in d.rect, filled by
//                       d.image->FillPolygon(), tinted d.color
//       if (d.rawImage) draw d.rawImage->texture with d.rawImage->uvRect
//       if (d.text)     shape d.text->text() with font d.text->font at d.fontPixels, colour d.color,
//                       aligned by d.text->alignment inside d.rect
//   }
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Graphic;
class Image;
class RawImage;
class Text;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // exactly one of image, rawImage, text is set
    const RawImage* rawImage = nullptr;
    const Text* text = nullptr;
    int sortingOrder = 0;  // of the canvas layer it belongs to
    Rect rect;             // screen pixels, bottom-left origin
    bool clipped = false;
    Rect clipRect;             // screen pixels, when clipped
    Color color;               // graphic colour x transition tint x CanvasGroup alpha
    float scaleFactor = 1.0f;  // pixels per canvas unit
    float fontPixels = 0.0f;   // text: fontSize in pixels
};

// Settles the layout, then lists the graphics. Fully transparent ones are left out.
std::vector<UiDrawItem> CollectUiDrawList();

}  // namespace engine

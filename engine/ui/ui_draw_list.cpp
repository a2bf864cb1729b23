/*
 * Flattens the sorted elements into draw items, resolving each graphic's concrete type, final
 * colour and pixel scale, and skipping whatever would paint nothing.
 */
#include "engine/ui/ui_draw_list.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_elements.h"

namespace engine {

std::vector<UiDrawItem> CollectUiDrawList() {
    // Comes first because CollectElements only reads rectangles, so pending layout changes would
    // otherwise be missed.
    UpdateLayout();
    std::vector<UiDrawItem> out;
    RectTransform::ReadScope reading;
    for (const ui::Element& e : ui::CollectElements()) {
        UiDrawItem d;
        d.graphic = e.graphic;
        d.image = ComponentAs<Image>(e.graphic);
        d.rawImage = ComponentAs<RawImage>(e.graphic);
        d.text = ComponentAs<Text>(e.graphic);
        if (d.image == nullptr && d.rawImage == nullptr && d.text == nullptr) continue;
        d.color = e.graphic->color * e.graphic->tint;
        // Group alpha fades opacity only: 0.8 after the tint under a 0.5 group gives 0.4.
        d.color.a *= e.groupAlpha;
        if (d.color.a <= 0.0f) continue;
        if (d.text != nullptr && d.text->text().empty()) continue;
        d.sortingOrder = e.sortingCanvas ? e.sortingCanvas->sortingOrder : 0;
        d.rect = e.screenRect;
        d.clipped = e.clipped;
        d.clipRect = e.clipRect;
        if (auto* rt = e.graphic->rectTransform()) d.scaleFactor = rt->screenScale().y;
        // Needs scaleFactor from the line above: fontSize 14 at scale 2 gives 28 pixels.
        if (d.text != nullptr) d.fontPixels = static_cast<float>(d.text->fontSize) * d.scaleFactor;
        out.push_back(d);
    }
    return out;
}

}  // namespace engine

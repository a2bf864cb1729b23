/*
 * Keeps the stored string valid UTF-8 and converts pixel measurements into metres.
 */
#include "engine/ui/world_text.h"

#include <algorithm>

#include "engine/core/input.h"

namespace engine {

void WorldText::SetText(std::string value) {
    text_ = utf8::Valid(value) ? std::move(value) : utf8::Sanitized(value);
}

Vector2 WorldText::BoxSize(float pixelWidth, float pixelHeight, float pixelsPerEm) const {
    if (pixelsPerEm <= 0.0f || pixelWidth <= 0.0f || pixelHeight <= 0.0f) return {0.0f, 0.0f};
    const float metresPerPixel = std::max(0.0f, characterSize) / pixelsPerEm;
    Vector2 size{pixelWidth * metresPerPixel, pixelHeight * metresPerPixel};
    // Scales both axes alike to keep proportions: 4 x 1 with maxWidth 2 becomes 2 x 0.5.
    if (maxWidth > 0.0f && size.x > maxWidth) size *= maxWidth / size.x;
    return size;
}

}  // namespace engine

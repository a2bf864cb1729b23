#pragma once
// WorldText: a line of text standing in the 3D world (a road sign's destination, a board's label).
// Unlike a canvas Text it belongs to no canvas: it is drawn with the scene, at its object's pose,
// and hidden behind whatever stands between it and the camera (depth-tested like any mesh).
//
// The text lies in the object's local XY plane and reads from the side the object's -Z faces, like
// a board facing the viewer; characterSize is the height of one em in metres (before the object's
// scale). The window backend shapes it with the game's fonts (every language) and draws it; headless
// runs keep only the string, which is what tests read.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class WorldText : public Behaviour {
public:
    const std::string& text() const { return text_; }
    // Bytes that are not UTF-8 become U+FFFD, as on a canvas Text.
    void SetText(std::string value);

    Color color = Color::white();
    float characterSize = 0.5f;  // metres per em
    // Where the object's origin sits on the text's box (MiddleCenter: the text is centred on it).
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    // Metres; a line wider than this is scaled down to fit (a long name on a fixed board). 0: no limit.
    float maxWidth = 0.0f;

    // The text box's size in metres for a line `pixelWidth` x `pixelHeight` pixels laid out at
    // `pixelsPerEm`, after maxWidth's shrinking. The backend measures in pixels; this decides metres.
    Vector2 BoxSize(float pixelWidth, float pixelHeight, float pixelsPerEm) const;

private:
    std::string text_;
};

}  // namespace engine

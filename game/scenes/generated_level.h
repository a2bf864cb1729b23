#pragma once
// A generated level for the benchmarks and the loader tests: a camera over a field of static boxes
// in a few colours (the kind of plain geometry a zone is made of) with street lamps among them. The
// same text goes through the real checks and loader as a shipped level.
#include <string>

namespace game {

struct GeneratedLevelSize {
    int boxes = 3000;
    int lamps = 20;
    float side = 400.0f;  // metres: the field is side x side around the origin
};

// The level's JSON text; the same size always gives the same text.
std::string GeneratedLevelText(const GeneratedLevelSize& size = {});

}  // namespace game

#pragma once
// The game's own sprites: PNG files in data/sprites (drawn by scripts/make-icons), read on first use
// and kept for the run. Level parameters that name an icon are checked against kMarkerIcons when the
// levels load, so a misspelt icon is found at start.
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

// The places' icons of the screen markers and the minimap (data/sprites/marker_<name>.png).
inline const std::vector<std::string> kMarkerIcons = {"depot", "dealer", "office", "house", "restaurant",
                                                      "kiosk", "garage", "bus",    "zone",  "flag"};

// data/sprites/<file>.png as a sprite, or null (logged once) when it is missing or not a PNG.
std::shared_ptr<engine::Sprite> GameSprite(const std::string& file);
// The icon of a marker or minimap place ("depot" is marker_depot.png).
std::shared_ptr<engine::Sprite> MarkerIcon(const std::string& icon);

}  // namespace game

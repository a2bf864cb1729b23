#pragma once
// Generated stand-in pictures for the needs: the kiosk products' icons (NeedsCatalogue::Icons()),
// the drawer's health, eat and drink marks ("heart", "fork", "drop") and the empty-need vignette.
// Made once a run and shared; white on clear, tinted by the image that shows them.
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace game {

// The icon called `name`, or null (logged once) for a name it doesn't know.
std::shared_ptr<engine::Sprite> NeedsIcon(const std::string& name);
// A clear centre darkening to opaque at the edges, for the empty-need screen effect.
std::shared_ptr<engine::Sprite> VignetteSprite();

}  // namespace game

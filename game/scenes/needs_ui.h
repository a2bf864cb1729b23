#pragma once
// The needs on the walking zones' screen: the player's needs with their drawer on the on-foot HUD and
// the empty-need vignette under it, the kiosk's product panel, and the HUD line the door keys write
// to. Called by the walking zones' hook (walking_zones.cpp) after the on-foot screen exists.
namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class PlayerCode;
class PlayerStats;

// PlayerStats with the catalogue's rates, the drawer "NeedsDrawer" on `hud`, and the vignette
// "NeedsEffect" on a canvas of its own just under the HUD.
PlayerStats* BuildNeeds(engine::Transform* hud);
// The kiosk's panel ("KioskPanel", a modal layer) with its KioskManager and the catalogue's products
// as cards "KioskRow<i>" with their buttons "KioskBuy<i>"; shown by the player's kiosk action.
void BuildKioskPanel(PlayerCode* player);
// The HUD's key message line ("KeyMessage"), hidden until a key is picked up.
engine::Text* BuildKeyMessage(engine::Transform* hud);

}  // namespace game

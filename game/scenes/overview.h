#pragma once
// The plan view for level work (`haulier --scene N --overview --screenshot FILE`): the loaded scene
// seen straight from above through an orthographic camera fitted to everything it holds, the UI
// hidden, and lines for what a layout review needs to see: way-point links (cyan, with a tick at
// the far end), spawn points (magenta crosses) and, through the developer overlay, every collider
// and trigger box. main() calls it right after the first scene is loaded.
namespace game {

// Returns false (and logs) when the scene holds nothing to frame.
bool ShowOverview();

}  // namespace game

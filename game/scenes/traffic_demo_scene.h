#pragma once
// "Demo: traffic" (developer scene 103): two one-way loops joined by random junctions, a two-light
// junction across the loops' parallel sides, an outer ring of agent nodes, five traffic cars, one
// car held by its look-ahead box and one driven by its navigation agent. The traffic tests and the
// benchmark's reference runs use it; Esc or the menu button leads back to the main menu.
namespace game {

void BuildTrafficDemoScene();

}  // namespace game

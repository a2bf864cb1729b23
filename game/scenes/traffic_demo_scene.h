#pragma once
// "Demo: traffic" (developer scene 103, data/levels/traffic_demo.json): two one-way loops joined by
// random junctions, a two-light junction across the loops' parallel sides, an outer ring of agent
// nodes, five traffic cars, one car held by its look-ahead box and one driven by its navigation
// agent. The traffic tests run it headless. The hook adds the title, and the way out: Esc or the
// menu button leads to the main menu.
namespace game {

class BuiltLevel;

void BuildTrafficDemoScene(const BuiltLevel& level);

}  // namespace game

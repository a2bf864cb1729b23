#pragma once
// A generated traffic world for the benchmark and the tests: square one-way loops of 24 nodes
// (60 m a side) laid out in rows, cars spread evenly over them, and, when asked, a two-light junction
// for every four loops (lights on the facing sides of the group's first two loops). Box-held cars
// have their ray off, as the highway's are.
namespace game {

struct TrafficGridOptions {
    int cars = 50;
    bool lights = false;
    bool boxHeld = false;
    int carsPerLoop = 4;
};

struct TrafficGridInfo {
    int loops = 0;
    int nodes = 0;
    int junctions = 0;
};

// Builds the grid into the current scene, with a floor for the cars' first second.
TrafficGridInfo BuildTrafficGrid(const TrafficGridOptions& options);

}  // namespace game

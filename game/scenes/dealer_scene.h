#pragma once
// The vehicle dealer (scene 18, data/levels/dealer.json): the showroom hall with the stage
// (DealerStage) and the orbit camera (DealerCamera); the hook adds the catalogue, the wallet with its
// money on screen, the sound effects and GarageSellManager with its panels: the category tabs, the
// arrows, the price with Buy and Parts, the parts panel with its rows and purchase box, and the way
// back to the business zone. The camera turns only under a drag on the empty screen behind them.
namespace game {

class BuiltLevel;

void BuildDealerScene(const BuiltLevel& level);

}  // namespace game

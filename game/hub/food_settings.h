#pragma once
// FoodSettings: a food or drink item the walking player can buy by looking at it (tag "Food"): its
// price and what it gives to the player's hunger and thirst. Read by PlayerCode's food purchase.
#include "engine/core/component.h"

namespace game {

class FoodSettings : public engine::Behaviour {
public:
    int moneyValue = 0;        // price, whole money units
    float eatValues = 0.0f;    // added to hunger (eat)
    float drinkValues = 0.0f;  // added to thirst (drink)
};

}  // namespace game

#pragma once
// CarMovementFlag: the one flag a look-ahead box (CarAILookObject) writes on the car it belongs to.
// The traffic car implements it, and so does any other kind of car that wants a box in front of it
// (the pedestrians' map cars), so the box never needs to know which kind it stops.
namespace game {

class CarMovementFlag {
public:
    virtual bool movementFlag() const = 0;
    virtual void SetMovementFlag(bool value) = 0;

protected:
    ~CarMovementFlag() = default;
};

}  // namespace game

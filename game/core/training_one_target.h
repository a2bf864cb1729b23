#pragma once
// The tutorial's first part (TrainingManager) as the house sees it. The tutorial sits above the house
// that feeds it, so it implements this interface and the house finds the scene's one implementation
// (FindObjectOfType) when it needs it; a scene without the tutorial has none: the front door then
// always opens and leaving the house reports no step.
namespace game {

class TrainingOneTarget {
public:
    virtual ~TrainingOneTarget() = default;
    // True while part one runs in this scene.
    virtual bool IsTraining() const = 0;
    // The tutorial has reached the step that lets the player open the front door.
    virtual bool IsOpenStartDoor() const = 0;
    // The player has left the house.
    virtual void FiveTraining() = 0;
};

}  // namespace game

#pragma once
// The tutorial's second part (TrainingManagerTwo) as the places that report its steps see it. The
// tutorial sits above the systems that feed it, so it implements this interface and they find the
// scene's one implementation (FindObjectOfType) when a step happens; a scene without the tutorial
// has none, and its steps are simply not reported.
namespace game {

class TrainingTwoTarget {
public:
    virtual ~TrainingTwoTarget() = default;
    // True while part two runs in this scene; every step is reported only then.
    virtual bool IsTraining() const = 0;
    // The base's showcase after a building or fence purchase has ended.
    virtual void SevenTraining() = 0;
};

}  // namespace game

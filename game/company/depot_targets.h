#pragma once
// What the depot's job start and cut-scene call in the tutorial, which is built over the company (the
// job countdown's interface is job_countdown.h). Its component implements this; the depot finds the
// scene's one implementation when it needs it, and a scene without it skips that step.
namespace game {

// The tutorial's second part (TrainingManagerTwo): the depot reports the end of the loading
// cut-scene and the start of the first drive while it runs.
class DepotTutorialTarget {
public:
    virtual ~DepotTutorialTarget() = default;
    virtual bool isTraining() const = 0;
    virtual void TenTraining() = 0;
    virtual void FinishTraining() = 0;
};

}  // namespace game

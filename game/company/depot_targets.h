#pragma once
// What the depot's job start and cut-scene call in the subsystems built over the company (the
// tutorial in the hub, the job countdown on the delivery road). Their components implement these
// interfaces; the depot finds the scene's one implementation when it needs it, and a scene without
// it gets one log line and goes on without that step.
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

#pragma once
// What the depot's job start asks of the countdown of the drive it starts. The countdown
// (MissionTimeManager) belongs to the delivery runs, above the depot; it implements this, and the job
// start finds the awake one in the scene. A second drive in the same visit finds the countdown of the
// first still running: after writing the new job's seconds the job start calls GetTimeChange, so the
// new job counts from its own limit and a time-out panel still shown closes.
namespace game {

class JobCountdown {
public:
    virtual ~JobCountdown() = default;
    // Counts on from the stored seconds and closes the time-out panel.
    virtual void GetTimeChange() = 0;
};

}  // namespace game

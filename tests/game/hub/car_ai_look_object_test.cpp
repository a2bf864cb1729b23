// The look-ahead box: a highway car (ray off) stands while a car or the player is in its box and
// drives on 2 s after the box has emptied.
#include "game/hub/car_ai_look_object.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "traffic_fixture.h"

using namespace game;
using namespace engine;
using testing_support::TrafficWorld;

namespace {

class LookBox : public TrafficWorld {};

// One thing that happens to the box. A case lists its events in rising time order, because the
// loop only looks at the next one that is due.
struct Event {
    float at;  // seconds after the first frame
    enum What { Enter, Leave, Destroy, Deactivate, OwnEnter } what;
    int who = 0;  // which intruder
};
// The expected state of the car at a moment, also in rising order. The case ends with its last
// check, so an event timed after that would not take place.
struct Check {
    float at;
    bool moving;
};

}  // namespace

TEST_F(LookBox, TimelineOfArrivalsAndDepartures) {
    struct Case {
        const char* name;
        bool rayNotWork;
        std::vector<Event> events;
        std::vector<Check> checks;
    };
    using E = Event;
    // Check times lie close to either side of the expected change. A car leaving at 4.0 s frees
    // the road at 6.0, hence 5.9 and 6.1; a second one leaving at 5.5 moves that to 7.5, hence 7.4
    // and 7.6. Where no Exit arrives the later check is at 6.2, which leaves a little time for the
    // loss to be noticed.
    for (const Case& c : std::vector<Case>{
             {"stands while a car is inside",
              true,
              {{3.0f, E::Enter}},
              {{2.9f, true}, {3.1f, false}, {9.0f, false}}},
             {"goes 2 s after the box empties",
              true,
              {{3.0f, E::Enter}, {4.0f, E::Leave}},
              {{4.5f, false}, {5.9f, false}, {6.1f, true}}},
             {"an arrival within the 2 s restarts the wait",
              true,
              {{3.0f, E::Enter}, {4.0f, E::Leave}, {5.0f, E::Enter, 1}, {5.5f, E::Leave, 1}},
              {{5.9f, false}, {7.4f, false}, {7.6f, true}}},
             {"two inside: the wait starts when both are out",
              true,
              {{3.0f, E::Enter}, {3.2f, E::Enter, 1}, {4.0f, E::Leave}, {6.5f, E::Leave, 1}},
              {{6.1f, false}, {8.4f, false}, {8.6f, true}}},
             {"a car destroyed inside",
              true,
              {{3.0f, E::Enter}, {4.0f, E::Destroy}},
              {{5.9f, false}, {6.2f, true}}},
             {"a car switched off inside",
              true,
              {{3.0f, E::Enter}, {4.0f, E::Deactivate}},
              {{5.9f, false}, {6.2f, true}}},
             {"its own car is ignored", true, {{3.0f, E::OwnEnter}}, {{3.5f, true}, {8.0f, true}}},
             {"before arming nothing stops it",
              true,
              {{0.5f, E::Enter}, {1.5f, E::Leave}},
              {{1.0f, true}, {2.5f, true}}},
             {"a ray car's box never arms", false, {{3.0f, E::Enter}}, {{3.5f, true}, {8.0f, true}}},
         }) {
        SCOPED_TRACE(c.name);
        // The ray reports nothing in all cases, so the look-ahead box is the only thing that can
        // stop the car.
        CarAIScript::SetRayCasterForTests(
            [](const Vector3&, const Vector3&, float, RaycastHit&) { return false; });
        TrafficCarParams p;
        p.rayNotWork = c.rayNotWork;
        CarAIScript* car = MakeTrafficCar("Held", {0, 0.5f, 0}, quat::Identity(), p);
        auto* box = car->GetComponentInChildren<CarAILookObject>();
        ASSERT_NE(box, nullptr);
        // One intruder is tagged as a car and the other as the player, so the cases with two
        // intruders cover both tags.
        GameObject* intruders[2] = {Tagged("Other0", "Car"), Tagged("Other1", "Player")};
        size_t nextEvent = 0, nextCheck = 0;
        const float dt = engine.fixedDeltaTime();
        for (int frame = 0; nextCheck < c.checks.size(); ++frame) {
            // Time is worked out from the frame number and not summed up, so rounding errors do
            // not pile up over a long case.
            const float now = static_cast<float>(frame) * dt;
            // The small margin lets an event set for 3.0 s fire on its own frame even if the
            // product comes out slightly below 3.0.
            while (nextEvent < c.events.size() && c.events[nextEvent].at <= now + 1e-4f) {
                const Event& e = c.events[nextEvent++];
                Collider* col = intruders[e.who]->GetComponent<Collider>();
                switch (e.what) {
                    case E::Enter:
                        box->OnTriggerEnter(col);
                        break;
                    case E::Leave:
                        box->OnTriggerExit(col);
                        break;
                    case E::Destroy:
                        Destroy(intruders[e.who]);  // the box gets no Exit for it
                        break;
                    case E::Deactivate:
                        // As with the destroyed car, no Exit is sent, so the box has to find out
                        // by itself that its occupant no longer counts.
                        intruders[e.who]->SetActive(false);
                        break;
                    case E::OwnEnter:
                        box->OnTriggerEnter(car->GetComponent<Collider>());
                        break;
                }
            }
            // Checks run after the events of the same moment but before the step, so they see the
            // state that the earlier steps have produced.
            while (nextCheck < c.checks.size() && c.checks[nextCheck].at <= now + 1e-4f) {
                EXPECT_EQ(car->movement, c.checks[nextCheck].moving)
                    << "at " << c.checks[nextCheck].at << " s";
                ++nextCheck;
            }
            Step();
        }
        // The box arms only on a car whose ray is off; with the ray on it stays unarmed to the
        // end.
        EXPECT_EQ(box->isStart, c.rayNotWork);
        // All cases share one engine and reuse the same object names, so the scene is emptied
        // between them.
        engine.DestroyAll();
    }
}

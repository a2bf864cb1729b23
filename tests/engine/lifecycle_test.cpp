// The component lifecycle as a table: each case builds objects and drives them, and the probes'
// recorded callbacks must match exactly.
#include <functional>

#include "engine/core/input.h"
#include "engine/media/media_modules.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "headless_engine.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::HeadlessEngine;
using testing_support::Probe;

namespace {

// The run lambda gets the fixture and a maker of labelled probes. The expected list is the entire
// log in order, so a surplus callback fails a case just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::function<void(HeadlessEngine&, std::function<GameObject*(const std::string&, Transform*)>)> run;
    std::vector<std::string> expected;
};

// Records Start and later frames only through Update, to keep the tables short.
class Quiet : public Probe {
public:
    // On an active object the label has to be passed here, because Awake is logged inside
    // AddComponent. Assigning it afterwards works where Awake is still held back, as on an
    // inactive object.
    explicit Quiet(std::string l = "probe") : Probe(std::move(l)) { recordFrames = false; }
};

class Spawner : public Behaviour {
public:
    bool done = false;
    void Update() override {
        if (done) return;
        // Limits the case to one spawned object although it ticks twice; a second "late" would add
        // its own callbacks to the log.
        done = true;
        GameObject* go = GameObject::Create("late");
        go->AddComponent<Probe>("late");
        // Logged after AddComponent, so finding "late:Awake" and "late:OnEnable" ahead of this
        // entry shows that both ran inside that call.
        CallLog().push_back("spawner:spawned");
    }
};

class EarlyProbe : public Probe {
public:
    using Probe::Probe;
    // The lower number goes first: at -10, probe "e" gets its callbacks before the plain Probe
    // "n", although "n" is created earlier.
    static constexpr int executionOrder = -10;
};

class SelfDestroyer : public Behaviour {
public:
    void Update() override { Destroy(gameObject()); }
    void OnDestroy() override { CallLog().push_back("self:OnDestroy"); }
};

class DestroysOther : public Behaviour {
public:
    GameObject* victim = nullptr;
    void Update() override {
        if (victim) Destroy(victim);
        // The victim is freed at the end of the frame and this is a raw pointer, so the next
        // Update would otherwise hand Destroy a dangling address.
        victim = nullptr;
    }
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LifecycleCase.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class LifecycleTable : public HeadlessEngine, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTable, CallbackOrder) {
    const LifecycleCase& c = GetParam();
    auto make = [this](const std::string& label, Transform* parent) { return MakeProbe(label, parent); };
    c.run(*this, make);
    EXPECT_EQ(TakeLog(), c.expected) << c.name;
}

// Frames are 1/60 s: no fixed step in the first frame, one in the second.
INSTANTIATE_TEST_SUITE_P(
    Engine, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"active object: awake and enable at once, start before the first update",
                      [](HeadlessEngine& run, auto make) {
                          make("a", nullptr);
                          // 1/60 s is about 0.0167 s, short of the 0.02 s fixed step, so the
                          // expected list has no FixedUpdate.
                          run.engine.Tick(1.0f / 60);
                      },
                      {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
        LifecycleCase{"inactive object: awake waits for the first activation",
                      [](HeadlessEngine& run, auto) {
                          GameObject* go = GameObject::Create("a");
                          // Must come before AddComponent, which would otherwise run Awake and
                          // OnEnable at once, before the label is set.
                          go->SetActive(false);
                          go->AddComponent<Quiet>()->label = "a";
                          run.engine.Tick(0.01f);
                          CallLog().push_back("-- activate");
                          go->SetActive(true);
                          run.engine.Tick(0.01f);
                      },
                      {"-- activate", "a:Awake", "a:OnEnable", "a:Start"}},
        LifecycleCase{"parent deactivation cascades, parent first; reactivation enables again",
                      [](HeadlessEngine& run, auto make) {
                          GameObject* p = make("p", nullptr);
                          make("c", p->transform());
                          // Awake and OnEnable are already logged by now; silencing the per-frame
                          // entries leaves just the two Starts for the tick to add.
                          for (auto* pr : FindObjectsOfType<Probe>()) pr->recordFrames = false;
                          run.engine.Tick(0.01f);
                          p->SetActive(false);
                          // No tick follows, so both cascades have to complete inside the
                          // SetActive calls. Awake and Start do not repeat on reactivation, unlike
                          // OnEnable.
                          p->SetActive(true);
                      },
                      {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "p:Start", "c:Start", "p:OnDisable",
                       "c:OnDisable", "p:OnEnable", "c:OnEnable"}},
        LifecycleCase{"disabled component: awake only; enabling runs OnEnable, then Start next frame",
                      [](HeadlessEngine& run, auto) {
                          GameObject* go = GameObject::Create("a");
                          auto* q = go->AddComponent<Quiet>("a");
                          // AddComponent has already run Awake and OnEnable on the active object,
                          // so this adds OnDisable. The tick below must then hold Start back.
                          q->SetEnabled(false);
                          run.engine.Tick(0.01f);
                          CallLog().push_back("-- enable");
                          q->SetEnabled(true);
                          run.engine.Tick(0.01f);
                      },
                      {"a:Awake", "a:OnEnable", "a:OnDisable", "-- enable", "a:OnEnable", "a:Start"}},
        LifecycleCase{"destroy: no more callbacks after marking; OnDisable then OnDestroy at frame end",
                      [](HeadlessEngine& run, auto make) {
                          GameObject* killer = GameObject::Create("killer");
                          auto* d = killer->AddComponent<DestroysOther>();
                          d->victim = make("v", nullptr);
                          run.engine.Tick(0.01f);
                          run.engine.Tick(0.01f);
                      },
                      // killer runs first (created first) and marks v before v's first Update.
                      {"v:Awake", "v:OnEnable", "v:Start", "v:OnDisable", "v:OnDestroy"}},
        LifecycleCase{"destroying a parent takes its children",
                      [](HeadlessEngine& run, auto make) {
                          GameObject* p = make("p", nullptr);
                          make("c", p->transform());
                          for (auto* pr : FindObjectsOfType<Probe>()) pr->recordFrames = false;
                          run.engine.Tick(0.01f);
                          // Destroy merely marks, and the next tick does the teardown. OnDisable
                          // runs through the whole tree, parent first, before the first OnDestroy.
                          Destroy(p);
                          run.engine.Tick(0.01f);
                      },
                      {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "p:Start", "c:Start", "p:OnDisable",
                       "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}},
        LifecycleCase{"never-activated object destroyed: no callbacks at all",
                      [](HeadlessEngine& run, auto) {
                          GameObject* go = GameObject::Create("a");
                          go->SetActive(false);
                          go->AddComponent<Quiet>()->label = "a";
                          // Awake and OnEnable have not run, so the teardown has no counterpart to
                          // call and the log stays empty.
                          Destroy(go);
                          run.engine.Tick(0.01f);
                      },
                      {}},
        LifecycleCase{"an object made mid-frame gets Start before its first Update",
                      [](HeadlessEngine& run, auto) {
                          GameObject::Create("spawner")->AddComponent<Spawner>();
                          run.engine.Tick(0.01f);
                          // Two ticks of 0.01 s add up to one fixed step, hence the FixedUpdate in
                          // the second frame. In the first, "late" gets Start and LateUpdate but
                          // no Update, since it was made during the Update pass.
                          run.engine.Tick(0.01f);
                      },
                      {"late:Awake", "late:OnEnable", "spawner:spawned", "late:Start", "late:LateUpdate",
                       "late:FixedUpdate", "late:Update", "late:LateUpdate"}},
        LifecycleCase{
            "an object made by a button's click, inside the UI dispatch: Start and Update that frame",
            [](HeadlessEngine& run, auto) {
                InstallMediaModules(run.engine);
                GameObject* canvas = ui::CreateCanvas("Canvas");
                Button* b = ui::CreateButton("Spawn", canvas->transform(), "spawn", {0, 0}, {200, 80});
                b->onClick.AddListener([] {
                    GameObject::Create("made")->AddComponent<Probe>("made");
                    CallLog().push_back("clicked");
                });
                run.engine.Tick(0.01f);
                // The button's rectangle is read next to aim the mouse, so the layout has to be
                // settled first.
                UpdateLayout();
                // A real mouse press and release, dispatched by the event system in the frame.
                Input::state().SetMousePosition(b->GetComponent<RectTransform>()->screenRect().center());
                Input::state().SetMouseButton(0, true);
                run.engine.Tick(0.01f);
                // The click comes with the release, in the third tick. The fixed step due at 0.02
                // s was spent in the second tick, before "made" existed, so at 0.03 s no
                // FixedUpdate is logged.
                Input::state().SetMouseButton(0, false);
                run.engine.Tick(0.01f);
            },
            {"made:Awake", "made:OnEnable", "clicked", "made:Start", "made:Update", "made:LateUpdate"}},
        LifecycleCase{"execution order beats creation order, for Awake in a build and for Update",
                      [](HeadlessEngine& run, auto) {
                          {
                              // Holds Awake back until the inner block closes, so that "e" can
                              // overtake "n" and the labels assigned after AddComponent are in
                              // place when it is logged.
                              Engine::BuildScope scope(run.engine);
                              GameObject::Create("n")->AddComponent<Probe>()->label = "n";
                              GameObject::Create("e")->AddComponent<EarlyProbe>()->label = "e";
                          }
                          run.engine.Tick(0.01f);
                      },
                      {"e:Awake", "e:OnEnable", "n:Awake", "n:OnEnable", "e:Start", "n:Start", "e:Update",
                       "n:Update", "e:LateUpdate", "n:LateUpdate"}},
        LifecycleCase{"a component may destroy its own object in Update",
                      [](HeadlessEngine& run, auto make) {
                          GameObject* go = make("a", nullptr);
                          go->GetComponent<Probe>()->recordFrames = false;
                          // Added after the probe, so the probe's OnDestroy is logged before
                          // "self:OnDestroy".
                          go->AddComponent<SelfDestroyer>();
                          run.engine.Tick(0.01f);
                          run.engine.Tick(0.01f);
                      },
                      {"a:Awake", "a:OnEnable", "a:Start", "a:OnDisable", "a:OnDestroy", "self:OnDestroy"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& paramInfo) {
        // Test names may not contain spaces or punctuation, which the case names do, so the index
        // stands in; the readable name appears in the failure message.
        return "case" + std::to_string(paramInfo.index);
    });

TEST_F(HeadlessEngine, DestroyedObjectsReadAsNullThroughHandles) {
    GameObject* go = MakeProbe("a");
    // A Ref turns null once its target is destroyed, so it can still be tested after the frame in
    // which the raw pointer goes stale.
    Ref<Probe> probe = go->GetComponent<Probe>();
    Ref<GameObject> obj = go;
    Frames(1);
    Destroy(go);
    EXPECT_TRUE(probe) << "still alive until the end of the frame";
    EXPECT_TRUE(probe->IsMarkedForDestroy());
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(obj);
    EXPECT_EQ(probe.get(), nullptr);
    // A new object may reuse the slot; the old handle must not see it.
    GameObject* other = MakeProbe("b");
    EXPECT_FALSE(obj);
    EXPECT_NE(Ref<GameObject>(other).get(), nullptr);
}

TEST_F(HeadlessEngine, InstantiatePosesTheHierarchyBeforeAwake) {
    struct ReadsPose : Behaviour {
        // Starts at a value the test does not expect, so an Awake that did not run shows up as a
        // failure.
        Vector3 seen{-1};
        bool sawChild = false;
        void Awake() override {
            seen = transform()->position();
            sawChild = transform()->Find("wheel") != nullptr;
        }
    };
    Prefab truck = [](GameObject& root) {
        root.AddComponent<ReadsPose>();
        // The wheel is created after ReadsPose is added, so Awake can find it only if Instantiate
        // holds Awake back until the prefab function has returned.
        GameObject::Create("wheel", root.transform());
    };
    GameObject* go = Instantiate(truck, Vector3(3, 0, 7), quat::Euler(0, 90, 0));
    auto* r = go->GetComponent<ReadsPose>();
    EXPECT_EQ(r->seen, Vector3(3, 0, 7));
    EXPECT_TRUE(r->sawChild);
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-5f);
}

TEST_F(HeadlessEngine, StartsOfALoadedSceneRunBeforeAnyOfItsUpdates) {
    engine.RegisterScene(1, "two probes", [] {
        // The label is assigned after AddComponent, yet the log must read "x:Awake": loading a
        // scene defers Awake until the objects are built.
        for (const char* n : {"x", "y"}) GameObject::Create(n)->AddComponent<Probe>()->label = n;
    });
    engine.LoadSceneImmediate(1);
    Frames(1);
    std::vector<std::string> log = TakeLog();
    std::vector<std::string> expected = {"x:Awake", "x:OnEnable", "y:Awake",  "y:OnEnable",   "x:Start",
                                         "y:Start", "x:Update",   "y:Update", "x:LateUpdate", "y:LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST_F(HeadlessEngine, LookupsSkipInactiveUnlessAsked) {
    GameObject* root = GameObject::Create("root");
    root->SetTag("Player");
    GameObject* a = MakeProbe("a", root->transform());
    GameObject* b = MakeProbe("b", a->transform());
    // This makes "b" inactive too, through its parent, so the plain lookups below must miss both
    // probes.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true)->label, "a");
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("b"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
    // The search starts at the object itself, so it finds the probe on "b" and not the one on "a".
    EXPECT_EQ(b->GetComponentInParent<Probe>(), b->GetComponent<Probe>());
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->transform()->Find("a/missing"), nullptr);
}

TEST_F(HeadlessEngine, CallbacksDuringDestructionMayTouchTheDoomedTree) {
    // OnDisable attaches a new child to the object being destroyed and destroys a sibling of its own
    // tree; both must go with the tree, each object freed once, with no callback on freed memory.
    struct Messy : Behaviour {
        Ref<GameObject> sibling;
        void OnDisable() override {
            GameObject* late = GameObject::Create("late", transform());
            late->AddComponent<Probe>("late");
            if (sibling) Destroy(sibling.get());
            // Asks again for an object already being torn down; the request must not lead to a
            // second teardown.
            Destroy(gameObject());
        }
    };
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = MakeProbe("b", root->transform());
    a->AddComponent<Messy>()->sibling = b;
    Frames(1);
    // Drops the entries from setup, so the counts below cover the destruction alone.
    TakeLog();
    Destroy(root);
    Destroy(b);  // asked twice in one frame
    Frames(2);
    // Zero objects means that "late", attached while its parent was being torn down, did not
    // outlive the tree.
    EXPECT_EQ(engine.objects().size(), 0u);
    std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late:OnDestroy"), 1);
}

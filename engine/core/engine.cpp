/*
 * Runs the frame loop and the lifecycle of game objects, behaviours, delayed calls, coroutines and
 * scene loads for the current engine. New behaviours wait in pending lists keyed by execution
 * order and creation sequence; they are awoken, enabled and started before a phase calls them.
 * Destroys and scene loads asked for during a frame are recorded and carried out at its end, so
 * callbacks can request them while the lists are being walked. Routines suspend by writing what
 * they wait for into their promise, which the engine reads once a frame to decide whether to
 * resume. The static facades at the bottom forward to the current engine and return defaults when
 * there is none.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/save/save_database.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Strict ordering shared by the phase lists and the wake and start queues: lower execution order
// first, then lower sequence. For example (-10, 9) comes before (0, 2), which comes before (0, 5).
bool EntryLess(int ao, uint64_t as, int bo, uint64_t bs) {
    return ao != bo ? ao < bo : as < bs;
}

// Set during static initialisation, so realtimeSinceStartup counts from program start and not from
// the construction of an Engine.
const auto kStartClock = std::chrono::steady_clock::now();
}  // namespace

// Engines nest like a stack: each remembers the one that was current and puts it back on
// destruction, so they must be destroyed in reverse order of creation.
Engine::Engine() : save_(SaveDatabase::OpenInMemory()) {
    previous_ = current_;
    current_ = this;
}

// The order matters. OnDestroy callbacks may still write saves and reach modules, so objects go
// first, then the flush, then the modules, and current_ changes last so the facades still find
// this engine throughout.
Engine::~Engine() {
    DestroyAll();
    if (save_) save_->Flush();
    modules_.clear();
    current_ = previous_;
}

// Flushes the outgoing store before it is replaced. A null argument falls back to an in-memory
// store, because save() dereferences save_ without a check.
void Engine::UseSave(std::unique_ptr<SaveDatabase> db) {
    if (save_) save_->Flush();
    save_ = std::move(db);
    if (!save_) save_ = SaveDatabase::OpenInMemory();
}

// ---- phase lists -------------------------------------------------------------------------------

void Engine::PhaseList::Merge() {
    // Sorts the newcomers and appends them, then merges the two sorted runs only if they overlap.
    // With live orders 0, 0, 5 a newcomer of order 3 needs the merge; one of order 5 does not,
    // since its later sequence already places it last.
    if (pending.empty()) return;
    auto less = [](const PhaseEntry& a, const PhaseEntry& b) {
        return EntryLess(a.order, a.seq, b.order, b.seq);
    };
    std::sort(pending.begin(), pending.end(), less);
    size_t mid = live.size();
    live.insert(live.end(), pending.begin(), pending.end());
    pending.clear();
    if (mid > 0 && less(live[mid], live[mid - 1])) {
        std::inplace_merge(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(mid), live.end(), less);
    }
}

// Blanks the live entry instead of erasing it, so indexes held by a running phase loop stay valid;
// Compact drops it later. The binary search relies on executionOrder_ still having the value it
// had when the entry was made.
void Engine::PhaseList::Remove(Behaviour* b) {
    auto less = [](const PhaseEntry& a, const PhaseEntry& key) {
        return EntryLess(a.order, a.seq, key.order, key.seq);
    };
    PhaseEntry key{b->executionOrder_, b->sequence_, b};
    auto it = std::lower_bound(live.begin(), live.end(), key, less);
    // lower_bound yields the next entry when the behaviour is not in this list, so the sequence
    // must match before anything is blanked.
    if (it != live.end() && it->seq == b->sequence_) {
        it->b = nullptr;
        dirty = true;
    }
    std::erase_if(pending, [b](const PhaseEntry& e) { return e.b == b; });
}

// Shifts entries, so it must not run while RunPhase is walking the same list. The blanked entries
// kept their order and sequence, which is why Merge and Remove work correctly until then.
void Engine::PhaseList::Compact() {
    if (!dirty) return;
    std::erase_if(live, [](const PhaseEntry& e) { return e.b == nullptr; });
    dirty = false;
}

// ---- objects and lifecycle ---------------------------------------------------------------------

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = go.get();
    // Objects and behaviours draw from one counter, so a sequence number is unique across both and
    // reflects creation order.
    raw->sequence_ = nextSequence_++;
    raw->sceneIndex_ = activeScene_;
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    t->typeIndex_ = detail::ComponentTypeIndex<Transform>();
    raw->components_.push_back(std::move(t));
    detail::HierarchyChanged();
    // The engine owns every object in this flat list, children included; the transform links carry
    // no ownership.
    objects_.push_back(std::move(go));
    if (parent != nullptr) {
        raw->transform_->SetParent(parent, false);  // also settles activeInHierarchy
        // A child takes its parent's scene, which may differ from the active one set above.
        raw->sceneIndex_ = parent->gameObject()->sceneIndex_;
    }
    return raw;
}

// Registers the behaviour for the phases it implements, then wakes it if its object is active. The
// entries go to pending, so a behaviour added during Update misses the rest of that Update but can
// still get Start and LateUpdate in the same frame.
void Engine::OnComponentAttached(GameObject* go, Behaviour* b) {
    b->sequence_ = nextSequence_++;
    PhaseEntry e{b->executionOrder_, b->sequence_, b};
    if (b->callbacks_ & detail::kFixedUpdate) fixedUpdate_.pending.push_back(e);
    if (b->callbacks_ & detail::kUpdate) update_.pending.push_back(e);
    if (b->callbacks_ & detail::kLateUpdate) lateUpdate_.pending.push_back(e);
    if (b->callbacks_ & detail::kOnGUI) onGUI_.pending.push_back(e);
    if (go->activeInHierarchy()) ActivateBehaviour(b);
}

// Brings a behaviour as far through Awake and OnEnable as its state allows, and queues its Start.
// Can be called again at any stage: awoken_ and enableCalled_ keep either callback from running
// twice.
void Engine::ActivateBehaviour(Behaviour* b) {
    if (b->IsMarkedForDestroy()) return;
    if (!b->awoken_) {
        if (buildDepth_ > 0) {
            // Scene builds and prefabs set fields and poses after AddComponent; wake them when done.
            if (!b->awakeQueued_) {
                b->awakeQueued_ = true;
                pendingAwake_.push_back(b);
            }
            return;
        }
        // Set before the call, so an activation triggered from inside Awake does not enter it
        // again.
        b->awoken_ = true;
        b->Awake();
    }
    // Checked after Awake because Awake itself may destroy the object, deactivate it or disable
    // the behaviour. A disabled behaviour still gets Awake, but no OnEnable.
    if (b->IsMarkedForDestroy() || !b->gameObject()->activeInHierarchy() || !b->enabled_) return;
    if (!b->enableCalled_) {
        b->enableCalled_ = true;
        b->OnEnable();
        QueueStart(b);
    }
}

void Engine::DeactivateBehaviour(Behaviour* b) {
    // OnDisable is paired with OnEnable: a behaviour that was never enabled, or is already
    // disabled, gets no call.
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    b->OnDisable();
}

void Engine::QueueStart(Behaviour* b) {
    // started_ limits Start to once in a lifetime, while startQueued_ stops a disable and
    // re-enable before Start from queuing it twice.
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    pendingStart_.push_back(b);
}

// Empties a queue of behaviours, handing back its entries in (executionOrder, creation) order.
std::vector<Behaviour*> Engine::TakeInOrder(std::vector<Behaviour*>& queue) {
    std::vector<Behaviour*> batch;
    // Swapping leaves the queue empty, so callbacks that run while the batch is processed add to
    // the next batch and do not disturb this one.
    batch.swap(queue);
    std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
        // Entries blanked by DestroyNow sort to the front. Two nulls compare equal, which keeps
        // the ordering strict as the sort requires.
        if (a == nullptr || b == nullptr) return b != nullptr;
        return EntryLess(a->executionOrder_, a->sequence_, b->executionOrder_, b->sequence_);
    });
    return batch;
}

void Engine::RunPendingStarts() {
    // Loops until the queue stays empty, so behaviours spawned and enabled by a Start are started
    // in this same call, ahead of the phase that follows.
    while (!pendingStart_.empty()) {
        std::vector<Behaviour*> batch = TakeInOrder(pendingStart_);
        for (size_t i = 0; i < batch.size(); ++i) {
            Behaviour* b = batch[i];
            if (b == nullptr) continue;
            b->startQueued_ = false;
            // A behaviour disabled since it was queued is dropped here without being marked
            // started; its next OnEnable queues it again.
            if (b->started_ || !b->enableCalled_ || b->IsMarkedForDestroy()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

// Wakes what was held back during a build. buildDepth_ has returned to zero by now, so
// ActivateBehaviour runs Awake instead of queuing the behaviour again.
void Engine::RunPendingAwakes() {
    while (!pendingAwake_.empty()) {
        std::vector<Behaviour*> batch = TakeInOrder(pendingAwake_);
        for (Behaviour* b : batch) {
            if (b == nullptr) continue;
            b->awakeQueued_ = false;
            // Objects left inactive by the build are skipped. Their awakeQueued_ flag is already
            // cleared, so a later activation starts from a clean state.
            if (b->IsMarkedForDestroy() || !b->gameObject()->activeInHierarchy()) continue;
            ActivateBehaviour(b);
        }
    }
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Scopes may nest, as when a scene builder instantiates a prefab; the outermost one to close
    // does the waking.
    if (--engine_.buildDepth_ == 0) engine_.RunPendingAwakes();
}

void Engine::RunPhase(PhaseList& list, uint8_t /*bit*/, void (Behaviour::*fn)()) {
    list.Merge();
    // Components added during the loop wait in `pending`, so `live` does not move under us.
    const size_t n = list.live.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list.live[i].b;
        // No phase callback comes before Start, and none while disabled. The marked check silences
        // an object from the moment Destroy is called, although its memory lives on until the end
        // of the frame.
        if (b == nullptr || !b->started_ || !b->enableCalled_ || b->IsMarkedForDestroy()) continue;
        (b->*fn)();
    }
}

// ---- destruction -------------------------------------------------------------------------------

void Engine::MarkTree(GameObject* go) {
    go->marked_ = true;
    for (auto& c : go->components_) c->marked_ = true;
    for (Transform* child : go->transform_->children()) MarkTree(child->gameObject());
}

// Records the request and marks the target; ProcessDestroys does the work. Null and repeated
// requests are ignored.
void Engine::DestroyObject(Object* object, float delaySeconds) {
    if (object == nullptr || object->IsMarkedForDestroy()) return;
    if (delaySeconds > 0.0f) {
        // The target stays unmarked and fully active until due, and the weak reference lets it die
        // earlier by other means. The delay follows scaled time, so it stands still while
        // timeScale is 0.
        delayedDestroys_.push_back({WeakRef(object), time_ + delaySeconds});
        return;
    }
    detail::HierarchyChanged();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTree(go);
        destroyObjects_.push_back(WeakRef(go));
        return;
    }
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a Transform cannot be destroyed on its own ('" + t->gameObject()->name +
                        "'); destroy its GameObject");
        return;
    }
    // GameObject and Transform are handled above, so what remains is cast to Component without a
    // check.
    auto* c = static_cast<Component*>(object);
    c->marked_ = true;
    destroyComponents_.push_back(WeakRef(c));
}

namespace {
// Appends parents before their children, so within a tree callbacks in DestroyNow reach the parent
// first.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out);
}
}  // namespace

// Tears down whole trees and single components immediately. Each round runs OnDisable on the
// batch, then OnDestroy, then drops the batch from the phase lists, queues and routines; memory is
// freed after the last round, so callbacks can still reach other doomed objects. Components passed
// here must not belong to a doomed object, and no root may lie inside another root's tree.
void Engine::DestroyNow(const std::vector<GameObject*>& roots, const std::vector<Component*>& components) {
    std::vector<GameObject*> doomed;
    std::unordered_set<const GameObject*> seen;
    std::vector<Behaviour*> first;
    for (Component* c : components)
        if (c->isBehaviour_) first.push_back(static_cast<Behaviour*>(c));
    // Callbacks may attach new children to a doomed object; they go with it, so walk the trees again
    // after each round of callbacks until no object is new.
    for (bool firstRound = true;; firstRound = false) {
        std::vector<GameObject*> trees;
        for (GameObject* r : roots) CollectTree(r, trees);
        std::vector<Behaviour*> behaviours = firstRound ? first : std::vector<Behaviour*>{};
        bool any = false;
        for (GameObject* go : trees) {
            // Objects handled in an earlier round are skipped, so a later round sees just those
            // attached since.
            if (!seen.insert(go).second) continue;
            any = true;
            doomed.push_back(go);
            // Marked before any callback runs, so a Destroy of it from a callback is a no-op.
            go->marked_ = true;
            for (auto& c : go->components_) {
                c->marked_ = true;
                if (c->isBehaviour_) behaviours.push_back(static_cast<Behaviour*>(c.get()));
            }
        }
        if (!any && !firstRound) break;
        for (Behaviour* b : behaviours) DeactivateBehaviour(b);
        for (Behaviour* b : behaviours) {
            // Behaviours that never woke get no OnDestroy. Clearing the flag first keeps the
            // callback from running twice.
            if (b->awoken_) {
                b->awoken_ = false;
                b->OnDestroy();
            }
        }
        for (Behaviour* b : behaviours) {
            fixedUpdate_.Remove(b);
            update_.Remove(b);
            lateUpdate_.Remove(b);
            onGUI_.Remove(b);
            // Blanked, not erased; the consumers of both queues skip nulls.
            std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
            std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
            StopRoutinesOf(b);
        }
        // With no objects involved, only single components, one round is enough.
        if (!any) break;
    }
    detail::HierarchyChanged();
    // Components destroyed alone leave their object.
    for (Component* c : components) {
        GameObject* go = c->gameObject_;
        // Erasing the owning pointer frees the component, so c must not be used after this.
        std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Unlink each doomed root from a surviving parent, then free the whole set.
    for (GameObject* r : roots) {
        Transform* p = r->transform_->parent_;
        // Without this a surviving parent would keep a pointer to a freed transform among its
        // children.
        if (p != nullptr) std::erase(p->children_, r->transform_);
        r->transform_->parent_ = nullptr;
    }
    if (!doomed.empty()) {
        // seen holds every member of the doomed trees, so descendants are freed in the same pass
        // as their roots.
        std::erase_if(objects_,
                      [&seen](const std::unique_ptr<GameObject>& go) { return seen.count(go.get()) != 0; });
    }
}

// Carries out due delayed destroys and those requested during the frame, repeating while callbacks
// ask for more.
void Engine::ProcessDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= time_) {
            Object* o = delayedDestroys_[i].target.get();
            // The record is removed before it is acted on, and i stays put because the next record
            // has moved into its place.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            if (o != nullptr) DestroyObject(o, 0.0f);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is marked.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Held as handles: a record may name something an earlier round has already freed.
        std::vector<GameObject*> roots;
        for (const WeakRef& r : destroyObjects_)
            if (auto* g = static_cast<GameObject*>(r.get())) roots.push_back(g);
        // Emptied before DestroyNow runs, so requests made by its callbacks collect here for the
        // next round.
        destroyObjects_.clear();
        std::vector<Component*> comps;
        for (const WeakRef& r : destroyComponents_)
            if (auto* c = static_cast<Component*>(r.get())) comps.push_back(c);
        destroyComponents_.clear();
        // The same object asked for twice is destroyed once.
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        std::sort(comps.begin(), comps.end());
        comps.erase(std::unique(comps.begin(), comps.end()), comps.end());
        // A component whose object is going too goes with it.
        std::erase_if(comps, [](Component* c) { return c->gameObject_->IsMarkedForDestroy(); });
        // A root inside another doomed root's tree is freed with that tree.
        std::erase_if(roots, [](GameObject* g) {
            Transform* p = g->transform()->parent();
            return p != nullptr && p->gameObject()->IsMarkedForDestroy();
        });
        DestroyNow(roots, comps);
    }
    // In a frame this comes after the phase loops, so shifting entries no longer disturbs an
    // index.
    fixedUpdate_.Compact();
    update_.Compact();
    lateUpdate_.Compact();
    onGUI_.Compact();
    std::erase(pendingStart_, nullptr);
}

// Unlike a scene load, this also takes objects flagged dontDestroy_. The guard makes a call from
// one of its own callbacks return at once.
void Engine::DestroyAll() {
    if (destroyingAll_) return;
    destroyingAll_ = true;
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (go->transform_->parent_ == nullptr) {
            // Every root tree is marked before the first callback, so a callback that destroys
            // another object here has no effect.
            MarkTree(go.get());
            roots.push_back(go.get());
        }
    DestroyNow(roots, {});
    // Picks up destroy requests that were recorded before or during the teardown above.
    ProcessDestroys();
    for (auto& r : routines_)
        if (!r->done && r->handle) r->handle.destroy();
    routines_.clear();
    timers_.clear();
    destroyingAll_ = false;
}

// ---- scenes ------------------------------------------------------------------------------------

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its name and builder.
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

bool Engine::HasScene(int buildIndex) const {
    return scenes_.count(buildIndex) != 0;
}

const std::string& Engine::SceneName(int buildIndex) const {
    // A static string gives the returned reference something to point to for an unregistered
    // index.
    static const std::string none;
    auto it = scenes_.find(buildIndex);
    return it == scenes_.end() ? none : it->second.name;
}

int Engine::sceneCountInBuildSettings() const {
    // The highest index plus one, not the number registered: with scenes 0 and 4 the result is 5.
    return scenes_.empty() ? 0 : scenes_.rbegin()->first + 1;
}

bool Engine::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pendingScene_ = buildIndex;
    // Each kind of request clears the other, which is how the last one of a frame wins.
    pendingAsync_.reset();
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = buildIndex;
    pendingAsync_ = op;
    pendingScene_ = -1;
    return op;
}

void Engine::LoadSceneImmediate(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    PerformSceneLoad(buildIndex);
}

// Swaps scenes: modules are told while the old objects still exist, the save is flushed, the old
// scene is torn down, then the new one is built and awoken before modules hear of it.
void Engine::PerformSceneLoad(int index) {
    // Indexed, with the size read again on each pass, because a module call may add a module and
    // reallocate the vector.
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnSceneUnloading(activeScene_);
    if (save_) save_->Flush();
    std::vector<GameObject*> roots;
    for (auto& go : objects_) {
        // The flag counts on roots only; a flagged child goes with its unflagged root.
        if (go->transform_->parent_ == nullptr && !go->dontDestroy_) {
            MarkTree(go.get());
            roots.push_back(go.get());
        }
    }
    DestroyNow(roots, {});
    ProcessDestroys();
    // Timers and routines of the old scene's objects are gone with them; drop their records too.
    std::erase_if(timers_, [](const Timer& t) { return !t.owner.alive(); });

    // Set before the builder runs, since NewGameObject stamps new objects with it.
    activeScene_ = index;
    {
        // The inner block closes the scope, which runs the waiting Awakes before OnSceneLoaded is
        // sent.
        BuildScope scope(*this);
        SceneBuilder builder = scenes_[index].builder;  // a builder may register scenes; keep a copy
        if (builder) builder();
    }
    ++sceneLoadCount_;
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnSceneLoaded(index);
}

void Engine::AdvanceAsyncLoads() {
    if (!pendingAsync_) return;
    std::shared_ptr<AsyncOperation> op = pendingAsync_;
    // Progress rises at the start of each frame; the frame that sees 0.9 activates at its end.
    if (op->progress < 0.9f - 1e-4f || !op->allowSceneActivation) return;
    // Cleared before the load, so a new asynchronous request made while the scene is built or
    // awoken is kept. The local pointer keeps the operation alive for the final updates.
    pendingAsync_.reset();
    PerformSceneLoad(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::Tick(float realDeltaSeconds) {
    if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = realDeltaSeconds;
    unscaledTime_ += realDeltaSeconds;
    // Clamping limits the catch-up after a stall: at timeScale 1 a 1 s hitch counts as 1/3 s,
    // which is about 16 fixed steps of 0.02 s. unscaledDeltaTime_ keeps the full second.
    deltaTime_ = std::min(realDeltaSeconds, Time::maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;

    Input::state().BeginFrame();
    // Steps are 0.3, 0.6, 0.9, so an operation requested during one frame can activate at the end
    // of the third frame after it.
    if (pendingAsync_ && pendingAsync_->progress < 0.9f)
        pendingAsync_->progress = std::min(0.9f, pendingAsync_->progress + 0.3f);
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnFrameBegin();

    RunPendingStarts();
    // At timeScale 0 nothing accumulates, so fixed steps stop while Update still runs.
    accumulator_ += deltaTime_;
    // A tiny slack keeps 0.02 s frames from drifting to a missed step through rounding.
    while (accumulator_ + 1e-9 >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        fixedTime_ += fixedDeltaTime_;
        // While set, time() and deltaTime() report the fixed clock, for both FixedUpdate and the
        // modules' step.
        inFixedStep_ = true;
        RunPhase(fixedUpdate_, detail::kFixedUpdate, &Behaviour::FixedUpdate);
        for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnFixedStep(fixedDeltaTime_);
        inFixedStep_ = false;
        // Lets behaviours spawned in this step start before the next step of the same frame.
        RunPendingStarts();
    }

    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnPreUpdate();
    RunPendingStarts();
    RunPhase(update_, detail::kUpdate, &Behaviour::Update);
    RunTimers();
    RunRoutines();
    RunPendingStarts();
    RunPhase(lateUpdate_, detail::kLateUpdate, &Behaviour::LateUpdate);
    RunPhase(onGUI_, detail::kOnGUI, &Behaviour::OnGUI);
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnRender();

    ProcessDestroys();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Reset before loading, so a LoadScene called from the new scene's Awake stays pending for
        // the next frame's end.
        pendingScene_ = -1;
        PerformSceneLoad(index);
    }
    AdvanceAsyncLoads();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnFrameEnd();

    // Measured in unscaled time, so saves keep being flushed while the game is paused through
    // timeScale.
    if (save_ && unscaledTime_ - lastFlush_ >= 1.0) {
        lastFlush_ = unscaledTime_;
        save_->Flush();
    }
}

// ---- delayed calls -----------------------------------------------------------------------------

void Behaviour::ScheduleInvoke(const MethodKey& key, std::function<void()> fn, float first, float period,
                               bool repeating) {
    if (IsMarkedForDestroy()) return;
    Engine& e = *gameObject()->engine_;
    if (!repeating) {
        // The negated test also catches NaN. A negative period marks a one-shot call for
        // RunTimers.
        period = -1.0f;
    } else if (!(period > 0.0f)) {
        Debug::LogWarning("InvokeRepeating on '" + gameObject()->name +
                          "': period must be > 0; calling once");
        period = -1.0f;
    }
    // A negative delay counts as zero. A zero-delay call scheduled in Update runs in the same
    // frame, since RunTimers follows; one scheduled from inside a timer call waits for the next
    // frame.
    e.timers_.push_back(
        {WeakRef(this), key, std::move(fn), e.time_ + std::max(0.0f, first), period, e.nextTimerSeq_++});
}

void Behaviour::CancelInvokeKey(const MethodKey& key) {
    WeakRef me(this);
    // Flags the timers and leaves removal to RunTimers, which may be working through indexes into
    // this vector when a callback cancels.
    for (auto& t : gameObject()->engine_->timers_)
        if (t.owner == me && t.key == key) t.cancelled = true;
}

void Behaviour::CancelInvoke() {
    WeakRef me(this);
    for (auto& t : gameObject()->engine_->timers_)
        if (t.owner == me) t.cancelled = true;
}

// A one-shot call is flagged cancelled before it runs, so from inside its own callback this
// reports false; a repeating one reports true.
bool Behaviour::IsInvokingKey(const MethodKey& key) const {
    WeakRef me(this);
    for (const auto& t : gameObject()->engine_->timers_)
        if (!t.cancelled && t.owner == me && t.key == key) return true;
    return false;
}

bool Behaviour::IsInvoking() const {
    WeakRef me(this);
    for (const auto& t : gameObject()->engine_->timers_)
        if (!t.cancelled && t.owner == me) return true;
    return false;
}

void Engine::RunTimers() {
    if (timers_.empty()) return;
    // The due set is fixed before any callback runs and sorted by due time, then by scheduling
    // order. Scheduling appends and cancelling sets a flag, so the indexes still fit afterwards.
    std::vector<size_t> due;
    for (size_t i = 0; i < timers_.size(); ++i)
        if (!timers_[i].cancelled && timers_[i].due <= time_) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return timers_[a].due != timers_[b].due ? timers_[a].due < timers_[b].due
                                                : timers_[a].seq < timers_[b].seq;
    });
    for (size_t idx : due) {
        if (timers_[idx].cancelled) continue;
        if (!timers_[idx].owner.usable()) {
            timers_[idx].cancelled = true;
            continue;
        }
        // Take the callable out: the call may schedule more timers and move the vector.
        std::function<void()> fn = std::move(timers_[idx].fn);
        if (timers_[idx].period > 0.0f) {
            // Advances from the due time, not the current time, so the rhythm does not drift. A
            // timer fires once a frame at most: with period 0.1, due at 1.0 and time at 1.35, it
            // runs once, becomes due at 1.1 and runs again next frame.
            timers_[idx].due += timers_[idx].period;
        } else {
            timers_[idx].cancelled = true;
        }
        fn();
        // A repeating call gets its callable back unless it cancelled itself while running.
        if (!timers_[idx].cancelled) timers_[idx].fn = std::move(fn);
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner.alive(); });
}

// ---- routines ----------------------------------------------------------------------------------

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Ownership of the coroutine frame passes to the engine here.
    Routine::Handle h = routine.release();
    if (!h) return Coroutine();
    return Coroutine(gameObject()->engine_->StartRoutine(this, h));
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) gameObject()->engine_->StopRoutine(routine.id());
}

void Behaviour::StopAllCoroutines() {
    gameObject()->engine_->StopRoutinesOf(this);
}

// Takes ownership of the handle on either path: a refused routine is destroyed and 0, the id for
// no routine, is returned. An accepted one runs at once up to its first wait, so it may already be
// finished when its id comes back.
uint64_t Engine::StartRoutine(Behaviour* owner, Routine::Handle handle, uint64_t parent) {
    if (owner == nullptr || owner->IsMarkedForDestroy() || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine: '" + (owner ? owner->gameObject()->name : std::string("?")) +
                          "' is inactive or being destroyed; the routine was not started");
        handle.destroy();
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = WeakRef(owner);
    entry->handle = handle;
    entry->parent = parent;
    // The entry is held by pointer, so this address survives when the body starts further routines
    // and routines_ reallocates.
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    Resume(*raw);
    return raw->id;
}

namespace {
// The routine being resumed right now (innermost), so awaiters can find their entry.
thread_local std::vector<uint64_t> g_running;
}  // namespace

void Engine::Resume(RoutineEntry& r) {
    g_running.push_back(r.id);
    // Cleared so a stale wait is not read again; an awaiter sets a new one if the body suspends on
    // it.
    r.handle.promise().wait = WaitKind::None;
    r.handle.resume();
    g_running.pop_back();
    // done may already be set if the routine stopped itself while running. Its frame could not be
    // destroyed then, so it is destroyed here, once control has returned.
    if (!r.done && r.handle.done()) r.done = true;
    if (r.done && r.handle) {
        r.handle.destroy();
        r.handle = nullptr;
    }
}

// Stops a routine and the child it is waiting on. Stopping a child does not stop its parent, which
// finds the child no longer running and carries on.
void Engine::StopRoutine(uint64_t id) {
    for (auto& r : routines_) {
        if (r->id != id || r->done) continue;
        r->done = true;
        // Read before the handle is destroyed, because the promise is part of the coroutine frame.
        uint64_t child =
            r->handle && r->handle.promise().wait == WaitKind::Child ? r->handle.promise().child : 0;
        // A routine that stops itself is destroyed by Resume once it yields.
        bool running = std::find(g_running.begin(), g_running.end(), id) != g_running.end();
        if (!running && r->handle) {
            r->handle.destroy();
            r->handle = nullptr;
        }
        if (child != 0) StopRoutine(child);
        return;
    }
}

void Engine::StopRoutinesOf(const Behaviour* owner) {
    WeakRef me(owner);
    // Ids are gathered first because stopping one routine may stop others in the list; StopRoutine
    // ignores those already done.
    std::vector<uint64_t> ids;
    for (auto& r : routines_)
        if (!r->done && r->owner == me) ids.push_back(r->id);
    for (uint64_t id : ids) StopRoutine(id);
}

bool Engine::RoutineRunning(uint64_t id) const {
    for (const auto& r : routines_)
        if (r->id == id) return !r->done;
    // An id whose entry has been removed counts as finished, so a parent can ask about its child
    // after cleanup.
    return false;
}

int Engine::runningRoutineCount() const {
    int n = 0;
    for (const auto& r : routines_)
        if (!r->done) ++n;
    return n;
}

bool Engine::RoutineReady(const RoutineEntry& r) const {
    const Routine::promise_type& p = r.handle.promise();
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            // Strictly greater, so a routine that begins waiting during Update of frame 10 is not
            // resumed by the pass later in frame 10, but in frame 11.
            return frameCount_ > p.frame;
        case WaitKind::Seconds:
            // Checked once a frame, so waits round up to a frame: 0.1 s begun at time 0 with 0.03
            // s frames ends at 0.12.
            return time_ >= p.until;
        case WaitKind::RealSeconds:
            return unscaledTime_ >= p.until;
        case WaitKind::Condition:
            return !p.cond || p.cond();
        case WaitKind::Child:
            return !RoutineRunning(p.child);
        case WaitKind::Operation:
            return !p.op || p.op->isDone;
    }
    return true;
}

void Engine::RunRoutines() {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next frame. The second bound covers a list that shrinks during a resume.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry* r = routines_[i].get();
        if (r->done) continue;
        if (!r->owner.usable()) {
            StopRoutine(r->id);
            continue;
        }
        // A child's entry lies after its parent's, so when a child finishes in this pass the
        // parent resumes in the next frame.
        if (RoutineReady(*r)) Resume(*r);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->done && !r->handle; });
}

// Returning without rethrowing lets the coroutine go on to its final suspend, so the exception
// does not reach the frame loop.
void Routine::promise_type::unhandled_exception() {
    Debug::LogError("a routine threw an exception; it has been stopped");
}

// Starts the awaited routine under the parent's owner. Returning false lets the parent continue
// without suspending, which happens when there is no engine, when the child is refused or when it
// finishes in its first stretch.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Engine* e = Engine::current();
    if (e == nullptr || g_running.empty()) {
        child.destroy();
        return false;
    }
    // The awaiting parent is the innermost routine being resumed, hence the top of the stack.
    uint64_t parentId = g_running.back();
    Behaviour* owner = nullptr;
    for (auto& r : e->routines_)
        if (r->id == parentId) owner = static_cast<Behaviour*>(r->owner.get());
    // StartRoutine takes over the child's handle, and destroys it if it refuses, so it must not be
    // destroyed here as well.
    childId = e->StartRoutine(owner, child, parentId);
    if (childId == 0 || !e->RoutineRunning(childId)) return false;  // finished at once: carry on
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = childId;
    return true;
}

bool Coroutine::running() const {
    Engine* e = Engine::current();
    return e != nullptr && id_ != 0 && e->RoutineRunning(id_);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().frame = Engine::current() ? Engine::current()->frameCount() : 0;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Seconds;
    h.promise().until = (Engine::current() ? Engine::current()->time() : 0.0) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::RealSeconds;
    h.promise().until = (Engine::current() ? Engine::current()->unscaledTime() : 0.0) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Condition;
    h.promise().cond = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Condition;
    auto c = condition;
    // Stored negated, so RoutineReady needs one condition case for both WaitUntil and WaitWhile.
    h.promise().cond = [c] { return !c(); };
}

bool OperationAwaiter::await_ready() const noexcept {
    // A null operation, as LoadSceneAsync returns for an unregistered index, does not suspend the
    // routine.
    return !op || op->isDone;
}

void OperationAwaiter::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Operation;
    // The promise keeps its own reference to the operation, for RoutineReady to read isDone on
    // later frames.
    h.promise().op = op;
}

// ---- static facades ----------------------------------------------------------------------------

namespace {
Engine* E() {
    return Engine::current();
}
}  // namespace

// Without an engine the facades return neutral values, matching a new engine's defaults where
// these are not zero: 0.02 for the fixed step, 1 for the time scale and -1 for the active scene.
float Time::deltaTime() {
    return E() ? E()->deltaTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return E() ? E()->unscaledDeltaTime() : 0.0f;
}
float Time::time() {
    // The engine accumulates in double and narrows only here. Beyond 131072 s neighbouring floats
    // are about 0.0156 s apart, so long sessions should compare times through the engine's own
    // clock.
    return E() ? static_cast<float>(E()->time()) : 0.0f;
}
float Time::unscaledTime() {
    return E() ? static_cast<float>(E()->unscaledTime()) : 0.0f;
}
float Time::fixedDeltaTime() {
    return E() ? E()->fixedDeltaTime() : 0.02f;
}
float Time::fixedTime() {
    return E() ? static_cast<float>(E()->fixedTime()) : 0.0f;
}
// Reads the system's steady clock directly, so it advances within a frame and ignores both Tick
// and timeScale.
float Time::realtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - kStartClock).count();
}
int Time::frameCount() {
    return E() ? static_cast<int>(E()->frameCount()) : 0;
}
float Time::timeScale() {
    return E() ? E()->timeScale() : 1.0f;
}
void Time::SetTimeScale(float s) {
    if (E()) E()->SetTimeScale(s);
}

bool SceneManager::LoadScene(int i) {
    return E() ? E()->LoadScene(i) : false;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int i) {
    return E() ? E()->LoadSceneAsync(i) : nullptr;
}
int SceneManager::activeSceneIndex() {
    return E() ? E()->activeSceneIndex() : -1;
}
int SceneManager::sceneCountInBuildSettings() {
    return E() ? E()->sceneCountInBuildSettings() : 0;
}

}  // namespace engine

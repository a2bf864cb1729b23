#pragma once
// RewardedAds: the ad mediation SDK as the game uses it. The game initialises it once with a
// listener, loads a rewarded ad, shows it on request and hears onRewardedAdCompleted once for every
// ad watched to the end. Every notice reaches game code on the main thread, in the module's
// OnFrameBegin, however the provider produced it (a real SDK calls back from its own threads).
//
// Providers stand in for the ad network:
//  - DesktopAdProvider (the default): Show covers the screen with an "advert" overlay for a set
//    number of seconds of real time, then completes and loads the next ad at once.
//  - ScriptedAdProvider (tests): nothing happens until the test completes, fails or loads by hand.
// An ad that is not loaded cannot be shown: the show request is logged and never completes.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

struct AdsConfiguration {
    std::string provider;
};

class RewardedAds;

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual std::string name() const = 0;
    virtual void Initialize(RewardedAds& ads) = 0;
    virtual void Load(RewardedAds& ads) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show(RewardedAds& ads) = 0;
    // Main thread, every frame, with real seconds.
    virtual void Update(RewardedAds& /*ads*/, float /*unscaledSeconds*/) {}
};

class RewardedAds final : public EngineModule {
public:
    enum class Notice { Initialized, Loaded, Completed, Failed };

    explicit RewardedAds(std::unique_ptr<AdProvider> provider = nullptr);
    ~RewardedAds() override;
    // The current engine's ads module, or null when the media modules are not installed.
    static RewardedAds* current();

    void SetProvider(std::unique_ptr<AdProvider> provider);
    AdProvider& provider() { return *provider_; }

    // Starts the SDK; `onInitialized` runs once, on the main thread, when it is ready.
    void Initialize(std::function<void(const AdsConfiguration&)> onInitialized);
    bool initialized() const { return initialized_; }
    void LoadRewardedAd();
    bool IsRewardedAdLoaded() const { return provider_->IsLoaded(); }
    void ShowRewardedAd();
    // True from a show until its completion or failure.
    bool showing() const { return showing_; }

    Event<> onRewardedAdLoaded;
    Event<> onRewardedAdCompleted;  // once per ad watched to the end
    Event<> onRewardedAdFailed;

    // Providers report here from any thread; the notice is delivered at the next frame.
    void Post(Notice notice);
    void OnFrameBegin() override;
    // Delivers the notices posted so far (the frame calls it; tests may too).
    void DeliverPending();

private:
    std::unique_ptr<AdProvider> provider_;
    std::function<void(const AdsConfiguration&)> onInitialized_;
    bool initialized_ = false;
    bool showing_ = false;
    std::mutex mutex_;
    std::deque<Notice> pending_;
};

class DesktopAdProvider final : public AdProvider {
public:
    explicit DesktopAdProvider(float advertSeconds = 5.0f) : seconds_(advertSeconds) {}
    std::string name() const override { return "desktop"; }
    void Initialize(RewardedAds& ads) override;
    void Load(RewardedAds& ads) override;
    bool IsLoaded() const override { return loaded_; }
    void Show(RewardedAds& ads) override;
    void Update(RewardedAds& ads, float unscaledSeconds) override;
    // The overlay while an advert shows (null otherwise).
    GameObject* overlay() const { return overlay_.get(); }

private:
    float seconds_;
    bool loaded_ = false;
    float left_ = 0.0f;
    int shownSecond_ = -1;
    Ref<GameObject> overlay_;
};

class ScriptedAdProvider final : public AdProvider {
public:
    std::string name() const override { return "scripted"; }
    void Initialize(RewardedAds& ads) override { ads.Post(RewardedAds::Notice::Initialized); }
    void Load(RewardedAds&) override { ++loadRequests; }
    bool IsLoaded() const override { return loaded; }
    void Show(RewardedAds&) override {
        ++shows;
        ++pendingShows;
    }

    // Test controls.
    void FinishLoad(RewardedAds& ads);
    // Completes the oldest shown ad; false when none is showing.
    bool CompleteShow(RewardedAds& ads);
    bool FailShow(RewardedAds& ads);

    bool loaded = false;
    int loadRequests = 0;
    int shows = 0;
    int pendingShows = 0;
};

}  // namespace engine

/*
 * Passes rewarded-ad requests to a provider and brings its answers back as notices. A provider
 * calls Post, which queues under a mutex; OnFrameBegin updates the provider and then delivers the
 * queue, so listeners run there and not inside the request that led to them. DesktopAdProvider
 * plays a timed overlay as its advert, while ScriptedAdProvider is finished or failed by explicit
 * calls.
 */
#include "engine/ui/rewarded_ads.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace engine {

// A null provider is replaced, here and in SetProvider, so provider_ can be used without a null
// test.
RewardedAds::RewardedAds(std::unique_ptr<AdProvider> provider)
    : provider_(provider ? std::move(provider) : std::make_unique<DesktopAdProvider>()) {}

RewardedAds::~RewardedAds() = default;

RewardedAds* RewardedAds::current() {
    Engine* e = Engine::current();
    return e ? e->GetModule<RewardedAds>() : nullptr;
}

void RewardedAds::SetProvider(std::unique_ptr<AdProvider> provider) {
    provider_ = provider ? std::move(provider) : std::make_unique<DesktopAdProvider>();
    // The new provider has to be initialized again, and its first Initialized notice then runs the
    // stored callback once more. Clearing the queue keeps the old provider's notices from being
    // delivered as the new one's.
    initialized_ = false;
    showing_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}

void RewardedAds::Initialize(std::function<void(const AdsConfiguration&)> onInitialized) {
    onInitialized_ = std::move(onInitialized);
    provider_->Initialize(*this);
}

void RewardedAds::LoadRewardedAd() {
    provider_->Load(*this);
}

void RewardedAds::ShowRewardedAd() {
    if (!provider_->IsLoaded()) {
        Debug::LogWarning("Ads: a rewarded ad was asked for before one was loaded; nothing is shown");
        return;
    }
    if (showing_) {
        Debug::LogWarning("Ads: a rewarded ad is already showing");
        return;
    }
    // Stays set until a Completed or Failed notice is delivered or the provider is replaced; until
    // then further requests are refused.
    showing_ = true;
    provider_->Show(*this);
}

void RewardedAds::Post(Notice notice) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(notice);
}

void RewardedAds::OnFrameBegin() {
    Engine* e = Engine::current();
    // Updating first lets notices posted during Update go out in the same frame.
    provider_->Update(*this, e ? e->unscaledDeltaTime() : 0.0f);
    DeliverPending();
}

void RewardedAds::DeliverPending() {
    std::deque<Notice> now;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock but handled after its release: a listener may load or show
        // another ad, and the Post from that would otherwise lock a mutex this thread holds. Such
        // a notice waits for the next frame.
        now.swap(pending_);
    }
    for (Notice n : now) {
        switch (n) {
            case Notice::Initialized:
                if (initialized_) break;
                initialized_ = true;
                if (onInitialized_) onInitialized_(AdsConfiguration{provider_->name()});
                break;
            case Notice::Loaded:
                onRewardedAdLoaded.Invoke();
                break;
            case Notice::Completed:
                // Cleared before the listeners run, so one of them can ask for the next ad.
                showing_ = false;
                onRewardedAdCompleted.Invoke();
                break;
            case Notice::Failed:
                showing_ = false;
                onRewardedAdFailed.Invoke();
                break;
        }
    }
}

// ---- desktop -----------------------------------------------------------------------------------

void DesktopAdProvider::Initialize(RewardedAds& ads) {
    ads.Post(RewardedAds::Notice::Initialized);
}

void DesktopAdProvider::Load(RewardedAds& ads) {
    if (loaded_) return;
    loaded_ = true;
    ads.Post(RewardedAds::Notice::Loaded);
}

void DesktopAdProvider::Show(RewardedAds&) {
    loaded_ = false;
    left_ = seconds_;
    // Matches no second the countdown can show, so the first Update writes the text.
    shownSecond_ = -1;
    // Over everything, kept across scene loads, and blocking every pointer until it goes.
    GameObject* canvas = ui::CreateCanvas("Advert Overlay", 32760);
    DontDestroyOnLoad(canvas);
    ui::CreatePanel("Advert", canvas->transform(), Color(0.05f, 0.05f, 0.08f, 1.0f));
    Text* t =
        ui::CreateText("Advert Text", canvas->transform(), "", Vector2(0.0f), Vector2(600.0f, 80.0f), 32);
    t->color = Color::white();
    overlay_ = canvas;
}

void DesktopAdProvider::Update(RewardedAds& ads, float dt) {
    GameObject* o = overlay_.get();
    if (o == nullptr) {
        // A positive left_ marks an unfinished show. Zeroing it means the failure is posted once.
        if (ads.showing() && left_ > 0.0f) {
            // The overlay was removed from outside (a teardown): the ad was not watched.
            left_ = 0.0f;
            ads.Post(RewardedAds::Notice::Failed);
            Load(ads);
        }
        return;
    }
    left_ -= dt;
    // Rounded up, so 2.3 seconds left reads 3 and 0 comes only once time is up.
    int second = static_cast<int>(std::ceil(std::max(0.0f, left_)));
    if (second != shownSecond_) {
        shownSecond_ = second;
        if (Transform* tt = o->transform()->Find("Advert Text"))
            if (auto* text = tt->gameObject()->GetComponent<Text>())
                text->SetText("Advert - reward in " + std::to_string(second) + " s");
    }
    if (left_ > 0.0f) return;
    // With left_ at 0 and the handle empty, the next Update goes through the no-overlay branch
    // without posting Failed.
    left_ = 0.0f;
    Destroy(o);
    overlay_.reset();
    ads.Post(RewardedAds::Notice::Completed);
    Load(ads);  // the next ad is ready at once
}

// ---- scripted ----------------------------------------------------------------------------------

void ScriptedAdProvider::FinishLoad(RewardedAds& ads) {
    loaded = true;
    ads.Post(RewardedAds::Notice::Loaded);
}

bool ScriptedAdProvider::CompleteShow(RewardedAds& ads) {
    // Without an outstanding show nothing is posted; each successful call settles one.
    if (pendingShows == 0) return false;
    --pendingShows;
    ads.Post(RewardedAds::Notice::Completed);
    return true;
}

bool ScriptedAdProvider::FailShow(RewardedAds& ads) {
    if (pendingShows == 0) return false;
    --pendingShows;
    ads.Post(RewardedAds::Notice::Failed);
    return true;
}

}  // namespace engine

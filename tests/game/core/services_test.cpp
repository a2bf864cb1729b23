// Scene services: the sleep sequence behind the fade, the music player, the popup and the sounds.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/media/media_modules.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/fade_controller.h"
#include "game/core/music_manager.h"
#include "game/core/popup_manager.h"
#include "game/core/sleeping_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_controller.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// A clock, a fade and a sleeping manager wired together, with two plain objects standing in for
// the hour chooser and the sleep screen.
class SleepScene : public HeadlessEngine {
public:
    SleepingManager* sleep = nullptr;
    TimeController* clock = nullptr;
    GameObject* chooser = nullptr;
    GameObject* screen = nullptr;
    SleepScene() {
        {
            Engine::BuildScope scope(engine);
            clock = GameObject::Create("clock")->AddComponent<TimeController>();
            // With a multiplier of 0 the clock does not advance by itself, so every change of hour
            // in these tests comes from sleeping.
            clock->timeMultipler = 0.0f;
            GameObject::Create("fade")->AddComponent<FadeController>();
            sleep = GameObject::Create("sleep")->AddComponent<SleepingManager>();
            chooser = GameObject::Create("chooser");
            screen = GameObject::Create("screen");
            // The chooser starts on and the screen off, the reverse of what is expected during a
            // sleep.
            screen->SetActive(false);
            sleep->sleepingCountPanel = chooser;
            sleep->sleepingPanel = screen;
        }
        Frames(1);
        // Set after the first frame, so nothing the components do on starting can overwrite it.
        // From 22:00, two hours reach midnight and three pass it.
        clock->currentTime = DateTime(2026, 6, 1, 22, 0, 0);
    }
};

}  // namespace

TEST_F(SleepScene, SleepingMovesOnlyTheClockBehindTheFade) {
    SaveStore::SetInt("Money", 77);
    sleep->plusTime = 3;
    sleep->SleepButton();
    EXPECT_FALSE(clock->timeRunning);
    sleep->SleepButton();  // a second press while asleep changes nothing
    // 70 frames are a little over a second, enough for the fade to complete and run its event.
    Frames(70);            // the fade's second: the sleep screen shows
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(chooser->activeSelf());
    // The screen is up but the hour has not moved: the jump belongs to the end of the sleep, not
    // to the fade.
    EXPECT_EQ(clock->currentTime.hour(), 22);
    Frames(5 * 60);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(clock->timeRunning);
    EXPECT_EQ(clock->currentTime.ToString("dd.MM HH:mm"), "02.06 01:00") << "over midnight, three hours on";
    EXPECT_EQ(SaveStore::GetInt("GetDayValue"), 1) << "a jump over 23:59 counts no day";
    EXPECT_EQ(SaveStore::GetInt("Money"), 77);
    // Sleeping again runs the handler once more, not twice.
    sleep->plusTime = 1;
    sleep->SleepButton();
    Frames(70 + 5 * 60);
    // 01:00 plus one hour is 02:00. A handler left over from the first sleep would add the hour
    // twice and give 03:00.
    EXPECT_EQ(clock->currentTime.hour(), 2);
}

// The fade has one completion event shared by its users, so another user can replace the sleep's
// own. The sleep must then finish without it and leave nothing behind that blocks the next one.
TEST_F(SleepScene, ASleepWhoseFadeEventIsReplacedStillEndsAndTheNextOneWorks) {
    sleep->plusTime = 2;
    sleep->SleepButton();
    Frames(30);
    // A door opens the shared fade half a second in, putting its own event in the sleep's place.
    Event<> door;
    int doorRan = 0;
    door.AddListener([&] {
        ++doorRan;
        FadeController::instance->CloseFade();
    });
    FadeController::instance->completedFadeEvent = door;
    FadeController::instance->OpenFade();
    // With the 30 frames before, this is 1.5 s after the press, past the point where the sleep's
    // own fade would have completed.
    Frames(60);
    EXPECT_EQ(doorRan, 1);
    EXPECT_TRUE(screen->activeSelf()) << "the sleep goes on without its fade event";
    Frames(5 * 60 + 10);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(clock->timeRunning);
    // 22:00 plus two hours wraps to 0, so the hours are added even though the fade event never
    // ran.
    EXPECT_EQ(clock->currentTime.hour(), 0);
    // SleepButton ignores presses during a sleep, so a flag left on here would lock out every
    // later one.
    EXPECT_FALSE(sleep->sleeping());
    sleep->plusTime = 1;
    sleep->SleepButton();
    Frames(70 + 5 * 60);
    EXPECT_EQ(clock->currentTime.hour(), 1) << "a later sleep is not ignored";
    // Still 1: the second sleep installed its own event in place of the door's.
    EXPECT_EQ(doorRan, 1);
}

TEST_F(SleepScene, TheHourChooserWrapsAndZeroHoursStillSleeps) {
    struct Step {
        int from;
        bool plus;
        int expected;
    };
    // The chooser cycles through 0..12, which is 13 values: one below 0 is 12, and one above 12 is
    // 0.
    for (Step s : std::vector<Step>{{1, false, 0},
                                    {0, false, 12},
                                    {12, false, 11},
                                    {11, true, 12},
                                    {12, true, 0},
                                    {0, true, 1},
                                    {5, true, 6}}) {
        sleep->plusTime = s.from;
        s.plus ? sleep->PlusHour() : sleep->MinusHour();
        EXPECT_EQ(sleep->plusTime, s.expected) << s.from << (s.plus ? " +1" : " -1");
    }
    // Reaches 0 through the button and not by assignment, the way a player would get there.
    sleep->plusTime = 1;
    sleep->MinusHour();  // 0
    sleep->SleepButton();
    Frames(70);
    EXPECT_TRUE(screen->activeSelf()) << "the whole sequence runs for 0 hours";
    Frames(5 * 60);
    EXPECT_EQ(clock->currentTime.hour(), 22);
    EXPECT_TRUE(clock->timeRunning);
}

// Drives two tracks through their rows' buttons. No frame runs between a click and its checks, so
// sound and icons must change within the click itself.
TEST_F(HeadlessEngine, TheMusicPlayerPlaysPausesAndSwitchesTracks) {
    InstallMediaModules(engine);
    MusicManager* player = nullptr;
    {
        Engine::BuildScope scope(engine);
        GameObject* go = GameObject::Create("music");
        player = go->AddComponent<MusicManager>();
        player->soundSource = go->AddComponent<AudioSource>();
        for (const char* name : {"one", "two"})
            player->musics.push_back({name, ToneGenerator::Tone(name, 440.0f, 5.0f)});
        player->musicSpawnTransform = GameObject::Create("rows")->transform();
        // Serves as the row template: the manager hands over a bare object for each track, and
        // this adds the parts that the manager then fills in, such as the label text.
        player->musicUIObject = [](GameObject& row) {
            auto* ui = row.AddComponent<MusicUIObject>();
            ui->functionButtonImage = row.AddComponent<Image>();
            ui->musicText = GameObject::Create("label", row.transform())->AddComponent<Text>();
        };
    }
    Frames(1);
    // An ASSERT, because both rows are indexed right below.
    ASSERT_EQ(player->musicsUI.size(), 2u);
    MusicUIObject* one = player->musicsUI[0].get();
    MusicUIObject* two = player->musicsUI[1].get();
    EXPECT_EQ(two->musicText->text(), "two");
    // The icons are compared by pointer, so two separate blank sprites are enough to tell them
    // apart.
    auto pause = std::make_shared<Sprite>();
    auto play = std::make_shared<Sprite>();
    for (MusicUIObject* r : {one, two}) {
        r->pauseIcon = pause;
        r->playIcon = play;
    }
    AudioSource* source = player->soundSource.get();

    one->ClickButton();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "one");
    // The icon shows what the next click will do: pause while the track plays, play while it is
    // stopped.
    EXPECT_EQ(one->functionButtonImage->sprite, pause);
    one->ClickButton();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(one->functionButtonImage->sprite, play);
    one->ClickButton();
    EXPECT_TRUE(source->isPlaying());
    // Switching rows must also reset the first row's icon, since that track is no longer the one
    // playing.
    two->ClickButton();
    EXPECT_EQ(source->clip->name(), "two");
    EXPECT_EQ(one->functionButtonImage->sprite, play);
    EXPECT_EQ(two->functionButtonImage->sprite, pause);
    LogCapture log;
    // Valid tracks are 0 and 1. A bad index is logged and leaves the current clip in place.
    player->FunctionMusicButton(5);
    EXPECT_EQ(source->clip->name(), "two");
    EXPECT_TRUE(log.Contains("no track 5"));
}

TEST_F(HeadlessEngine, ThePopupShowsTheTextOfTheCurrentLanguageAndSoundsCheckTheirIds) {
    auto* popup = GameObject::Create("popup")->AddComponent<PopupManager>();
    popup->blockTouch = GameObject::Create("blocker");
    popup->popupObject = GameObject::Create("box");
    popup->mainText = GameObject::Create("text")->AddComponent<Text>();
    // New objects start active, so the popup is closed once to begin from the hidden state.
    popup->ClosePopup();
    auto* child = GameObject::Create("about")->AddComponent<PopupChild>();
    // The position in the list is the value of the "Language" key, so 2 picks the third text.
    child->infoStrings = {"merhaba", "hello", "مرحبا", "नमस्ते"};
    SaveStore::SetInt("Language", 2);
    child->OpenPopup();
    EXPECT_TRUE(popup->popupObject->activeSelf());
    EXPECT_TRUE(popup->blockTouch->activeSelf());
    EXPECT_EQ(popup->mainText->text(), "مرحبا");
    // Opening while already open replaces the text; no close is needed in between.
    popup->OpenPopup("second");
    EXPECT_EQ(popup->mainText->text(), "second");
    popup->ClosePopup();
    EXPECT_FALSE(popup->popupObject->activeSelf());
    // Closing a popup that is already closed must be accepted too.
    popup->ClosePopup();
    SaveStore::SetInt("Language", 9);  // not a language: the first one's text, never an empty popup
    LogCapture log;
    child->OpenPopup();
    EXPECT_TRUE(popup->popupObject->activeSelf());
    EXPECT_EQ(popup->mainText->text(), "merhaba");

    InstallMediaModules(engine);
    GameObject* go = GameObject::Create("sounds");
    auto* sounds = go->AddComponent<SoundManager>();
    sounds->soundSource = go->AddComponent<AudioSource>();
    sounds->soundClips = {ToneGenerator::Tone("a", 500, 0.2f)};
    sounds->PlaySound(0);
    EXPECT_EQ(sounds->soundSource->oneShotCount(), 1);
    sounds->PlaySound(7);
    sounds->PlaySound(-1);
    // One clip means that 0 is the only valid id. Neither 7 nor -1 may add to the count.
    EXPECT_EQ(sounds->soundSource->oneShotCount(), 1);
    EXPECT_TRUE(log.Contains("no clip for effect 7"));
}

#include "platform/window/window_runner.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "platform/window/audio_device.h"
#include "platform/window/demo_scene.h"
#include "platform/window/device_mixer.h"
#include "platform/window/engine_bridge.h"
#include "platform/window/sdl_input.h"

namespace platform {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int sig) {
    gStopSignal = sig;
}

// Installs the SIGINT/SIGTERM handlers for the run and puts the previous ones back after it.
class SignalScope {
public:
    SignalScope() {
        gStopSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = &OnStopSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~SignalScope() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    struct sigaction oldInt_ {
    }, oldTerm_{};
};

// A soft two-tone hum, so the demo proves the sound path end to end.
std::shared_ptr<PcmBuffer> DemoHum(int rate) {
    auto b = std::make_shared<PcmBuffer>();
    b->sampleRate = rate;
    b->channels = 1;
    const int frames = rate;  // one second, loops seamlessly (whole cycles of both tones)
    b->samples.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        b->samples[static_cast<size_t>(i)] =
            static_cast<float>(0.2 * std::sin(2 * M_PI * 55 * t) + 0.08 * std::sin(2 * M_PI * 110 * t));
    }
    return b;
}

// The run's sound: the engine's audio sources on the SDL device when the engine has an audio
// system, and the demo scene's hum. Screenshot runs open no device (nobody listens). Without a device
// the engine keeps its silent mixer and the hum's mixer is advanced by hand.
class RunSound {
public:
    RunSound(engine::Engine& engine, bool open) {
        (void)engine;
        system_ = engine::AudioSystem::current();
        if (system_ && open) {
            if (auto device = DeviceMixer::Open()) {
                device_ = device.get();
                system_->SetMixer(std::move(device));
            }
        }
        if (system_) return;
        own_ = std::make_unique<AudioDevice>(mixer_, open);
    }
    ~RunSound() {
        // The engine outlives the window: hand it back a mixer that needs no device.
        if (device_) system_->SetMixer(std::make_unique<engine::SilentMixer>());
    }
    RunSound(const RunSound&) = delete;
    RunSound& operator=(const RunSound&) = delete;

    void SetDemoHum(bool on) {
        if (on == humOn_) return;
        humOn_ = on;
        if (system_) {
            if (!device_) return;
            if (on) {
                if (!humClip_) {
                    auto pcm = DemoHum(48000);
                    humClip_ = engine::AudioClip::Create("demo hum", pcm->samples, 1, 48000);
                }
                humVoice_ = system_->NewVoiceId();
                engine::VoiceParams p;
                p.gain = 0.25f;
                p.loop = true;
                device_->StartVoice(humVoice_, humClip_, 0, p);
            } else {
                device_->StopVoice(humVoice_);
            }
            return;
        }
        if (on) {
            VoiceSettings hum;
            hum.loop = true;
            hum.volume = 0.25f;
            humVoice_ = mixer_.Play(DemoHum(mixer_.outputRate()), hum);
        } else {
            mixer_.Stop(humVoice_);
        }
    }
    // Once a frame with the frame's real time.
    void Pump(float seconds) {
        if (own_ && own_->silent()) mixer_.Advance(seconds);
    }

private:
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> own_;
    uint64_t humVoice_ = 0;
    bool humOn_ = false;
    engine::AudioSystem* system_ = nullptr;
    DeviceMixer* device_ = nullptr;  // owned by the audio system while installed
    std::shared_ptr<const engine::AudioClip> humClip_;
};

}  // namespace

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
    return RunWindowed(engine, options, {});
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options, const FrameSource& source) {
    SignalScope signals;
    std::unique_ptr<GameWindow> window = GameWindow::Open(options);
    if (!window) return 1;
    // A software renderer shades every pixel on the CPU: the quality levels draw the 3D view smaller.
    engine::QualitySettings::SetSoftwareRenderer(window->softwareRenderer());
    window->overlayVisible = options.overlay;
    RunSound sound(engine, options.screenshotPath.empty());
    // Without a source of its own the run shows the engine's model, or the demo scene when the model
    // has nothing to show. Declared after the window, so it lets go of its GL objects first.
    DemoScene demo;
    std::unique_ptr<EngineBridge> bridge;
    if (!source) bridge = std::make_unique<EngineBridge>(*window);

    SdlInput input(window->sdlWindow(), options.touch);
    SceneDrawList scene;
    UiDrawList ui;
    const bool screenshotRun = !options.screenshotPath.empty();
    const int lastFrame = screenshotRun ? std::max(1, options.screenshotFrame) : options.frames;
    int exitCode = 0;
    int framesDrawn = 0;
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    auto frameStart = previous;

    while (true) {
        SDL_Event e;
        bool quit = false;
        input.ApplyCursor();
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) window->ToggleFullscreen();
                if (e.key.keysym.scancode == SDL_SCANCODE_F3)
                    window->overlayVisible = !window->overlayVisible;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window->RefreshSize();
            input.Handle(e);
        }
        if (gStopSignal != 0) {
            engine::Debug::Log(gStopSignal == SIGINT ? "Interrupted; saving and quitting"
                                                     : "Terminated; saving and quitting");
            quit = true;
        }
        if (quit) break;

        auto now = Clock::now();
        float dt = screenshotRun ? 1.0f / 60.0f : std::chrono::duration<float>(now - previous).count();
        window->timings.frameMs = std::chrono::duration<float, std::milli>(now - previous).count();
        previous = now;
        frameStart = now;

        auto t0 = Clock::now();
        engine.Tick(dt);
        auto t1 = Clock::now();
        if (engine.quitRequested()) break;

        const float seconds = static_cast<float>(engine.unscaledTime());
        if (source) {
            source(*window, seconds, scene, ui);
        } else {
            bool model = false;
            model = bridge->Collect(seconds, scene, ui);
            if (!model) demo.Build(window->textures(), seconds, window->width(), window->height(), scene, ui);
            sound.SetDemoHum(!model);
        }
        window->Draw(scene, ui);
        auto t2 = Clock::now();
        window->timings.tickMs = std::chrono::duration<float, std::milli>(t1 - t0).count();
        window->timings.renderMs = std::chrono::duration<float, std::milli>(t2 - t1).count();
        sound.Pump(dt);
        ++framesDrawn;

        if (lastFrame > 0 && framesDrawn >= lastFrame) {
            if (screenshotRun) {
                if (!WritePng(options.screenshotPath, window->ReadScreen()))
                    exitCode = 2;
                else
                    engine::Debug::Log("Screenshot written: " + options.screenshotPath);
            }
            break;
        }
        window->Present();

        // The engine's frame rate when a scene asks for one, else the display's refresh rate: on top
        // of vsync it costs nothing, and where there is no vsync (a virtual display, a driver that
        // ignores it) it keeps a menu from spinning every core at hundreds of frames a second.
        const int rate = engine.targetFrameRate > 0 ? engine.targetFrameRate : window->refreshRate();
        if (rate > 0 && !screenshotRun) {
            auto budget = std::chrono::duration<double>(1.0 / rate);
            auto spent = Clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    if (!engine.save().Flush()) engine::Debug::LogError("The save could not be written at quit");
    return exitCode;
}

}  // namespace platform

#include "platform/window/window_runner.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "platform/window/audio_device.h"
#include "platform/window/demo_scene.h"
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

}  // namespace

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
    auto demo = std::make_shared<DemoScene>();
    return RunWindowed(engine, options,
                       [demo](GameWindow& w, float seconds, SceneDrawList& scene, UiDrawList& ui) {
                           demo->Build(w.textures(), seconds, w.width(), w.height(), scene, ui);
                       });
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options, const FrameSource& source) {
    SignalScope signals;
    std::unique_ptr<GameWindow> window = GameWindow::Open(options);
    if (!window) return 1;

    AudioMixer mixer;
    // Screenshot runs are for looking, not listening.
    AudioDevice audio(mixer, options.screenshotPath.empty());
    {
        VoiceSettings hum;
        hum.loop = true;
        hum.volume = 0.25f;
        mixer.Play(DemoHum(mixer.outputRate()), hum);
    }

    SdlInput input;
    if (options.touchOverlay) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SceneDrawList scene;
    UiDrawList ui;
    const bool screenshotRun = !options.screenshotPath.empty();
    const int lastFrame = options.frames > 0 ? options.frames : (screenshotRun ? 1 : -1);
    int exitCode = 0;
    int framesDrawn = 0;
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    auto frameStart = previous;

    while (true) {
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) window->ToggleFullscreen();
                if (e.key.keysym.scancode == SDL_SCANCODE_F3)
                    window->overlayVisible = !window->overlayVisible;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window->RefreshSize();
            input.Handle(e, window->width(), window->height());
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

        source(*window, static_cast<float>(engine.unscaledTime()), scene, ui);
        window->Draw(scene, ui);
        auto t2 = Clock::now();
        window->timings.tickMs = std::chrono::duration<float, std::milli>(t1 - t0).count();
        window->timings.renderMs = std::chrono::duration<float, std::milli>(t2 - t1).count();
        audio.Pump(dt);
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

        // The engine's frame rate cap, on top of (or instead of) vsync.
        if (engine.targetFrameRate > 0 && !screenshotRun) {
            auto budget = std::chrono::duration<double>(1.0 / engine.targetFrameRate);
            auto spent = Clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    if (!engine.save().Flush()) engine::Debug::LogError("The save could not be written at quit");
    return exitCode;
}

}  // namespace platform

#pragma once
// AudioMixer: sums the playing voices (float PCM buffers with volume, pitch, loop and pause) into
// the device's interleaved stereo float stream. No SDL here: the SDL audio device calls Mix from its
// own thread, and with no device (CI, a desktop without sound) the window runner calls Advance once a
// frame so one-shots still end on time and looping sources keep their place, silently.
//
// Every public call locks the mixer, so game code on the main thread and the device thread can both
// use it. Voices are named by ids that are never reused; a finished voice's id reads as stopped.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Sampled sound, interleaved, -1..1.
struct PcmBuffer {
    std::vector<float> samples;
    int channels = 1;        // 1 or 2
    int sampleRate = 44100;  // frames per second
    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double lengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
};

using VoiceId = uint64_t;

struct VoiceSettings {
    float volume = 1;  // 0..1 (more is allowed and clipped at the end)
    float pitch = 1;   // playback speed; 0 holds the voice still, negative is treated as 0
    bool loop = false;
    bool paused = false;
    float pan = 0;  // -1 left .. 1 right
};

class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 48000);

    // Starts a voice at `startSeconds` into the buffer. 0 for an empty or unusable buffer.
    VoiceId Play(std::shared_ptr<const PcmBuffer> buffer, const VoiceSettings& settings,
                 double startSeconds = 0);
    void Stop(VoiceId id);
    void StopAll();
    // Changes a playing voice; false when it has already finished or never existed.
    bool Update(VoiceId id, const VoiceSettings& settings);
    bool IsPlaying(VoiceId id) const;  // true while paused too
    // Seconds into the buffer; -1 when the voice has finished.
    double Position(VoiceId id) const;
    bool Seek(VoiceId id, double seconds);
    int voiceCount() const;

    void SetMasterVolume(float volume);
    float masterVolume() const;
    int outputRate() const { return outputRate_; }

    // Writes `frames` stereo frames (2 floats each) into `out`, replacing what was there.
    void Mix(float* out, int frames);
    // Moves every voice on by `seconds` without producing sound (the silent fallback).
    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const PcmBuffer> buffer;
        VoiceSettings settings;
        double position;  // source frames
    };
    void MixLocked(float* out, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    VoiceId nextId_ = 1;
    float master_ = 1;
    int outputRate_;
};

}  // namespace platform

#pragma once
// AudioClip: a sound as PCM data (interleaved float samples, -1..1) with its sample rate and channel
// count. Clips are shared (std::shared_ptr<const AudioClip>) by sources and by the mixer thread, so
// a clip never changes once made.
//
// ToneGenerator makes the placeholder sounds the game uses until recorded ones exist: plain tones,
// chimes (a few bell-like notes one after another) and short noise bursts (clicks, whooshes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds frames * channels values, frame by frame. Channels 1 or 2; a rate of at least 1.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                                   int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }  // samples per second per channel
    int frameCount() const { return static_cast<int>(samples_.size() / static_cast<size_t>(channels_)); }
    float length() const;  // seconds
    const std::vector<float>& samples() const { return samples_; }
    // The value of `channel` at `frame`, 0 outside the clip.
    float Sample(int frame, int channel) const;

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

struct ToneGenerator {
    static constexpr int kRate = 44100;
    // A sine at `hertz` for `seconds`, with 10 ms fades so it starts and stops without a click.
    static std::shared_ptr<const AudioClip> Tone(std::string name, float hertz, float seconds,
                                                 float volume = 0.5f);
    // Bell-like notes (a fundamental with two soft overtones, decaying) starting `noteSeconds` apart,
    // each ringing `ringSeconds`.
    static std::shared_ptr<const AudioClip> Chime(std::string name, const std::vector<float>& hertz,
                                                  float noteSeconds = 0.15f, float ringSeconds = 0.6f,
                                                  float volume = 0.4f);
    // Decaying white noise from a fixed seed (the same clip every run).
    static std::shared_ptr<const AudioClip> Noise(std::string name, float seconds, float volume = 0.3f);
    // `seconds` of silence (a stand-in for a music track).
    static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds);
};

}  // namespace engine

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int sampleRate) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    if (channels < 1 || channels > 2) {
        Debug::LogWarning("AudioClip '" + name + "': " + std::to_string(channels) + " channels; using 1");
        channels = 1;
    }
    // A partial frame at the end would be read past; drop it.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = std::max(1, sampleRate);
    return clip;
}

float AudioClip::length() const {
    return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_);
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frameCount() || channel < 0) return 0.0f;
    int c = std::min(channel, channels_ - 1);
    return samples_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
}

namespace {
constexpr float kTwoPi = 6.28318530718f;
int Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * ToneGenerator::kRate)));
}
}  // namespace

std::shared_ptr<const AudioClip> ToneGenerator::Tone(std::string name, float hertz, float seconds,
                                                     float volume) {
    const int n = Frames(seconds);
    const int fade = std::min(n / 2, kRate / 100);
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float env = 1.0f;
        if (fade > 0)
            env = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(n - 1 - i) / fade});
        s[static_cast<size_t>(i)] = volume * env * std::sin(kTwoPi * hertz * static_cast<float>(i) / kRate);
    }
    return AudioClip::Create(std::move(name), std::move(s), 1, kRate);
}

std::shared_ptr<const AudioClip> ToneGenerator::Chime(std::string name, const std::vector<float>& hertz,
                                                      float noteSeconds, float ringSeconds, float volume) {
    const int step = Frames(noteSeconds), ring = Frames(ringSeconds);
    const int n = hertz.empty() ? 0 : step * static_cast<int>(hertz.size() - 1) + ring;
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    for (size_t k = 0; k < hertz.size(); ++k) {
        const int start = step * static_cast<int>(k);
        for (int i = 0; i < ring && start + i < n; ++i) {
            float t = static_cast<float>(i) / kRate;
            float env = std::exp(-5.0f * t / std::max(ringSeconds, 1e-3f)) * std::min(1.0f, i / 44.0f);
            float f = hertz[k];
            float v = std::sin(kTwoPi * f * t) + 0.4f * std::sin(kTwoPi * 2.0f * f * t) +
                      0.2f * std::sin(kTwoPi * 3.01f * f * t);
            s[static_cast<size_t>(start + i)] += volume * env * v / 1.6f;
        }
    }
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
    return AudioClip::Create(std::move(name), std::move(s), 1, kRate);
}

std::shared_ptr<const AudioClip> ToneGenerator::Noise(std::string name, float seconds, float volume) {
    const int n = Frames(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    uint32_t x = 2463534242u;  // xorshift: the same burst every run
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        float white = static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
        float env = 1.0f - static_cast<float>(i) / static_cast<float>(std::max(n, 1));
        s[static_cast<size_t>(i)] = volume * env * white;
    }
    return AudioClip::Create(std::move(name), std::move(s), 1, kRate);
}

std::shared_ptr<const AudioClip> ToneGenerator::Silence(std::string name, float seconds) {
    return AudioClip::Create(std::move(name), std::vector<float>(static_cast<size_t>(Frames(seconds)), 0.0f),
                             1, kRate);
}

}  // namespace engine

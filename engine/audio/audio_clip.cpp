/*
 * Builds clips that stay unchanged once shared, and synthesizes simple sounds into them. The
 * generators turn seconds into a frame count, fill a mono buffer at their fixed rate and hand it
 * to AudioClip::Create, which settles channel count, frame boundary and rate before the clip goes
 * out as const. Reading relies on those repairs: frameCount and length divide by channels and rate
 * without a check, so both must stay at least 1.
 */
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

// In a stereo clip, frame 3 of channel 1 sits at index 3 * 2 + 1 = 7. A channel above the last one
// reads the last, so a mono clip answers channel 1 with its only channel.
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
    // Limiting each fade to half the clip keeps the two ramps from overlapping: 100 samples get
    // fades of 50, not 441. A one-sample clip gets 0, which must not reach the division below.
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
    // The last note starts after size - 1 steps and rings in full: three notes at the default
    // timings take 2 * 6615 + 26460 = 39690 samples, 0.9 s. An empty list is handled apart because
    // size() - 1 would wrap around.
    const int n = hertz.empty() ? 0 : step * static_cast<int>(hertz.size() - 1) + ring;
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    // Each partial is a phasor turned by a fixed rotation per sample and the ring a decay multiplied
    // in per sample: the same wave as a sine and an exponential per sample, at a fraction of the cost
    // (these clips are made while a scene loads). Phasors are put back on the unit circle now and
    // then, so rounding never makes a note swell or fade.
    const double decay = std::exp(-5.0 / (std::max(static_cast<double>(ringSeconds), 1e-3) * kRate));
    const double weights[3] = {1.0, 0.4, 0.2}, multiples[3] = {1.0, 2.0, 3.01};
    for (size_t k = 0; k < hertz.size(); ++k) {
        const int start = step * static_cast<int>(k);
        double c[3], sn[3], rc[3], rs[3];
        for (int p = 0; p < 3; ++p) {
            const double w = kTwoPi * static_cast<double>(hertz[k]) * multiples[p] / kRate;
            c[p] = 1.0;
            sn[p] = 0.0;
            rc[p] = std::cos(w);
            rs[p] = std::sin(w);
        }
        // Multiplied by decay once per sample, this falls to about exp(-5), 0.7 percent, by the
        // end of the ring, so the cut there is small.
        double env = 1.0;
        for (int i = 0; i < ring && start + i < n; ++i) {
            double v = 0.0;
            for (int p = 0; p < 3; ++p) {
                v += weights[p] * sn[p];
                // Kept aside because the sine on the next line still needs the old cosine.
                const double nc = c[p] * rc[p] - sn[p] * rs[p];
                sn[p] = sn[p] * rc[p] + c[p] * rs[p];
                c[p] = nc;
            }
            if ((i & 1023) == 1023) {
                for (int p = 0; p < 3; ++p) {
                    const double len = std::sqrt(c[p] * c[p] + sn[p] * sn[p]);
                    c[p] /= len;
                    sn[p] /= len;
                }
            }
            // The first 44 samples, about 1 ms, rise from zero to soften the onset. The 1.6 below
            // is the sum of the three weights, so one note alone stays within the given volume.
            const double attack = std::min(1.0, i / 44.0);
            s[static_cast<size_t>(start + i)] += static_cast<float>(volume * env * attack * v / 1.6);
            env *= decay;
        }
    }
    // Notes overlap when the ring outlasts the step, as with the defaults, and their sum can pass
    // full scale.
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
        // Maps the 32-bit state to -1..1. A nonzero xorshift state never turns into zero, so the
        // sequence cannot get stuck.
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

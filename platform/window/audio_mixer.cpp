/*
 * Keeps a list of voices, each with a shared buffer, its settings and a fractional position
 * counted in source frames. Mix resamples and sums them into stereo output, while Advance moves
 * the same positions by elapsed time and makes no sound. Both drop one-shots that have reached
 * their end, which is how an id stops being known. One mutex guards the list and the master
 * volume, and it isn't recursive, so MixLocked expects its caller to hold it.
 */
#include "platform/window/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

VoiceId AudioMixer::Play(std::shared_ptr<const PcmBuffer> buffer, const VoiceSettings& settings,
                         double start) {
    // Later code relies on these checks: Position divides by the sample rate, wrapping a loop
    // divides by the frame count, and mixing handles one or two channels. Ids start at 1, so 0
    // can't name a voice.
    if (!buffer || buffer->channels < 1 || buffer->channels > 2 || buffer->sampleRate <= 0 ||
        buffer->frameCount() == 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Seconds become source frames: 1.5 s into a 44100 Hz buffer is position 66150. A start past
    // the end is clamped to the end, where a one-shot is dropped by the next Mix and a loop wraps
    // to its beginning.
    double pos = std::clamp(start, 0.0, buffer->lengthSeconds()) * buffer->sampleRate;
    VoiceId id = nextId_++;
    voices_.push_back({id, std::move(buffer), settings, pos});
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void AudioMixer::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.clear();
}

bool AudioMixer::Update(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) {
            // Replaces all the settings at once, pause and loop included; the position stays.
            v.settings = settings;
            return true;
        }
    return false;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Voice& v : voices_)
        if (v.id == id) return v.position / v.buffer->sampleRate;
    return -1;
}

bool AudioMixer::Seek(VoiceId id, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) {
            v.position = std::clamp(seconds, 0.0, v.buffer->lengthSeconds()) * v.buffer->sampleRate;
            return true;
        }
    return false;
}

int AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Negative values become 0, but there is no upper limit.
    master_ = std::max(0.0f, volume);
}

float AudioMixer::masterVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return master_;
}

void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    MixLocked(out, frames);
}

void AudioMixer::MixLocked(float* out, int frames) {
    if (out) std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        // A paused voice adds nothing and keeps its place.
        if (v.settings.paused) continue;
        const PcmBuffer& b = *v.buffer;
        const int count = b.frameCount();
        // Source frames per output frame: 44100 Hz at pitch 1 into 48000 Hz moves 0.91875 at a
        // time.
        const double step = std::max(0.0f, v.settings.pitch) * b.sampleRate / outputRate_;
        const float gain = v.settings.volume * master_;
        const float pan = std::clamp(v.settings.pan, -1.0f, 1.0f);
        // Panning only turns down the far side: pan 0.5 gives left 0.5 and right 1 times the gain,
        // and the centre leaves both at full gain.
        const float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
        for (int f = 0; f < frames; ++f) {
            // Checked before each read, so i0 below stays inside the buffer.
            if (v.position >= count) {
                if (!v.settings.loop) break;
                // Keeps the fraction, so a loop doesn't drift: with 100 frames, 100.4 becomes 0.4.
                v.position = std::fmod(v.position, static_cast<double>(count));
            }
            if (out) {
                // Linear interpolation between neighbouring frames; a loop reads across its seam.
                int i0 = static_cast<int>(v.position);
                // The last frame of a one-shot has no neighbour and blends with itself.
                int i1 = i0 + 1 < count ? i0 + 1 : (v.settings.loop ? 0 : i0);
                // At position 10.25 the result is three quarters of frame 10 and one quarter of
                // frame 11.
                float t = static_cast<float>(v.position - i0);
                const float* s = b.samples.data();
                float l, r;
                if (b.channels == 1) {
                    l = r = s[i0] + (s[i1] - s[i0]) * t;
                } else {
                    l = s[i0 * 2] + (s[i1 * 2] - s[i0 * 2]) * t;
                    r = s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * t;
                }
                out[f * 2] += l * left;
                out[f * 2 + 1] += r * right;
            }
            // Runs without an output buffer too, so a null out still moves the voices.
            v.position += step;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) {
                                     return !v.settings.loop && v.position >= v.buffer->frameCount();
                                 }),
                  voices_.end());
    // Clipping waits until every voice is summed: 0.8 and 0.7 add up to 1.5 and come out as 1.
    if (out)
        for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Positions move as Mix would move them, without the per-frame work.
    for (Voice& v : voices_) {
        if (v.settings.paused) continue;
        // Source frames per second, so the output rate doesn't matter here: 1/60 s at 44100 Hz and
        // pitch 1 moves 735 frames.
        double step = std::max(0.0f, v.settings.pitch) * v.buffer->sampleRate;
        v.position += step * seconds;
        int count = v.buffer->frameCount();
        if (v.settings.loop && v.position >= count)
            v.position = std::fmod(v.position, static_cast<double>(count));
    }
    // Wrapped loops stay; a one-shot at or past its last frame goes, even when paused there.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) {
                                     return !v.settings.loop && v.position >= v.buffer->frameCount();
                                 }),
                  voices_.end());
}

}  // namespace platform

/*
 * Tracks voices by id and, in the software mixer, adds them up into output frames. Voice calls
 * only edit the voice list under the mutex; sound is produced when Mix runs, which reads each
 * unpaused voice's clip, moves its position on and removes voices that have ended. Since a voice
 * may vanish that way between two calls, pausing, seeking or changing an unknown id does nothing.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

void SilentMixer::StartVoice(VoiceId id, std::shared_ptr<const AudioClip>, double, const VoiceParams&) {
    if (std::find(voices_.begin(), voices_.end(), id) == voices_.end()) voices_.push_back(id);
}

void SilentMixer::StopVoice(VoiceId id) {
    std::erase(voices_, id);
}

SoftwareMixer::SoftwareMixer(int outputRate, int outputChannels)
    : rate_(std::max(1, outputRate)), channels_(std::clamp(outputChannels, 1, 2)) {}

// Callers must already hold mutex_, which one thread cannot lock twice. The pointer is good only
// until the lock is released or voices_ changes.
SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void SoftwareMixer::StartVoice(VoiceId id, std::shared_ptr<const AudioClip> clip, double startSeconds,
                               const VoiceParams& params) {
    if (!clip) return;
    std::lock_guard<std::mutex> lock(mutex_);
    double pos = std::max(0.0, startSeconds) * clip->frequency();
    // A known id is restarted in place, which also clears its pause.
    if (Voice* v = Find(id)) {
        *v = Voice{id, std::move(clip), pos, params, false};
        return;
    }
    voices_.push_back(Voice{id, std::move(clip), pos, params, false});
}

void SoftwareMixer::StopVoice(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void SoftwareMixer::PauseVoice(VoiceId id, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void SoftwareMixer::SetVoiceParams(VoiceId id, const VoiceParams& params) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(id)) v->params = params;
}

void SoftwareMixer::SeekVoice(VoiceId id, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(id)) v->position = std::max(0.0, seconds) * v->clip->frequency();
}

int SoftwareMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SoftwareMixer::Mix(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels_), 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const AudioClip& c = *v.clip;
        const int n = c.frameCount();
        if (n == 0) {
            // A negative position marks the voice for removal after the loop, since erasing here
            // would break the iteration. Starting and seeking clamp at zero, so neither sets the
            // mark by accident.
            v.position = -1.0;
            continue;
        }
        // Clip frames per output frame: a 44100 Hz clip at 48000 Hz output and pitch 1 gives
        // 0.91875. A negative pitch counts as 0, which holds the voice in place instead of running
        // it backwards into the removal mark.
        const double step = static_cast<double>(c.frequency()) / rate_ * std::max(0.0f, v.params.pitch);
        // Constant-power pan keeps a centred voice as loud as a hard-panned one.
        const float angle = (Mathf::Clamp(v.params.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * Mathf::PI;
        const float gl = std::cos(angle) * std::sqrt(2.0f), gr = std::sin(angle) * std::sqrt(2.0f);
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.params.loop) {
                    v.position = -1.0;  // finished
                    break;
                }
                // The fraction survives the wrap: 1000.4 in a 1000-frame clip becomes 0.4.
                v.position = std::fmod(v.position, static_cast<double>(n));
            }
            const int i0 = static_cast<int>(v.position);
            const float frac = static_cast<float>(v.position - i0);
            // After the last frame a loop blends into frame 0, which avoids a jump at the seam;
            // otherwise the last frame is held.
            const int i1 = (i0 + 1 < n) ? i0 + 1 : (v.params.loop ? 0 : i0);
            for (int ch = 0; ch < channels_; ++ch) {
                // A mono clip feeds every output channel; a stereo clip on a mono output gives
                // only its first channel.
                int src = c.channels() == 1 ? 0 : ch;
                float s = c.Sample(i0, src) * (1.0f - frac) + c.Sample(i1, src) * frac;
                float g = v.params.gain;
                if (channels_ == 2) g *= ch == 0 ? gl : gr;
                out[static_cast<size_t>(f) * static_cast<size_t>(channels_) + static_cast<size_t>(ch)] +=
                    s * g;
            }
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position < 0.0; });
    for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(channels_); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine

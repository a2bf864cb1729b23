#include "platform/window/device_mixer.h"

namespace platform {

std::unique_ptr<DeviceMixer> DeviceMixer::Open() {
    std::unique_ptr<DeviceMixer> m(new DeviceMixer());
    DeviceMixer* self = m.get();
    m->device_ = std::make_unique<AudioDevice>(
        [self](float* out, int frames) { self->software_.Mix(out, frames); }, self->software_.outputRate());
    if (m->device_->silent()) return nullptr;
    return m;
}

// The device goes first: its callback must stop before the software mixer it reads from.
DeviceMixer::~DeviceMixer() {
    device_.reset();
}

}  // namespace platform

/*
 * Holds one process-wide device pointer without owning it; it stays null until SetCurrent()
 * installs a device.
 */
#include "engine/render/render_device.h"

namespace engine {
namespace {
RenderDevice*& Current() {
    static RenderDevice* device = nullptr;
    return device;
}
}  // namespace

RenderDevice* RenderDevice::current() {
    return Current();
}
void RenderDevice::SetCurrent(RenderDevice* device) {
    Current() = device;
}

}  // namespace engine

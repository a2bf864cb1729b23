/*
 * Appends lines to one program-wide list, created on first use; all() returns it by reference, so
 * Add or Clear can invalidate iterators into it.
 */
#include "engine/render/debug_lines.h"

namespace engine {

namespace {
std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}
}  // namespace

void DebugLines::Add(const Vector3& from, const Vector3& to, const Color& color) {
    Lines().push_back({from, to, color});
}

const std::vector<DebugLine>& DebugLines::all() {
    return Lines();
}

void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace engine

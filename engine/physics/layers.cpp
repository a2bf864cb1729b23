/*
 * Keeps one process-wide table of layer names and of which layers collide, and answers lookups
 * from it. Calls that take a layer number check it before indexing: some log and ignore a bad one,
 * Sanitize turns it into Default, and others return a neutral value. The collision rows are kept
 * symmetric, so either row of a pair gives the answer.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/debug.h"

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<unsigned, Layers::kCount> collides;  // row n: layers that layer n collides with
    LayerTable() { Reset(); }
    void Reset() {
        names.fill("");
        names[Layers::kDefault] = "Default";
        names[Layers::kIgnoreRaycast] = "Ignore Raycast";
        // All 32 bits set: each layer collides with every layer, itself included.
        collides.fill(~0u);
    }
};

// Built on first use, so calls made during static initialisation find a filled table.
LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (!InRange(layer)) {
        Debug::LogOnce("Layers::SetName:" + std::to_string(layer), LogLevel::Error,
                       "Layers::SetName: layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    Table().names[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::ResetToDefaults() {
    Table().Reset();
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) {
        Debug::LogOnce("Layers::IgnoreLayerCollision:" + std::to_string(a) + "," + std::to_string(b),
                       LogLevel::Error,
                       "IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                           " must both be in 0..31");
        return;
    }
    auto& rows = Table().collides;
    // Both rows change together. For layers 3 and 5, row 3 loses or gains bit 5 (0x20) and row 5
    // bit 3 (0x08); with a equal to b, one row changes its own bit.
    const unsigned bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        rows[static_cast<size_t>(a)] &= ~bitB;
        rows[static_cast<size_t>(b)] &= ~bitA;
    } else {
        rows[static_cast<size_t>(a)] |= bitB;
        rows[static_cast<size_t>(b)] |= bitA;
    }
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().collides[static_cast<size_t>(a)] & (1u << b)) == 0;
}

unsigned Layers::CollisionMask(int layer) {
    return Table().collides[static_cast<size_t>(Sanitize(layer))];
}

int Layers::Sanitize(int layer) {
    if (InRange(layer)) return layer;
    Debug::LogOnce("Layers::Sanitize:" + std::to_string(layer), LogLevel::Warning,
                   "an object is on layer " + std::to_string(layer) +
                       ", out of range 0..31; physics treats it as Default");
    return kDefault;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // With the default names, "Default" and "Ignore Raycast" give 1 | 4 = 5. An unknown name
        // yields -1, which must not reach the shift.
        if (layer >= 0) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Table().names;
    // An empty name skips the search and ends in the log and -1. Otherwise the lowest-numbered
    // layer wins when two share a name.
    if (!name.empty()) {
        for (int i = 0; i < Layers::kCount; ++i)
            if (names[static_cast<size_t>(i)] == name) return i;
    }
    Debug::LogOnce("NameToLayer:" + std::string(name), LogLevel::Warning,
                   "NameToLayer: no layer is named '" + std::string(name) + "'");
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (!InRange(layer)) return "";
    return Table().names[static_cast<size_t>(layer)];
}

}  // namespace engine

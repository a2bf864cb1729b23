#pragma once
// Layers: the 32 named layers every GameObject sits on (GameObject::layer), the masks built from their
// names, and which pairs of layers collide. Layer 0 is "Default" and layer 2 is "Ignore Raycast" (left
// out of the default ray mask); scenes name the others at start-up ("InteractRaycast"...).
//
// The table is process-wide, like project settings: names and the collision matrix are set once when
// the game starts and read by every physics world. Tests that change it call Layers::ResetToDefaults.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    // Names a layer ("" clears it). Out-of-range layers are logged and ignored.
    static void SetName(int layer, std::string name);
    // Back to "Default" and "Ignore Raycast" only, with every layer colliding with every other.
    static void ResetToDefaults();

    // Whether colliders on these two layers touch at all (no contacts, no trigger or collision calls).
    // Read when a pair first meets, so change it before the objects overlap.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Bit mask of the layers that `layer` collides with.
    static unsigned CollisionMask(int layer);

    // A layer number that is out of range (a bad value from data) reads as Default, logged once.
    static int Sanitize(int layer);
};

// A set of layers as a bit mask (bit n = layer n), as ray casts and overlap queries take it.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT(google-explicit-constructor): masks are ints
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::kCount && (static_cast<unsigned>(value) & (1u << layer)) != 0;
    }

    // The mask of the named layers. An unknown name is left out and logged once.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The layer with this name, or -1 (logged once) when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
};

}  // namespace engine

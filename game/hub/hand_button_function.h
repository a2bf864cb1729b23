#pragma once
// HandButtonFunction: the on-screen hand (act) and leave-vehicle buttons, the touch twins of the keys
// E and F. Each press raises its program-wide flag and clears both flags half a second later; the
// first code that acts on a flag clears it, so one press acts once. The walking player reads
// `equipEvent`; doors, furniture and hub cars read them too.
//
// Both flags are also cleared whenever a scene loads (HandButtonFlagsReset), so a press made just
// before a scene change never acts in the next scene.
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace game {

class HandButtonFunction : public engine::Behaviour {
public:
    static inline bool equipEvent = false;  // act, the twin of E
    static inline bool exitEvent = false;   // leave the vehicle, the twin of F
    static constexpr float kClearDelay = 0.5f;

    // Pointer-down of the hand button.
    void DownButton();
    // Pointer-down of the leave-vehicle button.
    void DownCarExitButton();
    // Clears both flags.
    void UpButton();
    static void ClearFlags() { equipEvent = exitEvent = false; }
};

// The engine module that clears both flags as a scene is unloaded.
class HandButtonFlagsReset : public engine::EngineModule {
public:
    void OnSceneUnloading(int /*oldIndex*/) override { HandButtonFunction::ClearFlags(); }
};

}  // namespace game

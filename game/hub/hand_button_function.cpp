#include "game/hub/hand_button_function.h"

namespace game {

void HandButtonFunction::DownButton() {
    equipEvent = true;
    Invoke(&HandButtonFunction::UpButton, kClearDelay);
}

void HandButtonFunction::DownCarExitButton() {
    // The waypoint markers follow the player back on foot once they exist; for now there are none.
    exitEvent = true;
    Invoke(&HandButtonFunction::UpButton, kClearDelay);
}

void HandButtonFunction::UpButton() {
    ClearFlags();
}

}  // namespace game

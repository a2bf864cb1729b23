/*
 * Shows the current value of one setting on a dropdown when the object awakes; the mode picks
 * which setting is read. In mobile-controller mode the option labels are also filled from the text
 * table in the stored language. Only SetMobileController writes a setting back.
 */
#include "game/core/controller_type_dropdown.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "engine/ui/dropdown.h"
#include "engine/vehicle/vehicle_controls.h"
#include "game/core/language_manager.h"
#include "game/core/text_ids.h"

namespace game {
using namespace engine;

void ControllerTypeDropdown::Awake() {
    int value = 0;
    switch (useless) {
        case MobileControllers: {
            if (Dropdown* d = mobiledropDown.get()) {
                LanguageManager* table = LanguageManager::instance.get();
                int language = LanguageManager::CurrentLanguage();
                for (int i = 0; i < kControllerNameCount; ++i) {
                    std::optional<std::string> label =
                        table ? table->Lookup(kTextControllerNames + i, language) : std::nullopt;
                    // Options the scene made are reused and missing ones appended: with two
                    // options, i = 2 pushes a third.
                    if (static_cast<int>(d->options.size()) <= i) d->options.push_back({});
                    // A missing row leaves the option's text as the scene made it.
                    if (label) d->options[static_cast<size_t>(i)].text = *label;
                }
            }
            int type = static_cast<int>(VehicleControls::mobileController());
            // A type of 4 or more shows option 0; the setting itself is left alone.
            value = type < 4 ? type : 0;
            break;
        }
        case Behavior:
            value = VehicleControls::behaviorIndex();
            break;
        case Graphics:
            value = QualitySettings::GetQualityLevel();
            break;
        default:
            value = 0;
            break;
    }
    if (Dropdown* own = GetComponent<Dropdown>()) {
        // Showing the stored value must not count as a choice by the player, so the change event
        // is not raised.
        own->SetValueWithoutNotify(value);
        own->RefreshShownValue();
    }
}

void ControllerTypeDropdown::SetMobileController(int) {
    // The index the event passes is not used: the dropdown's own value is the choice.
    Dropdown* d = mobiledropDown.get();
    if (d == nullptr) return;
    VehicleControls::SetMobileController(d->value());
}

}  // namespace game

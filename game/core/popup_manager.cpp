/*
 * Shows one message at a time on the scene's shared popup. A PopupChild picks its text for the
 * current language and hands it to the PopupManager that registered itself in Awake. Opening again
 * while the popup is up replaces the text.
 */
#include "game/core/popup_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/core/language_manager.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void PopupManager::Awake() {
    TakeInstance(instance, this);
}

void PopupManager::OpenPopup(const std::string& infoText) {
    // A field focused under the popup would go on taking the typing behind it.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
    if (Text* t = mainText.get()) t->SetText(infoText);
    if (GameObject* b = blockTouch.get()) b->SetActive(true);
    if (GameObject* p = popupObject.get()) p->SetActive(true);
}

void PopupManager::ClosePopup() {
    if (GameObject* b = blockTouch.get()) b->SetActive(false);
    if (GameObject* p = popupObject.get()) p->SetActive(false);
}

void PopupChild::OpenPopup() {
    int language = LanguageManager::CurrentLanguage();
    // The language number is the index into infoStrings, so the texts must stand in language
    // order. With two texts, languages 0 and 1 open the popup, while 2 is logged and opens
    // nothing.
    if (language < 0 || language >= static_cast<int>(infoStrings.size())) {
        Debug::LogOnce(
            "PopupChild:" + gameObject()->name, LogLevel::Error,
            "popup: '" + gameObject()->name + "' has no text for language " + std::to_string(language));
        return;
    }
    PopupManager* popup = PopupManager::instance.get();
    if (popup == nullptr) {
        Debug::LogOnce("PopupChild:nopopup", LogLevel::Error, "popup: this scene has no popup");
        return;
    }
    popup->OpenPopup(infoStrings[static_cast<size_t>(language)]);
}

}  // namespace game

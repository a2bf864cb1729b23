#pragma once
// SaveNoticeBanner: tells the player, once per run, that the save could not be used as usual (a file
// moved aside as foreign or damaged, a read-only file, a save in use by another running copy, a file
// out of reach), with where the file is. The start scene builds it over every other canvas; it takes
// the save store's notice when it starts, lives across scene loads until the player closes it, and
// follows a change of language. With no notice it removes itself.
#include "engine/core/component.h"
#include "engine/save/save_database.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TextLanguageScript;

class SaveNoticeBanner : public engine::Behaviour {
public:
    // After the start scene's manager, which settles "Language" on a first launch.
    static constexpr int executionOrder = 100;

    engine::Ref<engine::GameObject> panel;    // hidden until there is something to say
    engine::Ref<TextLanguageScript> message;  // the localised sentence
    engine::Ref<engine::Text> detail;         // the file's path, as it is

    // The text row that explains a status (-1 for Ok).
    static int TextIdFor(engine::SaveStatus status);

    void Start() override;
    void Update() override;
    void Close();

private:
    int shownLanguage_ = -1;
};

}  // namespace game

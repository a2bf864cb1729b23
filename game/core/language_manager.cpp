/*
 * Keeps the interface texts in the language stored in the save. The save is the single source:
 * CurrentLanguage reads it each time, labels pass the result to Lookup, and the dropdown writes it
 * and then refreshes the enabled labels. A bad index or id is logged and leaves the label as it
 * was, or falls back to language 0.
 */
#include "game/core/language_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/dropdown.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void LanguageManager::Awake() {
    TakePersistentInstance(instance, this);
}

int LanguageManager::CurrentLanguage() {
    int stored = SaveStore::GetInt(keys::kLanguage);
    if (stored >= 0 && stored < kLanguageCount) return stored;
    // A damaged value must not blank every label: show the first language, as an absent key reads.
    Debug::LogOnce("StoredLanguage:" + std::to_string(stored), LogLevel::Error,
                   "language: stored language " + std::to_string(stored) + " is not one of 0..3; showing 0");
    return 0;
}

std::optional<std::string> LanguageManager::Lookup(int id, int language) const {
    if (language < 0 || language >= kLanguageCount) {
        Debug::LogOnce("Language:" + std::to_string(language), LogLevel::Error,
                       "language: stored language " + std::to_string(language) + " is not one of 0..3");
        return std::nullopt;
    }
    // A gap in the table, an empty slot, is refused like an id past the end. The range tests come
    // first because they guard the indexing.
    if (id < 0 || id >= static_cast<int>(texts.size()) || !texts[static_cast<size_t>(id)]) {
        Debug::LogOnce("TextId:" + std::to_string(id), LogLevel::Error,
                       "language: no text with id " + std::to_string(id));
        return std::nullopt;
    }
    return texts[static_cast<size_t>(id)]->strings[static_cast<size_t>(language)];
}

void TextLanguageScript::Awake() {
    if (!convertedText) convertedText = GetComponent<Text>();
    // The font must be remembered before Apply first replaces it, or the label could not return to
    // it.
    if (Text* t = convertedText.get()) authoredFont_ = t->font;
}

void TextLanguageScript::OnEnable() {
    // When Awake found no label, each enable looks again and remembers the font then.
    if (!convertedText) {
        convertedText = GetComponent<Text>();
        if (Text* t = convertedText.get()) authoredFont_ = t->font;
    }
    Apply();
}

void TextLanguageScript::ChangeText() {
    Apply();
}

void TextLanguageScript::Apply() {
    Text* label = convertedText.get();
    LanguageManager* table = LanguageManager::instance.get();
    if (label == nullptr || table == nullptr) {
        if (table == nullptr)
            Debug::LogOnce("TextLanguageScript:notable", LogLevel::Error,
                           "language: a label was shown before the text table exists");
        return;
    }
    int language = LanguageManager::CurrentLanguage();
    std::optional<std::string> text = table->Lookup(id, language);
    // Leaving before the font changes keeps the old text and its font together.
    if (!text) return;  // out of range: the label keeps what it shows
    if (language == 2) {
        label->font = table->arabicFont;
    } else if (language == 3) {
        label->font = table->hindiFont;
    } else {
        // Back to the font the label was made with, also for a label that was hidden when the language
        // changed: an Arabic or Devanagari font has no Latin letters to show Turkish or English with.
        label->font = authoredFont_.value_or(table->normalFont);
    }
    // Assigned for every language, so going from 2 back to 1 also clears the direction.
    label->rightToLeft = language == 2;
    label->SetText(*text);
}

void LanguageDropdownScript::Start() {
    if (Dropdown* d = languageDropdown.get()) d->SetValueWithoutNotify(LanguageManager::CurrentLanguage());
}

void LanguageDropdownScript::ChangeLanguage(int id) {
    Dropdown* d = languageDropdown.get();
    // The dropdown's own value wins; the passed id counts only when no dropdown is wired.
    int value = d ? d->value() : id;
    if (value < 0 || value >= kLanguageCount) {
        Debug::LogError("language: dropdown value " + std::to_string(value) + " is not a language");
        return;
    }
    // Stored before the labels are refreshed, since Apply reads the language back from the save.
    SaveStore::SetInt(keys::kLanguage, value);
    Debug::Log(std::to_string(id));
    // The list is rebuilt on each change and holds just the labels this change refreshed.
    textScripts.clear();
    for (TextLanguageScript* s : FindObjectsOfType<TextLanguageScript>()) {
        if (!s->isActiveAndEnabled()) continue;
        textScripts.push_back(s);
        s->ChangeText();
    }
}

}  // namespace game

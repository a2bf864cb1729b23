#pragma once
// Localisation. "Language" holds the language index every localised datum is indexed by:
// 0 Turkish, 1 English, 2 Arabic, 3 Hindi.
//
// LanguageManager is the UI text table with its three fonts; the first one created lives for the run.
// TextLanguageScript shows row `id` of the table on a label, in the current language and font (Arabic
// and Hindi have fonts of their own; Turkish and English use the font the label was made with).
// LanguageDropdownScript switches the language and re-texts every enabled label at once; hidden
// labels follow when they are next enabled.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "game/core/strings_pack.h"

namespace engine {
class Dropdown;
}

namespace game {

class LanguageManager : public engine::Behaviour {
public:
    // Before any label: labels read the table when they are enabled.
    static constexpr int executionOrder = -200;
    static inline engine::Ref<LanguageManager> instance;

    std::vector<std::optional<StringsPack>> texts;
    engine::FontRole normalFont = engine::FontRole::Normal;
    engine::FontRole arabicFont = engine::FontRole::Arabic;
    engine::FontRole hindiFont = engine::FontRole::Hindi;

    void Awake() override;

    // The stored "Language"; 0 (logged once) when it holds no language index, as when it is absent.
    static int CurrentLanguage();
    // The text of row `id` in `language`, or nothing (logged once) when either is out of range.
    std::optional<std::string> Lookup(int id, int language) const;
};

class TextLanguageScript : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::Text> convertedText;

    void Awake() override;
    void OnEnable() override;
    void ChangeText();

private:
    void Apply();
    std::optional<engine::FontRole> authoredFont_;
};

class LanguageDropdownScript : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> languageDropdown;
    std::vector<engine::Ref<TextLanguageScript>> textScripts;

    void Start() override;
    void ChangeLanguage(int id);
};

}  // namespace game

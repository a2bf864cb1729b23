#pragma once
// NewGameCatalogue: what the company set-up offers, read from data/new_game.json once at start
// (GameData): the company colours and the boss's model sets and clothing options. A list's order is
// the index the save stores ("EquipCharacterDesign", "CharacterHair"...), so entries are only ever
// appended. A broken file stops the game at start naming the file, the entry and the field.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/catalogue_file.h"

namespace game {

struct NewGameColour {
    std::string id;
    engine::Color color;  // alpha 1 unless the file gives one
};

// One complete figure: every model is 1.76 m tall so one set of clothing shells fits them all.
struct BossModel {
    std::string id;
    engine::Color skin;
    float shoulderWidth = 0.44f;  // metres
    float hipWidth = 0.34f;       // metres
};

struct ClothingOption {
    std::string id;
    std::string style;  // the shape, one of the category's styles
    engine::Color color;
};

struct NewGameCatalogue {
    static constexpr int kMaxEntries = 16;
    static constexpr float kMinShoulder = 0.36f, kMaxShoulder = 0.50f;
    static constexpr float kMinHip = 0.28f, kMaxHip = 0.42f;

    std::vector<NewGameColour> companyColours;
    std::vector<BossModel> maleModels;
    std::vector<BossModel> femaleModels;
    std::vector<ClothingOption> hair;
    std::vector<ClothingOption> top;
    std::vector<ClothingOption> bottom;
    std::vector<ClothingOption> shoes;

    // The styles each clothing category knows; "none" shows nothing (a shaved head).
    static const std::vector<std::string>& HairStyles();
    static const std::vector<std::string>& TopStyles();
    static const std::vector<std::string>& BottomStyles();
    static const std::vector<std::string>& ShoeStyles();
};

// Throws CatalogueError naming the entry and field at the first problem.
NewGameCatalogue LoadNewGameCatalogue(const CatalogueFile& file);

}  // namespace game

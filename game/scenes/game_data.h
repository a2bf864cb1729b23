#pragma once
// GameData: every catalogue of the game, read from data/ once at start. main() loads it before the
// first scene and stops with the loader's message when a file is broken; scene builders copy what
// their managers need from it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/company/base_catalogue.h"
#include "game/company/cargo_catalogue.h"
#include "game/company/worker_catalogue.h"
#include "game/core/new_game_catalogue.h"
#include "game/core/strings_pack.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/hub/needs_catalogue.h"
#include "game/scenes/level_file.h"

namespace game {

struct GameData {
    std::vector<std::optional<StringsPack>> strings;
    CargoCatalogue cargo;
    std::vector<MapType> maps;
    std::vector<CompanyLoadTypes> companies;
    // Every level in data/levels, checked against the prefab registry, by file name ("city.json").
    std::map<std::string, LevelFile> levels;
    VehicleCatalogue vehicles;
    NewGameCatalogue newGame;
    NeedsCatalogue needs;
    BaseCatalogue base;
    std::vector<InvoiceTypes> bills;
    WorkerCatalogue workers;

    // Reads every file; throws CatalogueError with the first problem, including a text row the
    // scenes show that the table lacks.
    static GameData LoadAll();
    // Row `id` of the text table; the rows the scenes use are checked at load, so this never fails
    // for them (any other id gives four empty strings).
    LocalizedText Text(int id) const;
    // The loaded data (loads on first use; a broken file then throws from here).
    static const GameData& Get();
};

// The text table read from `file`, refused (CatalogueError) when it lacks a row of kShownTextIds.
std::vector<std::optional<StringsPack>> LoadShownTexts(const CatalogueFile& file);

// True for the build indices a destination map may use: those the scene list leaves free.
bool IsMapSceneIndex(int buildIndex);

}  // namespace game

#pragma once
// The records of the cargo, map and customer catalogues, and their loading from data/cargo.json,
// data/maps.json and data/companies.json. Pictures are sprite names (files under data/sprites/, or a
// plain colour the UI draws when the file is absent).
//
// A cargo category's value (`loadType`) and a variant's value (`childLoadType`) are their positions;
// LoadTypeManager writes them when it is created. Saved job rows name maps by their Turkish name
// (entry 0 of `mapTypeName`), so those names are unique (checked at load).
#include <string>
#include <vector>

#include "game/core/catalogue_file.h"

namespace game {

struct LoadType {
    int childLoadType = 0;
    LocalizedText loadTypeName;
    std::string loadTypeImage;
};

struct MainLoads {
    int loadType = 0;
    LocalizedText loadTypeName;
    std::string loadTypeImage;
    std::vector<LoadType> childTypes;
};

struct MapType {
    LocalizedText mapTypeName;
    std::string mapTypeImage;
    int sceneCode = 0;  // build index of the map's scene
    std::vector<int> availableLoads;
};

struct CompanyInfos {
    std::string companyLogo;
    std::string companyName;
};

struct CompanyLoadTypes {
    std::vector<int> loadTypes;
    std::vector<CompanyInfos> companys;
};

struct CargoCatalogue {
    std::vector<MainLoads> mainloadTypes;
    std::vector<LoadType> loadTypes;  // the random mission's flat list
};

// Each throws CatalogueError naming the file, entry and field of the first problem found.
CargoCatalogue LoadCargoCatalogue(const CatalogueFile& file);
// `categoryCount` bounds the accepted cargo values; `freeSceneIndex` says which build indices a map
// may use.
std::vector<MapType> LoadMapCatalogue(const CatalogueFile& file, int categoryCount,
                                      bool (*freeSceneIndex)(int buildIndex));
std::vector<CompanyLoadTypes> LoadCompanyCatalogue(const CatalogueFile& file, int categoryCount);

}  // namespace game

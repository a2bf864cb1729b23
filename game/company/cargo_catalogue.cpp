/*
 * Reads the cargo, map and customer catalogues into records and refuses values that would break
 * lookups later. The cargo catalogue comes first in practice, because its number of categories is
 * the limit against which the map and customer loaders check their cargo lists. Each loader builds
 * a local list and returns it only when the checks have passed.
 */
#include "game/company/cargo_catalogue.h"

#include <set>

namespace game {

namespace {
// Used for a category's variants and for the random mission's flat list. The number may be left
// out of the data and is then 0, as LoadTypeManager later replaces it with the position.
LoadType ReadLoadType(const CatalogueEntry& e) {
    LoadType t;
    t.childLoadType = e.Int("childLoadType", 0);
    t.loadTypeName = e.Texts("loadTypeName");
    t.loadTypeImage = e.String("loadTypeImage");
    return t;
}

void CheckCargoValues(const CatalogueEntry& e, const std::string& field, const std::vector<int>& values,
                      int categoryCount) {
    // With 6 categories, 0 to 5 pass while -1 and 6 fail. An empty list passes, because there is
    // nothing to check.
    for (int v : values)
        if (v < 0 || v >= categoryCount)
            e.Fail(field, "names cargo category " + std::to_string(v) + ", but the cargo catalogue has " +
                              std::to_string(categoryCount) + " (0.." + std::to_string(categoryCount - 1) +
                              ")");
}
}  // namespace

CargoCatalogue LoadCargoCatalogue(const CatalogueFile& file) {
    CargoCatalogue c;
    for (const CatalogueEntry& e : file.Array("mainloadTypes")) {
        MainLoads m;
        m.loadType = e.Int("loadType", 0);
        m.loadTypeName = e.Texts("loadTypeName");
        m.loadTypeImage = e.String("loadTypeImage");
        for (const CatalogueEntry& v : e.Array("childTypes")) m.childTypes.push_back(ReadLoadType(v));
        if (m.childTypes.empty() || m.childTypes.size() > 3)
            e.Fail("childTypes", "must hold 1 to 3 variants");
        c.mainloadTypes.push_back(std::move(m));
    }
    // Category 0 is counted here but is not one the depot can offer, hence a minimum of two.
    if (c.mainloadTypes.size() < 2)
        file.root().Fail("mainloadTypes", "needs category 0 and at least one category the depot can offer");
    for (const CatalogueEntry& e : file.Array("loadTypes")) c.loadTypes.push_back(ReadLoadType(e));
    if (c.loadTypes.empty()) file.root().Fail("loadTypes", "the random mission needs at least one cargo");
    return c;
}

std::vector<MapType> LoadMapCatalogue(const CatalogueFile& file, int categoryCount,
                                      bool (*freeSceneIndex)(int)) {
    std::vector<MapType> maps;
    std::set<std::string> keys;
    for (const CatalogueEntry& e : file.Array("mapTypes")) {
        MapType m;
        m.mapTypeName = e.Texts("mapTypeName");
        m.mapTypeImage = e.String("mapTypeImage");
        m.sceneCode = e.Int("sceneCode");
        m.availableLoads = e.Ints("availableLoads");
        // insert reports false in `second` when the name is already in the set. The comparison is
        // exact, so names that differ only in letter case count as different.
        if (!keys.insert(m.mapTypeName[0]).second)
            e.Fail("mapTypeName[0]",
                   "'" + m.mapTypeName[0] + "' is used by an earlier map; saves find maps by it");
        // A null function pointer skips this check, and any scene code is then accepted.
        if (freeSceneIndex != nullptr && !freeSceneIndex(m.sceneCode))
            e.Fail("sceneCode",
                   std::to_string(m.sceneCode) + " is a build index the scene list uses for another scene");
        CheckCargoValues(e, "availableLoads", m.availableLoads, categoryCount);
        maps.push_back(std::move(m));
    }
    if (maps.empty()) file.root().Fail("mapTypes", "needs at least one map");
    return maps;
}

std::vector<CompanyLoadTypes> LoadCompanyCatalogue(const CatalogueFile& file, int categoryCount) {
    std::vector<CompanyLoadTypes> groups;
    for (const CatalogueEntry& e : file.Array("loadCompanys")) {
        CompanyLoadTypes g;
        g.loadTypes = e.Ints("loadTypes");
        CheckCargoValues(e, "loadTypes", g.loadTypes, categoryCount);
        // A group without companies is not refused here; PickCustomer answers "none" for the cargo
        // such a group lists.
        for (const CatalogueEntry& c : e.Array("companys")) {
            CompanyInfos info;
            info.companyName = c.String("companyName");
            if (info.companyName.empty())
                c.Fail("companyName", "must not be empty; saves find companies by it");
            info.companyLogo = c.String("companyLogo");
            g.companys.push_back(std::move(info));
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace game

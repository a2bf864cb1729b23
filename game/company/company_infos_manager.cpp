/*
 * Finds a customer for a cargo and a logo for a company name by scanning the scene's groups in
 * order. Both lookups only read loadCompanys, so the order of the groups decides the result.
 */
#include "game/company/company_infos_manager.h"

#include <algorithm>

#include "engine/core/random.h"

#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void CompanyInfosManager::Awake() {
    TakeInstance(instance, this);
}

std::optional<CompanyInfos> CompanyInfosManager::PickCustomer(int cargoValue) const {
    for (const CompanyLoadTypes& g : loadCompanys) {
        if (std::find(g.loadTypes.begin(), g.loadTypes.end(), cargoValue) == g.loadTypes.end()) continue;
        if (g.companys.empty()) return std::nullopt;  // the group that answers has nobody to offer
        // The draw is used directly as an index, so it relies on the upper bound being excluded:
        // three companies must give 0, 1 or 2.
        int d = Random::Range(0, static_cast<int>(g.companys.size()));
        return g.companys[static_cast<size_t>(d)];
    }
    return std::nullopt;
}

std::optional<std::string> CompanyInfosManager::FindLogo(std::string_view companyName) const {
    std::optional<std::string> logo;
    if (companyName.empty()) return logo;
    for (const CompanyLoadTypes& g : loadCompanys) {
        for (const CompanyInfos& c : g.companys) {
            if (c.companyName == companyName) {
                logo = c.companyLogo;
                // Leaves only the inner loop: the first match within a group counts, and the
                // search goes on with the next group.
                break;
            }
        }
    }
    return logo;
}

}  // namespace game

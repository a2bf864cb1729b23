#pragma once
// CompanyInfosManager: the customer companies of a scene, in groups by the cargo they ship. A job's
// customer comes from the first group that lists its cargo.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/company/cargo_catalogue.h"

namespace game {

class CompanyInfosManager : public engine::Behaviour {
public:
    static constexpr int executionOrder = -80;
    static inline engine::Ref<CompanyInfosManager> instance;

    std::vector<CompanyLoadTypes> loadCompanys;

    void Awake() override;
    // A random company of the first group listing `cargoValue` (one random draw), or none (no draw)
    // when no group lists it or that group is empty.
    std::optional<CompanyInfos> PickCustomer(int cargoValue) const;
    // The logo saved rows find by company name; a match in a later group replaces an earlier one.
    std::optional<std::string> FindLogo(std::string_view companyName) const;
};

}  // namespace game

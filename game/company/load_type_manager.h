#pragma once
// LoadTypeManager: the cargo catalogue of a scene (the depot's business zone, the mission maps).
// At creation it numbers the categories and their variants by position and lists the categories the
// owned base buildings unlock ("BaseBuilding" + i for category i, from 1 on). The base's building
// purchase calls CheckAvailableLoads again.
#include <vector>

#include "engine/core/component.h"
#include "game/company/cargo_catalogue.h"

namespace game {

class LoadTypeManager : public engine::Behaviour {
public:
    // Created after the depot and before the map catalogue, whose creation reads the depot's rows.
    static constexpr int executionOrder = -90;
    static inline engine::Ref<LoadTypeManager> instance;

    std::vector<LoadType> loadTypes;       // the random mission's flat list
    std::vector<MainLoads> mainloadTypes;  // the categories
    std::vector<MainLoads> availableLoadTypes;

    void Awake() override;
    void CheckAvailableLoads();

    // The category whose value is `value`, or null (saved rows may name one the catalogue lacks).
    const MainLoads* FindCategory(int value) const;
    // Within the category at position `categoryPosition`, the variant whose value is `variantValue`.
    const LoadType* FindVariant(int categoryPosition, int variantValue) const;
};

}  // namespace game

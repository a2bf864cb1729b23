#pragma once
// MapTypeManager: the destination maps of a scene. A map is available once it accepts a cargo value
// whose base building is owned. After rebuilding the list it has the depot reload its accepted jobs
// (in scenes that have a depot), so jobs find their maps again after a building purchase.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/company/cargo_catalogue.h"

namespace game {

class MapTypeManager : public engine::Behaviour {
public:
    // Created last of the depot's catalogues: its creation step reads the depot and the cargo catalogue.
    static constexpr int executionOrder = -70;
    static inline engine::Ref<MapTypeManager> instance;

    std::vector<MapType> mapTypes;
    std::vector<MapType> availableMaps;

    void Awake() override;
    void CheckAvailableMaps();
    // The first map whose Turkish name is `key`; null for none (or an empty key).
    const MapType* FindMap(std::string_view key) const;
};

}  // namespace game

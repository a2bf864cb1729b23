#pragma once
// A depot scene in miniature: the depot, the three catalogues and a clock, built in one scene build so
// the managers wake in their declared order, over a small catalogue the tests can reason about.
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "game/company/company_infos_manager.h"
#include "game/company/depo_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/core/time_controller.h"
#include "headless_engine.h"

namespace testing_support {

inline game::LocalizedText Names(const std::string& n) {
    return {n + "-tr", n + "-en", n + "-ar", n + "-hi"};
}

inline game::MainLoads Category(const std::string& n, int variants, int authoredValue = 77) {
    game::MainLoads m;
    m.loadType = authoredValue;
    m.loadTypeName = Names(n);
    for (int v = 0; v < variants; ++v)
        m.childTypes.push_back({authoredValue, Names(n + std::to_string(v)), ""});
    return m;
}

inline game::MapType Map(const std::string& key, std::vector<int> accepts) {
    game::MapType m;
    m.mapTypeName = {key, key + "-en", key + "-ar", key + "-hi"};
    m.sceneCode = 19;
    m.availableLoads = std::move(accepts);
    return m;
}

struct DepotCatalogue {
    std::vector<game::MainLoads> categories = {Category("c0", 1), Category("c1", 2), Category("c2", 3),
                                               Category("c3", 1)};
    std::vector<game::MapType> maps = {Map("M23", {2, 3}), Map("M2", {2}), Map("M33", {3, 3}),
                                       Map("M1", {1})};
    std::vector<game::CompanyLoadTypes> companies = {
        {{1, 3}, {{"logoA", "Alfa"}, {"logoB", "Beta"}}},
        {{3}, {{"logoC", "Gamma"}}},
        {{2}, {{"logoB2", "Beta"}}},
    };
};

class DepotScene : public HeadlessEngine {
public:
    DepotCatalogue catalogue;

    void Build(const std::vector<int>& ownedBuildings) {
        for (int b : ownedBuildings) engine::SaveStore::SetInt("BaseBuilding" + std::to_string(b), 1);
        Rebuild();
    }
    // A fresh scene over the same save (a scene change).
    void Rebuild() {
        engine.RegisterScene(1, "depot", [this] {
            using namespace engine;
            // Created in reverse of the order they must wake in: the execution order sorts it out.
            GameObject::Create("maps")->AddComponent<game::MapTypeManager>()->mapTypes = catalogue.maps;
            GameObject::Create("companies")->AddComponent<game::CompanyInfosManager>()->loadCompanys =
                catalogue.companies;
            GameObject::Create("cargo")->AddComponent<game::LoadTypeManager>()->mainloadTypes =
                catalogue.categories;
            GameObject::Create("depot")->AddComponent<game::DepoManager>();
            GameObject::Create("clock")->AddComponent<game::TimeController>();
        });
        engine.LoadSceneImmediate(1);
    }
    game::DepoManager& depot() { return *game::DepoManager::instance; }
    void SetHour(int h) {
        game::TimeController::instance->currentTime = engine::DateTime(2026, 5, 1, h, 59, 0);
    }
    ~DepotScene() override { engine::Random::ClearOverride(); }
};

}  // namespace testing_support

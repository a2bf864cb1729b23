#pragma once
// The company base in miniature: the depot's scene (its catalogues over the small test catalogue)
// with a wallet, the base manager over eight buildings priced as data/base.json prices them, two
// fence sections, an office view, the office's rows, and a tutorial that records its steps.
#include <string>
#include <vector>

#include "depot_fixture.h"
#include "engine/core/game_object.h"
#include "game/company/base_manager.h"
#include "game/company/base_panel_ui_managers.h"
#include "game/core/money_manager.h"
#include "game/core/training_two_target.h"
#include "game/scenes/game_data.h"

namespace testing_support {

class FakeTutorial : public engine::Behaviour, public game::TrainingTwoTarget {
public:
    bool training = true;
    std::vector<float> sevens;  // scene time of each reported step
    bool IsTraining() const override { return training; }
    void SevenTraining() override { sevens.push_back(static_cast<float>(engine::Engine::current()->time())); }
};

class BaseScene : public DepotScene {
public:
    bool withDepot = true;

    // A fresh base scene over the save, with `money` in the wallet from its first frame.
    void BuildBase(int money) {
        engine.RegisterScene(2, "base", [this] {
            using namespace engine;
            if (withDepot) {
                GameObject::Create("maps")->AddComponent<game::MapTypeManager>()->mapTypes = catalogue.maps;
                GameObject::Create("cargo")->AddComponent<game::LoadTypeManager>()->mainloadTypes =
                    catalogue.categories;
                GameObject::Create("depot")->AddComponent<game::DepoManager>();
            }
            GameObject::Create("wallet")->AddComponent<game::MoneyManager>();
            GameObject::Create("tutorial")->AddComponent<FakeTutorial>();
            auto* base = GameObject::Create("base")->AddComponent<game::BaseManager>();
            const game::BaseCatalogue& data = game::GameData::Get().base;
            for (size_t i = 0; i < data.buildings.size(); ++i) {
                game::BaseBuilding b;
                b.buildingObject = GameObject::Create("Building" + std::to_string(i));
                b.buildingCamera = GameObject::Create("Camera" + std::to_string(i));
                b.buildingCamera->SetActive(false);
                b.price = data.buildings[i].price;
                base->baseBuildings.push_back(b);
            }
            base->fenceCost = data.fenceCosts;
            base->fenceCamera = GameObject::Create("FenceCamera");
            base->fenceCamera->SetActive(false);
            base->officeObject = GameObject::Create("Office");
            for (int s = 0; s < 2; ++s) {
                auto* section =
                    GameObject::Create("Fence" + std::to_string(s))->AddComponent<game::FenceMain>();
                for (int level = 0; level < 3; ++level)
                    section->fences.emplace_back(
                        GameObject::Create("Fence" + std::to_string(s) + "Level" + std::to_string(level)));
                base->fences.emplace_back(section);
            }
        });
        engine.LoadSceneImmediate(2);
        // After the old scene's wallet has gone (it writes its money back as it goes).
        engine::SaveStore::SetInt("Money", money);
        Frames(1);
    }
    static bool Shown(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go != nullptr && go->activeSelf();
    }
    game::BaseManager& base() { return *game::BaseManager::instance; }
    game::MoneyManager& wallet() { return *game::MoneyManager::instance; }
    FakeTutorial& tutorial() { return *engine::FindObjectOfType<FakeTutorial>(); }
    // Lets `seconds` of scene time pass in the fixture's frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frame + 0.5f)); }
};

}  // namespace testing_support

#pragma once
// KioskManager: the kiosk panel's product list and purchases, one per walking scene that has a kiosk
// (static `instance`). At its first frame it builds one row per product of the catalogue, in the
// language current then (a later language change shows in the next scene). A row's Buy button buys
// its product: refused silently when the wallet holds less than the price; otherwise the food sound,
// the price off the wallet, and the product's energy and water onto eat and drink (the needs clamp
// themselves the next frame).
//
// KioskProductUI: one row, filled by SetupUI: the icon, the title, ":%" water, ":%" energy and ":"
// price.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/hub/needs_catalogue.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class KioskProductUI : public engine::Behaviour {
public:
    int productID = 0;  // index into the kiosk's products
    engine::Ref<engine::Text> productTitleText;
    engine::Ref<engine::Text> productWaterText;
    engine::Ref<engine::Text> productEnergyText;
    engine::Ref<engine::Text> productPriceText;
    engine::Ref<engine::Image> productImage;

    void SetupUI(const std::string& title, int waterAmount, int energyAmount, int productPrice,
                 std::shared_ptr<engine::Sprite> productSprite);
    // The row's Buy button.
    void BuyButton();
};

class KioskManager : public engine::Behaviour {
public:
    static inline engine::Ref<KioskManager> instance;

    engine::Ref<engine::Transform> productSpawnTransform;  // the rows' parent
    // Builds one empty row (a KioskProductUI on its root) under the given parent, as the `index`-th
    // row: the panel's row template.
    std::function<engine::GameObject*(engine::Transform* parent, int index)> productObject;
    std::vector<KioskProduct> products;

    void Awake() override;
    void Start() override;

    // Replaces every row with one per product, titled in the current language.
    void SetupProducts();
    // Buys product `id` (a row's Buy button).
    void BuyProduct(int id);
    // The panel's Back button: the panel hides and the HUD comes back.
    void BackPanel();

private:
    void Missing(const std::string& what);
    std::set<std::string> warned_;
};

}  // namespace game

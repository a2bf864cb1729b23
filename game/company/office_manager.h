#pragma once
// OfficeManager: the office panel of the business zone. It shows the company's and the owner's
// names, sells the private car for 2500 (once: its button goes off while "BuyedCar9" reads 1), runs
// the scene's garage event behind the screen fade, and closes the panel. What closing hands back to
// the walking view (the markers, the walking camera) belongs to the hub: the scene adds it to
// `closedOffice`.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class OfficeManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> companyText;
    engine::Ref<engine::Text> nameText;
    engine::Event<> garageButton;  // listeners set by the scene, run behind the fade
    engine::Ref<engine::GameObject> privateCarPanel;
    engine::Ref<engine::GameObject> officeObjectMain;
    engine::Ref<engine::Button> buyPrivateCarButton;
    engine::Event<> closedOffice;  // the walking view's side of closing, set by the scene

    void Start() override;
    void Update() override;

    void OpenPrivateCarPanel();
    void ClosePrivateCarPanel();
    // Pays 2500 and hands the car over; nothing while it is owned, without the money or without the
    // private car's manager (logged, before any charge).
    void BuyPrivateCar();
    // The fade runs the garage event once the screen is dark; with no fade, it runs at once (logged).
    void GarageButton();
    void CloseOfficePanel();

    // A stored name as label text: control characters (a line break, a tab) become spaces.
    static std::string ShownName(std::string_view stored);
};

}  // namespace game

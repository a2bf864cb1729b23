#pragma once
// PartsUIScript: one row of the dealer's parts panel, for part `partsID` of the vehicle on show
// (`availableCarType`, `availableCarID`): the part's picture and name, and a tick once the part is
// owned. The dealer builds the rows when the panel opens and destroys them when it closes; the row's
// button calls OpenPartFunction, which previews an unowned part through the dealer.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class PartsUIScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> partsText;
    engine::Ref<engine::Image> partsImage;
    int partsID = 0;
    int availableCarID = 0;
    int availableCarType = 0;
    engine::Ref<engine::GameObject> tickObject;
    bool isBuyed = false;

    // Fills the row with the part's name and picture, then reads whether it is owned.
    void Setup(const std::string& partsName, std::shared_ptr<engine::Sprite> partsSprite);
    // Re-reads the part's key; owned (1) shows the tick and sets isBuyed.
    void CheckBuyed();
    // The row was pressed: an unowned part is previewed through the dealer; an owned one does nothing.
    void OpenPartFunction();
};

}  // namespace game

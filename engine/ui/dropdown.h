#pragma once
// Dropdown: a button that shows the chosen option and, when pressed, opens a list of all options
// over everything else (with an invisible blocker behind it that closes the list when pressed
// outside). Picking an option sets value, notifies onValueChanged and closes the list.
//
// The list is built when it opens: "Dropdown List" (a separately sorted canvas above every other
// canvas, child of the root canvas) with one "Item <i>: <text>" button per option whose label is the
// option text, so the headless script's "click English" picks the option as a player would.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<DropdownOption> options;
    Ref<Text> captionText;     // shows the chosen option's text
    Ref<Image> captionImage;   // shows the chosen option's image
    float itemHeight = 30.0f;  // canvas units per row of the open list
    int listSortingOrder = 30000;
    Event<int> onValueChanged;

    // 0..options-1 (0 with no options), however it was set.
    int value() const;
    // Notifies onValueChanged when the value changes; refreshes the caption either way.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // Shows the chosen option in the caption (after options change).
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool expanded() const { return list_.get() != nullptr && !list_.get()->IsMarkedForDestroy(); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(int v, bool notify);
    void Pick(int index);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine

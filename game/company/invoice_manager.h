#pragma once
// InvoiceManager: the bills panel (on the panel's own object). Each time the panel shows while the
// bills are due it lists one row per bill type: the amounts of a due period are drawn once, at the
// first showing, stored ("InvoiceValue" + i, "InvoiceCreated" 1) and shown again at every later
// showing until they are paid. Pay all (PayInvoices) takes the sum from the wallet when it covers it,
// clears the rows and moves the due day to the day of payment + 15 ("GetInvoiceDay").
//
// The rows are built by `invoiceUIObject` under `invoiceUITransform`; a showing replaces the rows of
// an earlier one. A damaged save cannot make the bills pay the player: a stored amount below 0 counts
// as 0 (logged), the sum is taken in 64 bits, and the due day stops at the largest day there is.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/company/base_catalogue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// One bill's row; filled by the panel, nothing of its own.
class InvoiceUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> invoiceNameText;
    engine::Ref<engine::Text> invoicePriceText;
    engine::Ref<engine::Image> invoiceSpriteImage;
};

class InvoiceManager : public engine::Behaviour {
public:
    static constexpr int kDaysBetweenBills = 15;

    engine::Ref<engine::Transform> invoiceUITransform;
    // Makes one empty row under the given parent, the index-th of the list (the row template).
    std::function<InvoiceUI*(engine::Transform* parent, int index)> invoiceUIObject;
    engine::Ref<engine::GameObject> noInvoiceTextObject;
    std::vector<InvoiceTypes> invoiceTypes;
    engine::Ref<engine::Button> payButton;

    void OnEnable() override;
    void CreateInvoice();
    void PayInvoices();

    // The stored amount of bill `i` as the bills count it (never below 0).
    static int StoredAmount(int i);

private:
    void ClearRows();
    void AddRow(const InvoiceTypes& type, int language, int amount);
    std::vector<engine::Ref<engine::GameObject>> rows_;
};

}  // namespace game

/*
 * Draws, shows and settles the company's periodic bills. The saved created flag links the steps:
 * CreateInvoice sets it once the amounts are stored, later showings read those amounts back while
 * it is set, and PayInvoices clears it and moves the due day on. Amounts are stored by position in
 * invoiceTypes, so reordering that list during an unpaid period would pair amounts with other
 * bills.
 */
#include "game/company/invoice_manager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/game_bools_check.h"
#include "game/company/save_keys.h"
#include "game/core/language_manager.h"
#include "game/core/money_manager.h"
#include "game/core/object_shown.h"
#include "game/core/save_keys.h"

namespace game {
using namespace engine;

namespace {
void SetPayable(const Ref<Button>& b, bool payable) {
    if (Button* button = b.get()) button->SetInteractable(payable);
}

}  // namespace

// Both the rows and the payment sum read through here, so the player is charged what the panel
// shows: a stored -50 is listed as 0 and adds 0.
int InvoiceManager::StoredAmount(int i) {
    int stored = SaveStore::GetInt(keys::kInvoiceValue(i));
    if (stored >= 0) return stored;
    Debug::LogOnce("InvoiceManager:amount:" + std::to_string(i), LogLevel::Warning,
                   "InvoiceManager: stored bill " + std::to_string(i) + " is " + std::to_string(stored) +
                       "; it counts as 0");
    return 0;
}

void InvoiceManager::OnEnable() {
    if (!GameBoolsCheck::BillsDue()) {
        SetShown(noInvoiceTextObject, true);
        SetPayable(payButton, false);
        return;
    }
    CreateInvoice();
    SetShown(noInvoiceTextObject, false);
    SetPayable(payButton, true);
}

void InvoiceManager::CreateInvoice() {
    ClearRows();
    const int language = LanguageManager::CurrentLanguage();
    if (SaveStore::GetInt(keys::kInvoiceCreated) == 1) {
        Debug::Log("Fatura Çağrıldı!");
        for (size_t i = 0; i < invoiceTypes.size(); ++i)
            AddRow(invoiceTypes[i], language, StoredAmount(static_cast<int>(i)));
        return;
    }
    Debug::Log("Fatura Oluşturuldu!");
    for (size_t i = 0; i < invoiceTypes.size(); ++i) {
        const InvoiceTypes& t = invoiceTypes[i];
        // The engine's range leaves its upper bound out and gives minCost for equal (or crossed) bounds.
        int amount = Random::Range(t.minCost, t.maxCost);
        SaveStore::SetInt(keys::kInvoiceValue(static_cast<int>(i)), amount);
        AddRow(t, language, amount);
    }
    // Set only after every amount is stored; set earlier, an interrupted draw would later be read
    // back as complete.
    SaveStore::SetInt(keys::kInvoiceCreated, 1);
}

void InvoiceManager::PayInvoices() {
    // Only bills that are due and were drawn (and shown) can be paid: a stale button pays nothing.
    if (!GameBoolsCheck::BillsDue() || SaveStore::GetInt(keys::kInvoiceCreated) != 1) {
        SetPayable(payButton, false);
        return;
    }
    // Summed afresh from the store instead of from the row texts, and in 64 bits because several
    // large 32-bit amounts could overflow an int.
    int64_t sum = 0;
    for (size_t i = 0; i < invoiceTypes.size(); ++i) sum += StoredAmount(static_cast<int>(i));
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Debug::LogOnce(
            "InvoiceManager:wallet", LogLevel::Warning,
            "InvoiceManager: no wallet (MoneyManager) in this scene; the bills cannot be paid here");
        return;
    }
    // A refused purchase leaves the flag, the rows and the due day as they were, so the player can
    // try again with the same amounts.
    if (!wallet->TryPurchase(sum)) return;
    SaveStore::SetInt(keys::kInvoiceCreated, 0);
    const int64_t day = SaveStore::GetInt(keys::kGetDayValue);
    SetPayable(payButton, false);
    SetShown(noInvoiceTextObject, true);
    ClearRows();
    // Counts from the day of payment, not from the old due day: bills due on day 15 but paid on
    // day 20 fall due again on day 35. The addition runs in 64 bits so that the cap is applied
    // before narrowing.
    const int64_t next = std::min<int64_t>(day + kDaysBetweenBills, std::numeric_limits<int32_t>::max());
    SaveStore::SetInt(keys::kGetInvoiceDay, static_cast<int32_t>(next));
}

void InvoiceManager::ClearRows() {
    for (const Ref<GameObject>& r : rows_)
        if (GameObject* row = r.get()) Destroy(row);
    rows_.clear();
}

// The current row count serves as the index of the new row, so rows_ has to be cleared before a
// fresh listing starts again at 0. Without a row builder or a parent nothing is listed, though the
// amounts are still stored.
void InvoiceManager::AddRow(const InvoiceTypes& type, int language, int amount) {
    Transform* parent = invoiceUITransform.get();
    if (!invoiceUIObject || parent == nullptr) return;
    InvoiceUI* row = invoiceUIObject(parent, static_cast<int>(rows_.size()));
    if (row == nullptr) return;
    rows_.emplace_back(row->gameObject());
    if (Text* t = row->invoiceNameText.get())
        t->SetText(type.invoiceName[static_cast<size_t>(language)] + ":");
    if (Text* t = row->invoicePriceText.get()) t->SetText(std::to_string(amount));
}

}  // namespace game

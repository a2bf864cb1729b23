// The company's bills: the gate that keeps the depot shut while they are due, the panel that draws
// a period's amounts once, and paying them all.
#include <climits>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/game_bools_check.h"
#include "game/company/invoice_manager.h"
#include "game/core/money_manager.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;

namespace {

// Call Build first: it creates the objects that the helpers reach through bills, panel and the two
// manager instances. The panel starts hidden, so a test decides with Show when the amounts are
// drawn.
class BillsScene : public testing_support::HeadlessEngine {
public:
    // The last two numbers are the bounds of the draw, with the upper one excluded. With the
    // override in Build the three types give 319, 100 and 70.
    std::vector<InvoiceTypes> types = {
        {{"Elektrik", "Electricity", "a", "h"}, "", 180, 320},
        {{"Su", "Water", "a", "h"}, "", 100, 101},
        {{"Vergi", "Rates", "a", "h"}, "", 70, 70},
    };
    // Build does not reset this count, so it adds up over the showings and builds of one test.
    int draws = 0;
    // Both pointers are replaced by each Build; copies taken before another Build refer to the
    // previous scene's objects.
    InvoiceManager* bills = nullptr;
    GameObject* panel = nullptr;

    // Day, due day and money in the save; a scene with the gate, a wallet and the (hidden) panel.
    void Build(int day, int dueDay, int money) {
        // The days are stored before the scene loads because the gate already decides at its
        // creation.
        SaveStore::SetInt("GetDayValue", day);
        SaveStore::SetInt("GetInvoiceDay", dueDay);
        // Picks the second name of each type, the English one the tests expect.
        SaveStore::SetInt("Language", 1);
        engine.RegisterScene(1, "bills", [this] {
            GameObject::Create("gate")->AddComponent<GameBoolsCheck>();
            GameObject::Create("wallet")->AddComponent<MoneyManager>();
            panel = GameObject::Create("BillsPanel");
            // Hidden before the component is added, so the amounts are not drawn until Show, when
            // the fields below have been filled in.
            panel->SetActive(false);
            bills = panel->AddComponent<InvoiceManager>();
            bills->invoiceTypes = types;
            bills->invoiceUITransform = GameObject::Create("Rows", panel->transform())->transform();
            bills->noInvoiceTextObject = GameObject::Create("NoInvoice", panel->transform());
            bills->payButton = GameObject::Create("Pay", panel->transform())->AddComponent<Button>();
            bills->invoiceUIObject = [](Transform* parent, int index) {
                auto* row =
                    GameObject::Create("Row" + std::to_string(index), parent)->AddComponent<InvoiceUI>();
                row->invoiceNameText = GameObject::Create("Name", row->transform())->AddComponent<Text>();
                row->invoicePriceText = GameObject::Create("Price", row->transform())->AddComponent<Text>();
                return row;
            };
        });
        engine.LoadSceneImmediate(1);
        SaveStore::SetInt("Money", money);  // after the old scene's wallet wrote its own back
        Random::Override(
            [this](int lo, int hi) {
                ++draws;
                return hi > lo ? hi - 1 : lo;  // the top of each range: never the excluded bound
            },
            nullptr);
        Frames(1);
    }
    // The override captures this fixture, so it must be gone before the fixture is, or a later
    // draw would call into a dead object.
    ~BillsScene() override { Random::ClearOverride(); }

    void Show() {
        panel->SetActive(true);
        Frames(1);
    }
    void Hide() {
        panel->SetActive(false);
        Frames(1);
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> out;
        for (Transform* row : bills->invoiceUITransform->children()) {
            // A row the panel has thrown away can still be among the children for a while;
            // counting it would make a correct redraw look like doubled rows.
            if (row->gameObject()->IsMarkedForDestroy()) continue;
            auto* ui = row->gameObject()->GetComponent<InvoiceUI>();
            out.push_back(ui->invoiceNameText->text() + " " + ui->invoicePriceText->text());
        }
        return out;
    }
    static bool Gate() { return GameBoolsCheck::instance->isInvoiceProblem; }
    static int Money() { return MoneyManager::instance->moneyValue; }
};

// 489, the total of the amounts the overridden draw yields.
constexpr int kSum = 319 + 100 + 70;

}  // namespace

// Bills are due once the day reaches the due day: 14 against 15 is open, 15 and 19 are shut. Two
// zeros count as due, and a negative day is simply an earlier one.
TEST_F(BillsScene, TheGateShutsTheDepotFromTheDueDayUntilThePayment) {
    struct Case {
        int day, due;
        bool shut;
    } cases[] = {{14, 15, false}, {15, 15, true}, {19, 15, true}, {0, 0, true}, {-3, 0, false}};
    for (const Case& c : cases) {
        SaveStore::SetInt("GetDayValue", c.day);
        SaveStore::SetInt("GetInvoiceDay", c.due);
        engine.RegisterScene(3, "gate", [] { GameObject::Create("gate")->AddComponent<GameBoolsCheck>(); });
        engine.LoadSceneImmediate(3);
        // Checked before a frame has run, so the gate cannot stand open between the scene's
        // loading and its first update.
        EXPECT_EQ(Gate(), c.shut) << "at creation, day " << c.day << " due " << c.due;
        Frames(1);
        EXPECT_EQ(Gate(), c.shut) << "day " << c.day << " due " << c.due;
    }
    Build(15, 15, 10000);
    Show();
    // Paying moves the due day from 15 to 30, which is what opens the gate again; the gate sees it
    // in its next update.
    bills->PayInvoices();
    Frames(1);
    EXPECT_FALSE(Gate()) << "the frame after the payment";
}

// InvoiceCreated marks a period as drawn. While it is 1 a showing reads the stored amounts, so
// hiding and reopening the panel cannot roll a cheaper bill.
TEST_F(BillsScene, APeriodsAmountsAreDrawnOnceAndShownAgainUntilPaid) {
    Build(15, 15, 0);
    Show();
    // One draw per type, even where the bounds are equal.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Electricity: 319", "Water: 100", "Rates: 70"}))
        << "100/101 draws 100, equal bounds their value";
    EXPECT_EQ(SaveStore::GetInt("InvoiceCreated"), 1);
    EXPECT_EQ(SaveStore::GetInt("InvoiceValue0"), 319);
    EXPECT_FALSE(SaveStore::HasKey("InvoiceValue3"));
    EXPECT_FALSE(bills->noInvoiceTextObject->activeSelf());
    EXPECT_TRUE(bills->payButton->interactable());

    Hide();
    Show();
    EXPECT_EQ(draws, 3) << "nothing drawn at the second showing";
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Electricity: 319", "Water: 100", "Rates: 70"}))
        << "the same amounts, and the rows of the first showing are not kept beside them";

    // The log names both showings, in order.
    Hide();
    // Clearing the flag makes the next showing draw afresh, while the one after it reads back; the
    // two log different lines.
    SaveStore::SetInt("InvoiceCreated", 0);
    LogCapture log;
    Show();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Fatura Oluşturuldu!");
    Hide();
    Show();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].text, "Fatura Çağrıldı!");
}

// The next due day is the day of payment plus 15: paying on day 19 gives 34, not the 30 that
// counting from the old due day would give.
TEST_F(BillsScene, PayingTakesTheSumAndMovesTheDueDayFromTheDayOfPayment) {
    struct Case {
        int day, money;
        bool paid;
        int dueAfter;
    } cases[] = {
        {15, kSum - 1, false, 15},  // one short: nothing
        {15, kSum, true, 30},
        {19, kSum + 10, true, 34},  // late: counted from the day of payment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " money " + std::to_string(c.money));
        // Drops the amounts and the drawn flag of the previous case, which would otherwise be
        // reused instead of drawn.
        engine.save().DeleteAll();
        Build(c.day, 15, c.money);
        Show();
        bills->PayInvoices();
        Frames(1);
        EXPECT_EQ(Money(), c.paid ? c.money - kSum : c.money);
        EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), c.dueAfter);
        EXPECT_EQ(SaveStore::GetInt("InvoiceCreated"), c.paid ? 0 : 1);
        EXPECT_EQ(RowTexts().size(), c.paid ? 0u : 3u);
        EXPECT_EQ(bills->noInvoiceTextObject->activeSelf(), c.paid);
        EXPECT_EQ(bills->payButton->interactable(), !c.paid);
        EXPECT_EQ(Gate(), !c.paid);
        // Payment clears only the drawn flag, so that flag, not the presence of amounts, tells
        // whether something is owed.
        EXPECT_EQ(SaveStore::GetInt("InvoiceValue0"), 319) << "the amounts stay stored";
    }
}

TEST_F(BillsScene, NothingIsPaidWhenNotDueOrNotDrawnAndADamagedSaveNeverPaysThePlayer) {
    Build(10, 15, 5000);
    Show();
    EXPECT_TRUE(bills->noInvoiceTextObject->activeSelf());
    EXPECT_FALSE(bills->payButton->interactable()) << "not due turns Pay off";
    // A drawn bill is planted in the save so that the due day is the one thing left to stop the
    // payment.
    SaveStore::SetInt("InvoiceCreated", 1);
    SaveStore::SetInt("InvoiceValue0", 100);
    bills->PayInvoices();
    EXPECT_EQ(Money(), 5000) << "not due";
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), 15);

    engine.save().DeleteAll();
    Build(15, 15, 5000);
    bills->PayInvoices();  // due, but never shown: nothing drawn
    EXPECT_EQ(Money(), 5000);
    // Without a drawn bill the due day must stay too, or the period could be skipped for nothing.
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), 15);

    // A stored amount below 0 counts 0; amounts whose sum passes 32 bits cost more than any wallet.
    SaveStore::SetInt("InvoiceCreated", 1);
    // The amounts count as 0 + 100 + 0, so 5000 becomes 4900. Taken as it stands, -500 would make
    // the sum -400 and add money to the wallet.
    SaveStore::SetInt("InvoiceValue0", -500);
    SaveStore::SetInt("InvoiceValue1", 100);
    SaveStore::SetInt("InvoiceValue2", 0);
    Show();
    EXPECT_EQ(RowTexts()[0], "Electricity: 0");
    bills->PayInvoices();
    EXPECT_EQ(Money(), 4900);
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), 30);

    engine.save().DeleteAll();
    Build(15, 15, INT_MAX);
    SaveStore::SetInt("InvoiceCreated", 1);
    // The true sum is 6442450941. Wrapped to 32 bits it would be 2147483645, which this wallet
    // could pay, so the total has to be held in a wider type.
    for (int i = 0; i < 3; ++i) SaveStore::SetInt("InvoiceValue" + std::to_string(i), INT_MAX);
    Show();
    bills->PayInvoices();
    EXPECT_EQ(Money(), INT_MAX);
    EXPECT_EQ(SaveStore::GetInt("InvoiceCreated"), 1);

    // The due day stops at the largest day there is.
    engine.save().DeleteAll();
    // Adding 15 to this day would overflow an int, so the new due day is capped at INT_MAX.
    Build(INT_MAX - 3, 0, 5000);
    Show();
    bills->PayInvoices();
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), INT_MAX);
}

// Rectangles on screen: rect transforms, canvas scaling, layout groups, scroll views, image fills,
// and the draw list the window backend reads.
#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_draw_list.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

// Builds small UI trees in code and compares the screen rectangles, fill polygons and draw lists
// they yield with values worked out by hand. Apart from the image fill test, the tests start from
// the UiLayout fixture, an 800 x 600 screen with y running upward from the bottom-left corner, so
// a centred object sits at (400, 300). Rect transforms and canvas scale are read straight after a
// field is set, while layout groups, scroll content and draw lists are first settled with
// UpdateLayout or Frame. Steps within a test build on the tree left by earlier steps, so their
// order matters to the expected numbers.
class UiLayout : public testing::MediaScene {};

// Compares with a tolerance of 0.001 units and carries on after a mismatch, so one failure shows
// every edge that is off. Failures are reported at these lines, not at the caller's, which is why
// looping callers name their case with SCOPED_TRACE.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiLayout, RectTransformsPlaceRectanglesInsideTheirParents) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expect;  // on the 800 x 600 screen, inside a 400 x 200 panel centred on it
    };
    // The panel spans x 200..600 and y 200..400. Where the anchors coincide, size is the item's
    // own size; where they differ, it is added to the anchored span. "Stretched with margins"
    // therefore gives 400 - 20 = 380 by 200 - 40 = 160, and the centred pivot splits the margins
    // evenly: x = 200 + 10, y = 200 + 20.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -10}, {100, 50}, {370, 265, 100, 50}},
        {"bottom-left corner, pivot at its own corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {10, 10},
         {205, 205, 10, 10}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 20}, {570, 380, 30, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {210, 220, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {200, 370, 400, 30}},
    };
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Image* panel = ui::CreateImage("Panel", canvas->transform(), {0, 0}, {400, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh item, so the SetScreenPosition of one case can't leak into the
        // next. Earlier items stay under the panel, which has no layout group to be disturbed by
        // them.
        Image* img = ui::CreateImage("Item", panel->transform(), {0, 0}, {1, 1});
        RectTransform* rt = img->rectTransform();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->screenRect(), c.expect.x, c.expect.y, c.expect.width, c.expect.height);
        // Placing the pivot on a screen point and reading it back agree.
        rt->SetScreenPosition({123, 456});
        EXPECT_NEAR(rt->screenPosition().x, 123.0f, 1e-3f);
        EXPECT_NEAR(rt->screenPosition().y, 456.0f, 1e-3f);
    }
    // Scale applies about the pivot and carries to children.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    // The panel's pivot is its centre at (400, 300), so halving 400 x 200 leaves 200 x 100 around
    // the same point, with its corner at (300, 250).
    ExpectRect(panel->rectTransform()->screenRect(), 300, 250, 200, 100);
}

TEST_F(UiLayout, CanvasScalesFromItsReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float expect;
    };
    // With a 1280 x 720 reference, 1280 x 1440 gives a width ratio of 1 and a height ratio of 2;
    // match 0 takes the first and match 1 the second. For 2560 x 720 at 0.5 the base-2 logs are 1
    // and 0, their mean is 0.5, and 2^0.5 = 1.41421. A plain average would give 1.5.
    const Case cases[] = {
        {1280, 720, 0.0f, 1.0f},     {2560, 1440, 0.5f, 2.0f}, {1280, 1440, 0.0f, 1.0f},  // matched on width
        {1280, 1440, 1.0f, 2.0f},                                                         // matched on height
        {2560, 720, 0.5f, 1.41421f},  // halfway in log space: the geometric mean of 2 and 1
    };
    GameObject* go = ui::CreateScaledCanvas("Canvas", {1280, 720}, 0.0f);
    auto* canvas = go->GetComponent<Canvas>();
    Image* full = ui::CreatePanel("Full", go->transform());
    Image* fixed = ui::CreateImage("Fixed", go->transform(), {0, 0}, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        // No frame runs between changing the resolution or match and reading the factor, so it has
        // to follow both at once.
        EXPECT_NEAR(canvas->scaleFactor(), c.expect, 1e-4f);
        // The stretched panel must cover the screen whatever the scale, while the fixed one grows
        // with it: 100 units become 200 pixels at factor 2.
        ExpectRect(full->rectTransform()->screenRect(), 0, 0, static_cast<float>(c.w),
                   static_cast<float>(c.h));
        EXPECT_NEAR(fixed->rectTransform()->screenRect().width, 100.0f * c.expect, 1e-2f);
    }
}

TEST_F(UiLayout, LayoutGroupsStackRowsAndFillGrids) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Image* column = ui::CreateImage("Column", canvas->transform(), {0, 0}, {200, 300});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The expected numbers fix the order as left, right, top, bottom: 10 + 100 + 10 gives the
    // preferred width of 120, and the first row starts 20 below the top.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    v->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(ui::CreateImage("Row", column->transform(), {0, 0}, {100, 40})->rectTransform());
    rows[1]->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;  // not controlled: ignored
    Image* hidden = ui::CreateImage("Hidden", column->transform(), {0, 0}, {100, 40});
    // An inactive child must take no space. If it counted, the preferred height below would grow
    // by another 40 plus 5 of spacing.
    hidden->gameObject()->SetActive(false);
    UpdateLayout();
    // The column spans x 300..500, y 150..450; rows stack from 20 below its top, centred across.
    ExpectRect(rows[0]->screenRect(), 350, 390, 100, 40);
    // The first row runs from 430 down to 390; after the spacing of 5 this one has its top at 385
    // and, still 40 high, its bottom at 345.
    ExpectRect(rows[1]->screenRect(), 350, 345, 100, 40);
    ExpectRect(rows[2]->screenRect(), 350, 300, 100, 40);
    // The preferred height counts the row's LayoutElement even while the group does not resize it.
    EXPECT_EQ(v->PreferredSize(), Vector2(120, 20 + 40 + 60 + 40 + 2 * 5));

    v->childControlHeight = true;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    UpdateLayout();
    // The top stays at 385, but the group now applies the preferred height of 60, so the bottom
    // drops to 325. Forced width fills the 200 wide column less 10 of padding on each side, hence
    // 180 from x = 310.
    ExpectRect(rows[1]->screenRect(), 310, 345 - 20, 180, 60);
    // Settled layout runs again when a row's preferred size or the column's own rectangle changes.
    rows[1]->gameObject()->GetComponent<LayoutElement>()->preferredHeight = 80;
    UpdateLayout();
    // The top is still 385 and 385 - 80 = 305: the row grows downward.
    ExpectRect(rows[1]->screenRect(), 310, 305, 180, 80);
    column->rectTransform()->sizeDelta.x = 300;
    UpdateLayout();
    // Widened about its centre, the column spans x 250..550, and the padding leaves 260..540.
    ExpectRect(rows[1]->screenRect(), 260, 305, 280, 80);

    Image* grid = ui::CreateImage("Grid", canvas->transform(), {0, 0}, {330, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(ui::CreateImage("Cell", grid->transform(), {0, 0}, {1, 1})->rectTransform());
    UpdateLayout();
    // Three columns fit in 330; the fourth cell starts the second row.
    ExpectRect(cells[0]->screenRect(), 235, 450, 100, 50);
    ExpectRect(cells[2]->screenRect(), 455, 450, 100, 50);
    ExpectRect(cells[3]->screenRect(), 235, 390, 100, 50);
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    // Five cells in two columns make three rows, the last one half empty. The size is asked for
    // without another UpdateLayout, so it must come from the constraint as it now stands.
    EXPECT_EQ(g->PreferredSize(), Vector2(210, 3 * 50 + 2 * 10));
}

TEST_F(UiLayout, ScrollViewContentGrowsWithRowsAndStaysInsideItsEnds) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    ScrollRect* s = ui::CreateScrollView("Jobs", canvas->transform(), {0, 0}, {300, 200});
    for (int i = 0; i < 2; ++i) ui::CreateImage("Row", s->content->transform(), {0, 0}, {10, 50});
    // The frame lets the content resize to its rows before anything is measured: two rows of 50
    // give 100, and the width comes from the 300 wide view, not from the 10 wide rows.
    Frame();
    EXPECT_FLOAT_EQ(s->content->rect().height, 100.0f);
    EXPECT_FLOAT_EQ(s->content->rect().width, 300.0f);
    // Short content cannot be scrolled.
    media.events->PointerScroll(0, {400, 300}, {0, -3});
    // The view spans y 200..400. Content shorter than that stays pinned to the top edge even
    // though the wheel turned over it.
    EXPECT_FLOAT_EQ(s->content->screenRect().yMax(), 400.0f);

    for (int i = 0; i < 6; ++i) ui::CreateImage("Row", s->content->transform(), {0, 0}, {10, 50});
    Frame();
    EXPECT_FLOAT_EQ(s->content->rect().height, 400.0f);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1.0f);
    media.events->PointerScroll(0, {400, 300}, {0, -1});  // wheel down: 20 units further down the list
    // Eight rows make 400 units in a 200 high view, leaving 200 to scroll. One notch lifts the
    // content by 20, so its top goes from 400 to 420 and the normalized position from 1 (top) to 1
    // - 20 / 200 = 0.9.
    EXPECT_FLOAT_EQ(s->content->screenRect().yMax(), 420.0f);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0.9f, 1e-4f);
    s->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(s->content->screenRect().yMin(), 200.0f);
    media.events->PointerScroll(0, {400, 300}, {0, -50});  // past the end: held at the bottom
    EXPECT_FLOAT_EQ(s->content->screenRect().yMin(), 200.0f);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.0f);
}

TEST(ImageFill, FillPolygonsCoverTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> expect;
    };
    // Points are fractions of the image, with (0, 0) at the bottom left, and their order is part
    // of the expectation. Radial shapes begin at the centre of the sweep, then follow the outline
    // and add a corner where the sweep passes it. The eighth from the bottom ends exactly on
    // corner (0, 0), which must appear once, so that shape is a triangle. A zero amount gives no
    // points at all.
    const Case cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.25f,
         {{0, 0}, {0, 1}, {0.25f, 1}, {0.25f, 0}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.25f,
         {{0.75f, 0}, {0.75f, 1}, {1, 1}, {1, 0}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.5f,
         {{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}}},
        {"radial quarter from the top, clockwise",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
        {"radial quarter from the top, anticlockwise",
         FillMethod::Radial360,
         2,
         false,
         0.25f,
         {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
        {"radial eighth from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}}},
        {"radial 90 from the bottom-left corner",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         {{0, 0}, {0, 1}, {1, 1}}},
        {"radial 180 from the bottom edge",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        {"empty", FillMethod::Radial360, 0, true, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is a plain TEST without the fixture, so each case brings its own engine, declared
        // ahead of the object created in it.
        Engine e;
        GameObject* go = GameObject::Create("Bar");
        auto* img = go->AddComponent<Image>();
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        std::vector<Vector2> got = img->FillPolygon();
        // A wrong count ends the test here, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(got.size(), c.expect.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expect[i].x, 1e-4f) << "point " << i;
            EXPECT_NEAR(got[i].y, c.expect[i].y, 1e-4f) << "point " << i;
        }
    }
}

TEST_F(UiLayout, DrawListFollowsCanvasOrderWithGroupAlphaTintsAndClips) {
    // Created first but with the higher sorting order, so a list in creation order would wrongly
    // put its image ahead of the Base canvas.
    GameObject* top = ui::CreateCanvas("Top", 5);
    GameObject* base = ui::CreateCanvas("Base", 0);
    Image* over = ui::CreateImage("Over", top->transform(), {0, 0}, {50, 50}, Color(1, 0, 0, 1));
    Image* panel = ui::CreateImage("Panel", base->transform(), {0, 0}, {200, 100}, Color(1, 1, 1, 0.5f));
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->gameObject()->AddComponent<RectMask2D>();
    // Centred 150 to the right of the panel's centre, the label spans x 450..650 and crosses the
    // panel's right edge at 500, so the mask really cuts it.
    Text* label = ui::CreateText("Label", panel->transform(), "Depo", {150, 0}, {200, 30}, 20);
    Button* locked = ui::CreateButton("Locked", base->transform(), "Locked", {0, -200}, {100, 40});
    locked->SetInteractable(false);
    ui::CreateText("Empty", base->transform(), "", {0, 0}, {10, 10});
    Image* invisible = ui::CreateImage("Invisible", base->transform(), {0, 0}, {10, 10}, Color::clear());
    Frame();

    std::vector<UiDrawItem> items = CollectUiDrawList();
    std::vector<const Graphic*> order;
    for (const UiDrawItem& d : items) order.push_back(d.graphic);
    ASSERT_EQ(items.size(), 5u);  // the empty text and the clear image are left out
    EXPECT_EQ(order[0], panel);
    EXPECT_EQ(order[1], label);
    EXPECT_EQ(order[4], over);
    EXPECT_EQ(std::find(order.begin(), order.end(), invisible), order.end());
    // The image's own alpha of 0.5 is multiplied by the group's 0.5.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
    EXPECT_TRUE(items[1].clipped);
    ExpectRect(items[1].clipRect, 300, 250, 200, 100);
    EXPECT_FLOAT_EQ(items[1].fontPixels, 20.0f);
    EXPECT_EQ(items[1].text, label);
    // The locked button adds its image after the panel and label; a disabled button is still
    // drawn, with its disabled tint.
    EXPECT_EQ(items[2].image, locked->GetComponent<Image>());
    EXPECT_FLOAT_EQ(items[2].color.a, locked->colors.disabledColor.a);
    EXPECT_EQ(items[4].sortingOrder, 5);
}

TEST_F(UiLayout, GuiLabelsLastOneFrameInScreenSpace) {
    struct Prompt : Behaviour {
        bool show = true;
        void OnGUI() override {
            if (show) GUI::Label(Rect{50, 10, 200, 50}, "Bas E", GUIStyle{16, FontStyle::Bold});
        }
    };
    auto* p = GameObject::Create("Prompt")->AddComponent<Prompt>();
    Frame();
    ASSERT_EQ(GUI::drawList().size(), 1u);
    // This refers into the draw list itself, which the next Frame rebuilds, so it must be read
    // before then.
    const GuiLabel& l = GUI::drawList()[0];
    EXPECT_EQ(l.text, "Bas E");
    // GUI rectangles measure y downward from the top of the screen, while draw lists measure it
    // upward. The label's lower edge is 10 + 50 below the top, so y = 540.
    ExpectRect(l.screenRect, 50, 600 - 10 - 50, 200, 50);
    EXPECT_EQ(l.style.fontStyle, FontStyle::Bold);
    Frame();
    EXPECT_EQ(GUI::drawList().size(), 1u);  // drawn again, not piled up
    // The component stays alive and merely stops calling Label, so an empty list shows that
    // nothing is carried over from the last frame.
    p->show = false;
    Frame();
    EXPECT_TRUE(GUI::drawList().empty());
}

}  // namespace
}  // namespace engine

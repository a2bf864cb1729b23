/*
 * Sizes and places UI rectangles from their groups' settings, and skips the work when nothing it
 * reads has changed. UpdateLayout writes the values that matter in the flat tree into a list of
 * floats and compares it with the list kept from its last pass. On a difference Lay walks the
 * nodes: a fitter resizes its rectangle, then a group places its children. One call makes one
 * pass, so a change that ripples through nested groups settles over several calls.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_elements.h"

namespace engine {

void LayoutGroup::Awake() {
    RequireRectTransform(gameObject());
}
void ContentSizeFitter::Awake() {
    RequireRectTransform(gameObject());
}

namespace {

// Looks at direct children only. An object waiting to be destroyed already gives up its slot, and
// a disabled LayoutElement loses its ignoreLayout effect.
std::vector<RectTransform*> LayoutChildren(const Component* group) {
    std::vector<RectTransform*> out;
    for (Transform* t : group->transform()->children()) {
        GameObject* go = t->gameObject();
        if (go->IsMarkedForDestroy() || !go->activeSelf()) continue;
        LayoutElement* le = go->GetComponent<LayoutElement>();
        if (le != nullptr && le->enabled() && le->ignoreLayout) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Later sources override earlier ones, one axis at a time: a nested group measuring 300x200 whose
// LayoutElement has preferredWidth 120 and preferredHeight -1 gives 120x200. PreferredSize calls
// back here, so nested groups are measured from the inside out.
Vector2 PreferredOf(const RectTransform* rt) {
    Vector2 size = rt->rect().size();
    if (auto* g = rt->gameObject()->GetComponent<LayoutGroup>(); g != nullptr && g->enabled())
        size = g->PreferredSize();
    if (auto* le = rt->gameObject()->GetComponent<LayoutElement>(); le != nullptr && le->enabled()) {
        if (le->preferredWidth >= 0.0f) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0.0f) size.y = le->preferredHeight;
    }
    return size;
}

// Anchors the child to the group's top-left corner with its rectangle's top-left `offset` units in
// (x right, y down) and the given size.
void Place(RectTransform* child, const Vector2& offset, const Vector2& size) {
    // With both anchors on one point the parent's size drops out of the size formula, so sizeDelta
    // is the child's size.
    child->anchorMin = child->anchorMax = Vector2(0.0f, 1.0f);
    child->sizeDelta = size;
    // anchoredPosition locates the pivot, with y up, hence the pivot share and the minus sign.
    // Offset (10, 20), size 100x40 and a centred pivot give (10 + 50, -(20 + 20)) = (60, -40).
    child->anchoredPosition =
        Vector2(offset.x + child->pivot.x * size.x, -(offset.y + (1.0f - child->pivot.y) * size.y));
}

}  // namespace

// ---- rows and columns --------------------------------------------------------------------------

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    std::vector<RectTransform*> kids = LayoutChildren(this);
    Vector2 total(0.0f);
    for (RectTransform* k : kids) {
        Vector2 p = PreferredOf(k);
        total[along] += p[along];
        total[across] = std::max(total[across], p[across]);
    }
    if (kids.size() > 1) total[along] += spacing * static_cast<float>(kids.size() - 1);
    total.x += padding.left + padding.right;
    total.y += padding.top + padding.bottom;
    return total;
}

void HorizontalOrVerticalLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    std::vector<RectTransform*> kids = LayoutChildren(this);
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    Vector2 inner = self->rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);

    std::vector<Vector2> sizes;
    float used = 0.0f;
    for (RectTransform* k : kids) {
        Vector2 now = k->rect().size(), pref = PreferredOf(k), s = now;
        // Without control on an axis the child keeps its present size there and the expand flag
        // has no effect. The share of spare room along the stacking axis has to wait until the
        // total is known.
        if (control[across]) s[across] = expand[across] ? inner[across] : pref[across];
        if (control[along]) s[along] = pref[along];
        sizes.push_back(s);
        used += s[along];
    }
    if (kids.size() > 1) used += spacing * static_cast<float>(kids.size() - 1);
    // Children grow into spare room but are not shrunk when they overflow. With 300 units inside,
    // 240 used and three children, each gets 20 more, and no slack is left for the alignment.
    if (control[along] && expand[along] && used < inner[along] && !kids.empty()) {
        float extra = (inner[along] - used) / static_cast<float>(kids.size());
        for (Vector2& s : sizes) s[along] += extra;
        used = inner[along];
    }

    // Alignment in "x right, y down" terms: 0 start (left/top), 1 end (right/bottom).
    Vector2 f = AnchorFraction(childAlignment);
    Vector2 align(f.x, 1.0f - f.y);
    // Clamped, so children that overflow start at the leading edge whatever the alignment.
    float cursor = std::max(0.0f, inner[along] - used) * align[along];
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 off;
        off[along] = cursor;
        // Not clamped: a centred child 140 across in a group 100 across gets -20 and hangs over
        // both sides equally.
        off[across] = (inner[across] - sizes[i][across]) * align[across];
        off += Vector2(padding.left, padding.top);
        Place(kids[i], off, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

// ---- grid --------------------------------------------------------------------------------------

void GridLayoutGroup::Grid(int count, float width, int& columns, int& rows) const {
    // Counts an empty grid as one cell so that columns, which Apply divides by, is at least 1;
    // rows goes back to 0 at the end.
    int n = std::max(count, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = (n + columns - 1) / columns;
            break;
        case Constraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = (n + rows - 1) / rows;
            break;
        case Constraint::Flexible: {
            float inner = width - padding.left - padding.right;
            // n columns need n cells and n - 1 gaps, so adding one gap to the width makes this a
            // plain division: 330 inside, cells of 100 and spacing 10 give 340 / 110, so 3. The
            // lower bound on the divisor avoids dividing by zero.
            columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) /
                                                              std::max(1e-3f, cellSize.x + spacing.x))));
            // Empty columns would widen the block that Apply aligns, so a single short row is
            // centred by its real width.
            columns = std::min(columns, n);
            rows = (n + columns - 1) / columns;
            break;
        }
    }
    if (count == 0) rows = 0;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    auto* self = GetComponent<RectTransform>();
    int columns = 1, rows = 0;
    // In Flexible mode the answer depends on the present width. A fitter that changes both axes
    // therefore gets a height measured at the old width, and the next pass corrects it.
    Grid(static_cast<int>(LayoutChildren(this).size()), self ? self->rect().width : 0.0f, columns, rows);
    auto extent = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {padding.left + padding.right + extent(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    std::vector<RectTransform*> kids = LayoutChildren(this);
    int columns = 1, rows = 0;
    Grid(static_cast<int>(kids.size()), self->rect().width, columns, rows);
    Vector2 inner = self->rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    Vector2 block(columns * cellSize.x + (columns - 1) * spacing.x,
                  rows * cellSize.y + (rows - 1) * spacing.y);
    Vector2 f = AnchorFraction(childAlignment);
    // The block is aligned as a whole, so a short last row is not centred by itself. The clamp
    // pins an oversized block to the top-left padding corner.
    Vector2 start(padding.left + std::max(0.0f, inner.x - block.x) * f.x,
                  padding.top + std::max(0.0f, inner.y - block.y) * (1.0f - f.y));
    for (size_t i = 0; i < kids.size(); ++i) {
        int idx = static_cast<int>(i);
        // Five children in 2 columns make 3 rows; the child at index 3 lands in column 1, row 1
        // when rows fill first, and in column 1, row 0 when columns do.
        int col = startAxis == RectAxis::Horizontal ? idx % columns : idx / std::max(rows, 1);
        int row = startAxis == RectAxis::Horizontal ? idx / columns : idx % std::max(rows, 1);
        Vector2 off = start + Vector2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        Place(kids[i], off, cellSize);
    }
}

// ---- settings, for noticing changes -------------------------------------------------------------

void LayoutGroup::AppendSettings(std::vector<float>& out) const {
    // A setting that Apply or PreferredSize starts to read belongs in this list too. Left out,
    // changing it alone would produce an equal snapshot and UpdateLayout would return before
    // applying it.
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)});
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(),
               {spacing, static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight),
                static_cast<float>(reverseArrangement)});
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount), static_cast<float>(startAxis)});
}

// ---- the pass ----------------------------------------------------------------------------------

namespace {

template <typename... V>
void Put(std::vector<float>& out, V... values) {
    // The pointer below is taken after resize, which may move the storage. The comma fold runs
    // left to right, so values keep their argument order.
    const size_t n = out.size();
    out.resize(n + sizeof...(values));
    float* p = out.data() + n;
    ((*p++ = static_cast<float>(values)), ...);
}

// Bit for bit, so a NaN somewhere does not count as a change every frame.
bool Same(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Everything the layout and the hit tests read from the tree, as numbers in tree order. Two equal
// snapshots of the same tree mean the layout has nothing to do and no hit can have moved.
void Snapshot(const std::vector<ui::TreeNode>& tree, const std::vector<ui::Watched>& watched,
              std::vector<float>& out) {
    out.clear();
    Put(out, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (const ui::TreeNode& n : tree) {
        const RectTransform* rt = n.rect;
        const Vector3& scale = rt->transform()->localScale();
        Put(out, rt->anchorMin.x, rt->anchorMin.y, rt->anchorMax.x, rt->anchorMax.y, rt->pivot.x, rt->pivot.y,
            rt->anchoredPosition.x, rt->anchoredPosition.y, rt->sizeDelta.x, rt->sizeDelta.y, scale.x,
            scale.y);
        if (n.group != nullptr) n.group->AppendSettings(out);
        if (n.fitter != nullptr)
            Put(out, n.fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize,
                n.fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize);
        for (uint32_t i = n.watchBegin; i < n.watchEnd; ++i) {
            Component* k = watched[i].component;
            switch (watched[i].kind) {
                case ui::WatchKind::LayoutElement: {
                    auto* le = static_cast<LayoutElement*>(k);
                    Put(out, static_cast<float>(le->ignoreLayout), le->preferredWidth, le->preferredHeight);
                    break;
                }
                // Changes no rectangle, but a difference here still makes UpdateLayout advance the
                // generation.
                case ui::WatchKind::Graphic:
                    out.push_back(static_cast<float>(static_cast<Graphic*>(k)->raycastTarget));
                    break;
                case ui::WatchKind::CanvasGroup: {
                    auto* cg = static_cast<CanvasGroup*>(k);
                    Put(out, static_cast<float>(cg->blocksRaycasts),
                        static_cast<float>(cg->ignoreParentGroups));
                    break;
                }
                case ui::WatchKind::Canvas: {
                    auto* cv = static_cast<Canvas*>(k);
                    Put(out, static_cast<float>(cv->raycasts), static_cast<float>(cv->sortingOrder),
                        static_cast<float>(cv->scaleMode), cv->constantScaleFactor, cv->referenceResolution.x,
                        cv->referenceResolution.y, cv->matchWidthOrHeight);
                    break;
                }
            }
        }
    }
}

void Lay(const std::vector<ui::TreeNode>& tree) {
    for (const ui::TreeNode& n : tree) {
        RectTransform* rt = n.rect;
        // The fitter goes before the group on the same node, because Apply reads the rectangle the
        // fitter has just sized.
        if (ContentSizeFitter* fit = n.fitter) {
            Vector2 pref = PreferredOf(rt);
            if (fit->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
                rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, pref.x);
            if (fit->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
                rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, pref.y);
        }
        if (n.group != nullptr) n.group->Apply();
    }
}

struct LayoutState {
    const Engine* engine = nullptr;
    uint64_t version = 0;
    std::vector<float> settled, now;  // the snapshot after the last pass that moved nothing; scratch
    // Tells whether the last pass left everything in place. settled itself is replaced after each
    // pass, so equal snapshots alone do not prove there is nothing left to do.
    bool settledValid = false;
    uint64_t generation = 1;
};

LayoutState& TheLayout() {
    static LayoutState state;
    return state;
}

}  // namespace

void UpdateLayout() {
    LayoutState& st = TheLayout();
    const std::vector<ui::TreeNode>& tree = ui::UiTree();
    const std::vector<ui::Watched>& watched = ui::UiWatched();
    // The snapshot holds numbers without saying whose they are, so two different trees can look
    // alike; the hierarchy version and the engine tell them apart.
    const bool sameTree = st.engine == Engine::current() && st.version == HierarchyVersion();
    Snapshot(tree, watched, st.now);
    if (sameTree && st.settledValid && Same(st.now, st.settled)) return;
    // Also advances for the pass that merely confirms nothing moves: from 1, a call that moves a
    // child makes it 2, the confirming call 3, and further calls on an unchanged UI leave it at 3.
    ++st.generation;
    st.engine = Engine::current();
    st.version = HierarchyVersion();
    Lay(tree);
    // settled now holds the state before the pass, and now becomes the buffer for the state after
    // it. The second swap leaves the newer one in settled without copying.
    std::swap(st.now, st.settled);
    Snapshot(tree, watched, st.now);
    // Moved nothing: settled until something changes. Moved something: run again next time.
    st.settledValid = Same(st.now, st.settled);
    std::swap(st.now, st.settled);
}

uint64_t UiGeneration() {
    return TheLayout().generation;
}

}  // namespace engine

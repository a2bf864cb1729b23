#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void LayoutGroup::Awake() {
    RequireRectTransform(gameObject());
}
void ContentSizeFitter::Awake() {
    RequireRectTransform(gameObject());
}

namespace {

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
    child->anchorMin = child->anchorMax = Vector2(0.0f, 1.0f);
    child->sizeDelta = size;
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
        if (control[across]) s[across] = expand[across] ? inner[across] : pref[across];
        if (control[along]) s[along] = pref[along];
        sizes.push_back(s);
        used += s[along];
    }
    if (kids.size() > 1) used += spacing * static_cast<float>(kids.size() - 1);
    if (control[along] && expand[along] && used < inner[along] && !kids.empty()) {
        float extra = (inner[along] - used) / static_cast<float>(kids.size());
        for (Vector2& s : sizes) s[along] += extra;
        used = inner[along];
    }

    // Alignment in "x right, y down" terms: 0 start (left/top), 1 end (right/bottom).
    Vector2 f = AnchorFraction(childAlignment);
    Vector2 align(f.x, 1.0f - f.y);
    float cursor = std::max(0.0f, inner[along] - used) * align[along];
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 off;
        off[along] = cursor;
        off[across] = (inner[across] - sizes[i][across]) * align[across];
        off += Vector2(padding.left, padding.top);
        Place(kids[i], off, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

// ---- grid --------------------------------------------------------------------------------------

void GridLayoutGroup::Grid(int count, float width, int& columns, int& rows) const {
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
            columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) /
                                                              std::max(1e-3f, cellSize.x + spacing.x))));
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
    Vector2 start(padding.left + std::max(0.0f, inner.x - block.x) * f.x,
                  padding.top + std::max(0.0f, inner.y - block.y) * (1.0f - f.y));
    for (size_t i = 0; i < kids.size(); ++i) {
        int idx = static_cast<int>(i);
        int col = startAxis == RectAxis::Horizontal ? idx % columns : idx / std::max(rows, 1);
        int row = startAxis == RectAxis::Horizontal ? idx / columns : idx % std::max(rows, 1);
        Vector2 off = start + Vector2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        Place(kids[i], off, cellSize);
    }
}

// ---- the pass ----------------------------------------------------------------------------------

namespace {
void LayoutTree(GameObject* go) {
    if (go->IsMarkedForDestroy() || !go->activeInHierarchy()) return;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (rt != nullptr) {
        if (auto* fit = go->GetComponent<ContentSizeFitter>(); fit != nullptr && fit->enabled()) {
            Vector2 pref = PreferredOf(rt);
            if (fit->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
                rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, pref.x);
            if (fit->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
                rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, pref.y);
        }
        if (auto* g = go->GetComponent<LayoutGroup>(); g != nullptr && g->enabled()) g->Apply();
    }
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* c : children) LayoutTree(c->gameObject());
}
}  // namespace

void UpdateLayout() {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) LayoutTree(c->gameObject());
}

}  // namespace engine

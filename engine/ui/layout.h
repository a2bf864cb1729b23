#pragma once
// Automatic layout: groups that place their children in a column, a row or a grid, an element that
// states a child's preferred size, and a fitter that sizes a rectangle to its content (the content
// of a scroll view grows with its rows). UpdateLayout settles every group; the event system runs it
// before hit testing and CollectUiDrawList before drawing, so game code only builds the rows.
//
// A group takes its active children without LayoutElement::ignoreLayout, in sibling order, anchors
// them to its top-left corner and sets their anchoredPosition (and their size on the axes it
// controls). A child's preferred size is its LayoutElement's when set, else its own group's preferred
// size when it is a group, else its current size. Units are canvas units.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;  // below 0: not set
    float preferredHeight = -1.0f;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    void Awake() override;
    // Places the children inside this rectangle.
    virtual void Apply() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;
    // Every setting Apply reads, as numbers, so a change can be noticed.
    virtual void AppendSettings(std::vector<float>& out) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Resize children along each axis: to their preferred size, or, with the matching force-expand,
    // to fill the group (across the stacking axis) / share the spare room (along it).
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Apply() override;
    Vector2 PreferredSize() const override;
    void AppendSettings(std::vector<float>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Fill rows first (Horizontal) or columns first (Vertical), from the top-left cell.
    RectAxis startAxis = RectAxis::Horizontal;

    void Apply() override;
    Vector2 PreferredSize() const override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    // Columns and rows for `count` children in a rectangle `width` wide.
    void Grid(int count, float width, int& columns, int& rows) const;
};

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Awake() override;
};

// Lays out every canvas when anything the layout reads changed since it last ran.
void UpdateLayout();
// Moves whenever UpdateLayout finds the UI changed since its last call: the tree, the screen size, a
// rectangle, a layout setting, or what decides hits (a graphic's raycastTarget, a group's
// blocksRaycasts, a canvas's raycasts and sorting). The event system hit-tests a resting pointer
// again only when it moved.
uint64_t UiGeneration();

}  // namespace engine

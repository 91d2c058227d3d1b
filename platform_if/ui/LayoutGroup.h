#pragma once
// Layout groups: containers that arrange their children in a row, a column or a grid. Headless,
// they keep their settings and count the layout passes asked of them (LayoutRebuilder), so the
// program's layout code can be checked against what it set.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/Vector2.h"

namespace Norvale::UI {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Scene::Component {
  public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // A pass asked for now (immediate) or for the next draw (marked).
    void Rebuild() {
        ++rebuilds_;
        marked_ = false;
    }
    void MarkForRebuild() { marked_ = true; }
    int RebuildCount() const { return rebuilds_; }
    bool IsMarkedForRebuild() const { return marked_; }

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    int rebuilds_ = 0;
    bool marked_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { forceExpandWidth_ = value; }
    bool ChildForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { forceExpandHeight_ = value; }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value) { controlWidth_ = value; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value) { controlHeight_ = value; }

  private:
    float spacing_ = 0;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Scene::Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Scene::Vector2 size) { cellSize_ = size; }
    Scene::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Scene::Vector2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  private:
    Scene::Vector2 cellSize_{100, 100};
    Scene::Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Layout passes on request: immediate for the object's own groups and every group below it,
// or marked for the next draw.
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(Scene::GameObject& root);
void MarkLayoutForRebuild(Scene::GameObject& root);
}  // namespace LayoutRebuilder

}  // namespace Norvale::UI

/*
 * Outlines text by drawing shifted, recoloured copies of its characters beneath the original.
 * CalculateSteps spreads the copies' offsets round a circle and must run again whenever the
 * distance or the smoothness changes, since ModifyMesh only reads the stored steps. ModifyMesh
 * expands the mesh into a triangle stream, adds one pass over the characters per step and ends
 * with the untouched text.
 */
#include "toolkit/ui/effects/UIStroke.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Effects {

using Norvale::Scene::Vector2;
using Norvale::UI::Color32;
using Quadrant = StrokeStepData::Quadrant;

UIStroke::UIStroke() {
    CalculateSteps();
}

void UIStroke::SetEffectColor(Norvale::Scene::Color color) {
    effectColor_ = color;
    MarkGraphicDirty();
}

void UIStroke::SetEffectDistance(float distance) {
    const float clamped = std::clamp(distance, 0.0f, MaxDistance);
    // The clamped value is compared, so asking for more than MaxDistance again when already there
    // costs no rebuild.
    if (clamped == effectDistance_) return;
    effectDistance_ = clamped;
    CalculateSteps();
    MarkGraphicDirty();
}

void UIStroke::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    MarkGraphicDirty();
}

void UIStroke::SetSmoothness(SmoothnessPrecision smoothness) {
    if (smoothness == smoothness_) return;
    smoothness_ = smoothness;
    CalculateSteps();
    MarkGraphicDirty();
}

// Offsets start straight up and go clockwise. With 16 steps, quarter is 4 and eighth is 2: even
// steps draw whole characters and odd ones a half, so step 5 falls in quarter 5 / 4 = 1, the
// bottom right.
void UIStroke::CalculateSteps(int total) {
    steps_.clear();
    steps_.reserve(static_cast<std::size_t>(std::max(total, 0)));
    const int quarter = total / 4;
    const int eighth = total / 8;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(total);
    // Steps on the main and diagonal directions draw whole characters; the rest draw the half
    // facing away from the text, chosen by the quarter of the circle they lie in.
    static constexpr Quadrant HalfByQuarter[4] = {Quadrant::TopRight, Quadrant::BottomRight,
                                                  Quadrant::BottomLeft, Quadrant::TopLeft};
    for (int i = 0; i < total; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vector2 offset{std::sin(angle) * effectDistance_, std::cos(angle) * effectDistance_};
        Quadrant area = Quadrant::Full;
        // The order of the two tests matters. With 4 steps eighth is 0, but quarter is 1, so the
        // first test is already false and the division by zero is never reached.
        if (i % quarter != 0 && i % eighth != 0) area = HalfByQuarter[i / quarter];
        steps_.emplace_back(offset, area);
    }
}

void UIStroke::MarkGraphicDirty() const {
    // Without a graphic on the object there is nothing to redraw, and the new setting simply waits
    // in its field.
    if (const auto graphic = GetComponent<Norvale::UI::Graphic>()) graphic->SetVerticesDirty();
}

void UIStroke::ModifyMesh(Norvale::UI::VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    output_.clear();
    originalVertex_.clear();
    mesh.GetUIVertexStream(originalVertex_);
    const Color32 color = Color32::From(effectColor_);
    for (const StrokeStepData& step : steps_)
        ApplyStroke(color, step.Offset(), step.AreaToDisplay());
    // The original goes last because later triangles are drawn over earlier ones. At 16 steps a
    // character of 6 vertices grows to 8 * 6 + 8 * 3 + 6 = 78.
    output_.insert(output_.end(), originalVertex_.begin(), originalVertex_.end());
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(output_);
}

void UIStroke::ApplyStroke(Color32 color, Vector2 offset, Quadrant quadrant) {
    const int count = static_cast<int>(originalVertex_.size());
    // Vertices left over after the last whole character get no outline, though ModifyMesh still
    // keeps them in the original text.
    for (int start = 0; start + CharVertexCount <= count; start += CharVertexCount) {
        // A character is two triangles, vertices 0 to 2 and 3 to 5. The top right and bottom left
        // halves are those triangles as they stand; the other two halves need the index tables,
        // which cut along the other diagonal.
        switch (quadrant) {
            case Quadrant::Full:
                CreateChar(start, {0, 1, 2}, color, offset);
                CreateChar(start, {3, 4, 5}, color, offset);
                break;
            case Quadrant::TopLeft:
                CreateChar(start, TopLeftTriangle, color, offset);
                break;
            case Quadrant::TopRight:
                CreateChar(start, {0, 1, 2}, color, offset);
                break;
            case Quadrant::BottomLeft:
                CreateChar(start, {3, 4, 5}, color, offset);
                break;
            case Quadrant::BottomRight:
                CreateChar(start, BottomRightTriangle, color, offset);
                break;
        }
    }
}

void UIStroke::CreateChar(int start, const TriangleIndices& indices, Color32 color,
                          Vector2 offset) {
    for (const int index : indices) CloneVertex(start + index, color, offset);
}

void UIStroke::CloneVertex(int sourceIndex, Color32 color, Vector2 offset) {
    // Working on a copy keeps the source intact for the following steps and carries over the
    // texture coordinates, so the copy shows the same glyph.
    Norvale::UI::UIVertex vertex = originalVertex_[static_cast<std::size_t>(sourceIndex)];
    vertex.position.x += offset.x;
    vertex.position.y += offset.y;
    vertex.color.r = color.r;
    vertex.color.g = color.g;
    vertex.color.b = color.b;
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128 *
    // 128 / 255 gives 64. This lets the outline fade with the text.
    vertex.color.a =
        useGraphicAlpha_ ? static_cast<std::uint8_t>(vertex.color.a * color.a / 255) : color.a;
    output_.push_back(vertex);
}

}  // namespace Effects

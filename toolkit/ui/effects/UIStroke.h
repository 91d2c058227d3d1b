#pragma once
// An outline around text: offset, recoloured copies of every character drawn under the text, in
// `Smoothness` directions around it. The copies between the main directions draw only the half of
// each character that faces away from the text, which is all that shows of them.
//
// Expects the text's mesh layout: six vertices per character, top-left, top-right, bottom-right,
// then bottom-right, bottom-left, top-left.

#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/VertexHelper.h"
#include "toolkit/ui/effects/StrokeStepData.h"

#include <array>
#include <vector>

namespace Effects {

class UIStroke : public Norvale::Scene::Component, public Norvale::UI::IMeshModifier {
  public:
    static constexpr int CharVertexCount = 6;
    static constexpr int HalfCharVertexCount = 3;
    static constexpr float MaxDistance = 600;

    UIStroke();

    Norvale::Scene::Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Norvale::Scene::Color color);
    // Clamped to 0 to MaxDistance.
    float EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(float distance);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);
    SmoothnessPrecision Smoothness() const { return smoothness_; }
    void SetSmoothness(SmoothnessPrecision smoothness);

    // The copies, one per direction, clockwise from straight up.
    const std::vector<StrokeStepData>& Steps() const { return steps_; }

    void ModifyMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    using TriangleIndices = std::array<int, HalfCharVertexCount>;
    static constexpr TriangleIndices TopLeftTriangle = {0, 1, 4};
    static constexpr TriangleIndices BottomRightTriangle = {1, 4, 2};

    void CalculateSteps() { CalculateSteps(static_cast<int>(smoothness_)); }
    void CalculateSteps(int total);
    void MarkGraphicDirty() const;
    void ApplyStroke(Norvale::UI::Color32 color, Norvale::Scene::Vector2 offset,
                     StrokeStepData::Quadrant quadrant);
    void CreateChar(int start, const TriangleIndices& indices, Norvale::UI::Color32 color,
                    Norvale::Scene::Vector2 offset);
    void CloneVertex(int sourceIndex, Norvale::UI::Color32 color, Norvale::Scene::Vector2 offset);

    Norvale::Scene::Color effectColor_{0, 0, 0, 0.5f};
    float effectDistance_ = 0;
    bool useGraphicAlpha_ = true;
    SmoothnessPrecision smoothness_ = SmoothnessPrecision::x8;
    std::vector<StrokeStepData> steps_;
    std::vector<Norvale::UI::UIVertex> output_;
    std::vector<Norvale::UI::UIVertex> originalVertex_;
};

}  // namespace Effects

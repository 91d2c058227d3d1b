#pragma once
// Tints the graphic on its object with a colour gradient across the mesh's width or height.

#include "platform_if/animation/Gradient.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/VertexHelper.h"

#include <utility>
#include <vector>

namespace Effects {

class UIGradient : public Norvale::Scene::Component, public Norvale::UI::IMeshModifier {
  public:
    enum class Type { Horizontal = 0, Vertical = 1 };
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    UIGradient();

    Type GradientType() const { return gradientType_; }
    void SetGradientType(Type type) { gradientType_ = type; }
    Blend BlendMode() const { return blendMode_; }
    void SetBlendMode(Blend mode) { blendMode_ = mode; }
    // Shifts the gradient along the mesh: a vertex at fraction f of the span reads it at f -
    // offset.
    float Offset() const { return offset_; }
    void SetOffset(float offset) { offset_ = offset; }
    const Norvale::Animation::Gradient& EffectGradient() const { return effectGradient_; }
    void SetEffectGradient(Norvale::Animation::Gradient gradient) {
        effectGradient_ = std::move(gradient);
    }

    // A mesh with no span along the axis (every vertex at one x or y) reads the gradient as if
    // every vertex stood at the near end.
    void ModifyMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    Norvale::Scene::Color BlendColor(Norvale::Scene::Color colorA,
                                     Norvale::Scene::Color colorB) const;

    Type gradientType_ = Type::Horizontal;
    Blend blendMode_ = Blend::Multiply;
    float offset_ = 0;
    Norvale::Animation::Gradient effectGradient_;
    std::vector<Norvale::UI::UIVertex> vertexList_;
};

}  // namespace Effects

/*
 * Recolours each vertex of a mesh by where it stands along one axis. ModifyMesh first measures the
 * lowest and highest position among the triangles' vertices, then turns each vertex's place in
 * that span into a gradient position and blends the colour found there with the vertex's own.
 */
#include "toolkit/ui/effects/UIGradient.h"

#include <algorithm>

namespace Effects {
namespace {

Norvale::Scene::Color ToColor(Norvale::UI::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

UIGradient::UIGradient()
    : effectGradient_({{Norvale::Scene::Color::Black(), 0}, {Norvale::Scene::Color::White(), 1}},
                      {{1, 0}, {1, 1}}) {}

void UIGradient::ModifyMesh(Norvale::UI::VertexHelper& mesh) {
    // The empty check also protects the search below, whose results are dereferenced and so need
    // at least one vertex.
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    vertexList_.clear();
    mesh.GetUIVertexStream(vertexList_);
    const bool horizontal = gradientType_ == Type::Horizontal;
    const auto along = [horizontal](const Norvale::UI::UIVertex& v) {
        return horizontal ? v.position.x : v.position.y;
    };
    // An index-less mesh has no triangles to measure; its vertices then span themselves.
    const std::vector<Norvale::UI::UIVertex>& measured =
        vertexList_.empty() ? mesh.Vertices() : vertexList_;
    const auto [lowest, highest] =
        std::minmax_element(measured.begin(), measured.end(),
                            [&](const auto& a, const auto& b) { return along(a) < along(b); });
    const float smallest = along(*lowest);
    const float range = along(*highest) - smallest;
    for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
        Norvale::UI::UIVertex vertex = mesh.PopulateUIVertex(i);
        // A zero span would divide by zero, so such vertices take position 0.
        const float position = range > 0 ? (along(vertex) - smallest) / range : 0.0f;
        // With an offset of 0.5 the far end reads the gradient at 1 - 0.5 = 0.5.
        const Norvale::Scene::Color tint = effectGradient_.Evaluate(position - offset_);
        vertex.color = Norvale::UI::Color32::From(BlendColor(ToColor(vertex.color), tint));
        mesh.SetUIVertex(vertex, i);
    }
}

Norvale::Scene::Color UIGradient::BlendColor(Norvale::Scene::Color colorA,
                                             Norvale::Scene::Color colorB) const {
    switch (blendMode_) {
        case Blend::Override:
            return colorB;
        case Blend::Add:
            return colorA + colorB;
        case Blend::Multiply:
            return colorA * colorB;
    }
    // Reached only if blendMode_ holds none of the listed values; the tint then replaces the
    // colour, as with Override.
    return colorB;
}

}  // namespace Effects

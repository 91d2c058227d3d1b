/*
 * Lets the base image build its mesh, then negates x, y or both in each vertex; positions are
 * measured from the pivot, so that is the axis of the flip.
 */
#include "toolkit/ui/components/ImageFlipper.h"

namespace Components {
namespace {

using Norvale::Scene::Vector3;

Vector3 CalculateHorizontalFlip(Vector3 p) {
    return {-p.x, p.y, p.z};
}
Vector3 CalculateVerticalFlip(Vector3 p) {
    return {p.x, -p.y, p.z};
}

template <typename Rule>
void Flip(Norvale::UI::VertexHelper& mesh, Rule rule) {
    for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
        Norvale::UI::UIVertex vertex = mesh.PopulateUIVertex(i);
        vertex.position = rule(vertex.position);
        mesh.SetUIVertex(vertex, i);
    }
}

}  // namespace

void ImageFlipper::OnPopulateMesh(Norvale::UI::VertexHelper& mesh) {
    Image::OnPopulateMesh(mesh);
    // With both flags on, (200, 100) becomes (-200, 100) and then (-200, -100); the order makes no
    // difference.
    if (horizontalFlip_) Flip(mesh, CalculateHorizontalFlip);
    if (verticalFlip_) Flip(mesh, CalculateVerticalFlip);
}

}  // namespace Components

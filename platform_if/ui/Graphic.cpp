/*
 * Builds the vertices a graphic is drawn with. GenerateMesh calls the virtual OnPopulateMesh for
 * the fill, a single quad or one per visible character of a text, and then passes the same mesh
 * through the object's modifiers, each working on what the one before it left.
 */
#include "platform_if/ui/Graphic.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"

namespace Norvale::UI {

VertexHelper Graphic::GenerateMesh() {
    VertexHelper mesh;
    OnPopulateMesh(mesh);
    const auto object = GameObject();
    // Without an active object the fill is returned as it is, with no modifier applied.
    if (object == nullptr || !object->ActiveInHierarchy()) return mesh;
    // Loops over a copy of the list, so a modifier that adds or removes components does not
    // invalidate the iteration.
    for (const auto& component : std::vector(object->Components())) {
        auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
        if (modifier != nullptr && component->Enabled()) modifier->ModifyMesh(mesh);
    }
    return mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    const Scene::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const Scene::Rect r = rect->GetRect();
    const Color32 color = Color32::From(color_);
    UIVertex quad[4];
    // Corners run from (x, y) up the left side and round; the texture coordinates below must keep
    // the same order.
    const Scene::Vector3 corners[4] = {{r.x, r.y, 0},
                                       {r.x, r.y + r.height, 0},
                                       {r.x + r.width, r.y + r.height, 0},
                                       {r.x + r.width, r.y, 0}};
    const Scene::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].color = color;
        quad[i].uv0 = uvs[i];
    }
    mesh.AddUIVertexQuad(quad);
}

void TextGraphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    const Scene::RectTransform* rect = GetRectTransform();
    const Scene::Rect r = rect != nullptr ? rect->GetRect() : Scene::Rect{};
    // Each character gets a cell half the font size wide, on one line centred vertically: size 20
    // in a rectangle with y -50 and height 100 spans from 10 down to -10.
    const float width = fontSize_ / 2;
    const float top = r.y + (r.height + fontSize_) / 2;
    const float bottom = top - fontSize_;
    const Color32 color = Color32::From(Color());
    float left = r.x;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text_[i]);
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a multi-byte character
        // White space draws no quad but still advances by one cell.
        if (byte != ' ' && byte != '\t' && byte != '\n') {
            // Top-left, top-right, bottom-right, bottom-left: as triangles the character reads
            // TL, TR, BR, then BR, BL, TL.
            UIVertex quad[4];
            const Scene::Vector3 corners[4] = {{left, top, 0},
                                               {left + width, top, 0},
                                               {left + width, bottom, 0},
                                               {left, bottom, 0}};
            for (int k = 0; k < 4; ++k) {
                quad[k].position = corners[k];
                quad[k].color = color;
            }
            mesh.AddUIVertexQuad(quad);
        }
        left += width;
    }
}

}  // namespace Norvale::UI

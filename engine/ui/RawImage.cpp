/*
 * Shows a texture through a UV window on one rect. The setters ignore an equal value and otherwise
 * mark the vertices dirty; OnPopulateMesh then builds from the stored state.
 */
#include "engine/ui/RawImage.h"

#include "engine/render3d/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (texture == m_Texture)
        return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uvRect)
{
    if (uvRect == m_UvRect)
        return;
    m_UvRect = uvRect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!m_Texture || !rect)
        return;
    // With no span between the anchors, the size delta is the whole size: 256 texels at window
    // width 0.5 give 128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({float(m_Texture->Width()) * m_UvRect.width, float(m_Texture->Height()) * m_UvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    mesh.AddRect(rect->GetRect(), Color32(GetColor()), m_UvRect);
}

} // namespace engine

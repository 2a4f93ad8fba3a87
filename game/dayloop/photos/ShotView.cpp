/*
 * Fills one post of the feed and swaps its placeholder for the framed picture. Each part is
 * optional and skipped when unassigned, and a null picture still hides the placeholder.
 */
#include "game/dayloop/photos/ShotView.h"

#include "engine/math/Random.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ShotView::ShowPicture(std::shared_ptr<engine::Sprite> picture, const engine::Color& background)
{
    if (m_Image)
        m_Image->SetSprite(std::move(picture));
    if (m_Likes)
        m_Likes->SetText(DrawLikes());
    if (m_MainBg)
        m_MainBg->SetColor(background);
    if (m_ShotBg)
        m_ShotBg->SetColor(background);
    if (m_UnloadedImage)
        m_UnloadedImage->SetActive(false);
    if (m_Container)
        m_Container->SetActive(true);
}

bool ShotView::HasPicture() const
{
    return m_Image && m_Image->GetSprite();
}

std::string ShotView::DrawLikes()
{
    // The upper bounds are exclusive, so the second number has three digits without padding: 87
    // and 405 give "87,405", and the largest result is "99,999".
    const int thousands = engine::Random::Range(80, 100);
    const int units = engine::Random::Range(100, 1000);
    return std::to_string(thousands) + "," + std::to_string(units);
}

void ShotView::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Image);
    remap(m_Likes);
    remap(m_MainBg);
    remap(m_ShotBg);
    remap(m_UnloadedImage);
    remap(m_Container);
}

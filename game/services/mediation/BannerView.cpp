/*
 * Builds the bottom banner strip in code and shows or hides it through its root's active flag. The
 * ad unit is written into the label once, at build time, so a banner for another ad unit needs a
 * new view; the SDK destroys the old one in that case.
 */
#include "game/services/mediation/BannerView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBuild.h"

using namespace engine;

BannerView* BannerView::Build(const std::string& adUnit)
{
    Canvas* canvas = UIBuild::OverlayCanvas("Local banner", kSortingOrder);
    GameObject* root = canvas->GetGameObject();
    auto* rootRect = static_cast<RectTransform*>(root->GetTransform());
    auto* banner = root->AddComponent<BannerView>();

    // The anchors span the screen's width and the width offset is 0, so the strip is as wide as
    // the screen and kHeight tall.
    RectTransform* strip = UIBuild::Rect("Strip", rootRect, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, kHeight});
    UIBuild::Fill(strip, Color(0.98f, 0.97f, 0.92f, 1.f));
    RectTransform* edge = UIBuild::Rect("Edge", strip, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 6.f});
    UIBuild::Fill(edge, Color(0.55f, 0.5f, 0.45f, 1.f))->SetRaycastTarget(false);
    RectTransform* badge = UIBuild::Rect("AdBadge", strip, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {30.f, -3.f}, {110.f, 70.f});
    UIBuild::Fill(badge, Color(1.f, 0.83f, 0.2f, 1.f))->SetRaycastTarget(false);
    UIBuild::Label(UIBuild::Stretch("Label", badge), "AD", 44, Color(0.1f, 0.08f, 0.12f, 1.f));
    // Shifted by 80 and narrowed by 220, the label runs from 190 units off the left edge to 30 off
    // the right. The badge ends at 140, which leaves a gap of 50.
    banner->m_Label = UIBuild::Label(UIBuild::Rect("Label", strip, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {80.f, -3.f}, {-220.f, -20.f}),
                                     "Advertisement  ·  " + adUnit, 44, Color(0.25f, 0.22f, 0.2f, 1.f));

    Object::DontDestroyOnLoad(root);
    root->SetActive(false);
    return banner;
}

void BannerView::SetVisible(bool visible)
{
    GetGameObject()->SetActive(visible);
}

bool BannerView::IsVisible() const
{
    return GetGameObject()->ActiveSelf();
}

void BannerView::RemapReferences(const ReferenceRemap& remap)
{
    remap(m_Label);
}

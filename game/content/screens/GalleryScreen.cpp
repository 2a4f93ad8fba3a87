/*
 * Lays out the gallery: a bar with the close button, a vertical feed and two notices that start
 * hidden. BuildGallery puts a GalleryController on the screen, fills its fields and gives it to
 * the GalleryView as m_Refs. No post is put in the feed here; ShotTemplate makes one hidden post
 * as the pattern, and the column, the size fitter and the scroller work together to place the
 * posts, size the content and move it.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ShotView.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
// The colours the posts take in turn behind their pictures.
const std::vector<Color> kPostColours = {
    Color(0.99f, 0.86f, 0.9f, 1.f), Color(0.86f, 0.93f, 0.99f, 1.f), Color(0.99f, 0.94f, 0.82f, 1.f),
    Color(0.87f, 0.97f, 0.88f, 1.f), Color(0.93f, 0.88f, 0.99f, 1.f),
};
constexpr float kPostHeight = 900.f;

// One post of the feed: a frame with the picture and its likes, over a placeholder.
ShotView* ShotTemplate(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* slot = Place(parent, "ShotTemplate", {0.5f, 1.f}, {0.f, 0.f}, {900.f, kPostHeight});
    // The feed's column sets the heights of its children, so a post states its own here; without
    // it the column would have no height of 900 to give.
    auto* layout = slot->GetGameObject()->AddComponent<LayoutElement>();
    layout->SetPreferredHeight(kPostHeight);
    layout->SetMinHeight(kPostHeight);
    auto* shot = slot->GetGameObject()->AddComponent<ShotView>();
    shot->m_MainBg = UIBuild::Rounded(slot, Color::white, shapes.card);

    RectTransform* placeholder = UIBuild::Stretch("Unloaded", slot, 20.f);
    UIBuild::Rounded(placeholder, Color(0.9f, 0.88f, 0.9f, 1.f), shapes.card);
    Caption(placeholder, "Camera", {0.5f, 0.5f}, {0.f, 40.f}, {300.f, 200.f}, "\U0001F4F7", 150, Color(0.7f, 0.66f, 0.7f, 1.f));
    Caption(placeholder, "Text", {0.5f, 0.5f}, {0.f, -120.f}, {700.f, 80.f}, "Your next VIP photo goes here", 40,
            Color(0.55f, 0.5f, 0.55f, 1.f));
    shot->m_UnloadedImage = placeholder->GetGameObject();

    // Frame and placeholder fill the same slot and are kept as m_Container and m_UnloadedImage. A
    // new post begins with the placeholder on and the frame off, so showing a picture means
    // switching both.
    RectTransform* frame = UIBuild::Stretch("Container", slot);
    RectTransform* header = Place(frame, "Header", {0.f, 1.f}, {80.f, -70.f}, {90.f, 90.f});
    UIBuild::Rounded(header, kAccent, shapes.pill);
    Caption(header, "Heart", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, "\u2665", 48, Color::white);
    Caption(frame, "Salon", {0.f, 1.f}, {330.f, -70.f}, {380.f, 70.f}, "our.salon", 44, kInk)->SetAlignment(TextAnchor::MiddleLeft);
    RectTransform* picture = Place(frame, "Shot", {0.5f, 0.5f}, {0.f, 10.f}, {700.f, 700.f});
    shot->m_ShotBg = UIBuild::Rounded(picture, Color::white, shapes.card);
    shot->m_Image = UIBuild::Fill(UIBuild::Stretch("Picture", picture, 12.f), Color::white);
    // The inset leaves a square of 676 units. A picture twice as high as wide is drawn 338 by 676
    // and not stretched, and m_ShotBg shows at its sides.
    shot->m_Image->SetPreserveAspect(true);
    Caption(frame, "LikeHeart", {0.f, 0.f}, {70.f, 50.f}, {70.f, 70.f}, "\u2665", 54, kAccent);
    shot->m_Likes = Caption(frame, "Likes", {0.f, 0.f}, {280.f, 50.f}, {320.f, 60.f}, "0", 44, kInk);
    shot->m_Likes->SetAlignment(TextAnchor::MiddleLeft);
    Caption(frame, "LikesWord", {0.f, 0.f}, {520.f, 50.f}, {200.f, 60.f}, "likes", 40, kInk)->SetAlignment(TextAnchor::MiddleLeft);
    frame->GetGameObject()->SetActive(false);
    shot->m_Container = frame->GetGameObject();
    PassPointers(slot);
    // A copy of an inactive object is inactive too, so each copy has to be switched on.
    slot->GetGameObject()->SetActive(false);
    return shot;
}
} // namespace

namespace DayLoopScreens
{
GalleryView* BuildGallery(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* gallery = ScreenObject<GalleryView>(root, "GalleryView", &screen);
    UIBuild::Fill(screen, Color(0.98f, 0.95f, 0.97f, 1.f))->SetRaycastTarget(true);
    auto* controller = screen->GetGameObject()->AddComponent<GalleryController>();
    gallery->m_Refs = controller;

    RectTransform* top = UIBuild::Rect("TopBar", screen, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 260.f});
    UIBuild::Fill(top, kPlum)->SetRaycastTarget(true);
    Caption(top, "Title", {0.5f, 0.f}, {0.f, 80.f}, {700.f, 100.f}, "GALLERY", 76, Color::white);

    RectTransform* viewport = UIBuild::Rect("Viewport", screen, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -30.f},
                                            {-60.f, -320.f});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    UIBuild::Fill(viewport, Color(1.f, 1.f, 1.f, 0.f))->SetRaycastTarget(true); // drags anywhere in the feed
    // Anchored and pivoted at its top edge, the content grows downwards, so the first post stays
    // at the top as more are added.
    RectTransform* content = UIBuild::Rect("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(40.f);
    column->SetPadding({0, 0, 20, 200});
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpandHeight(false);
    // Heights come from each post's LayoutElement, while widths are left alone and stay at the 900
    // the template has.
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(false);
    // Keeps the content as tall as the column asks, which gives the scroller its range: three
    // posts need 3 x 900, two gaps of 40 and the padding of 20 and 200, 3000 in all.
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    controller->m_ContentTransform = content;
    // Its parent is the screen and not the content, which keeps the pattern out of the column.
    controller->m_ShotTemplate = ShotTemplate(screen, shapes);
    controller->m_BgColors = kPostColours;

    // Both notices come after the viewport in the screen, so they draw over the feed.
    RectTransform* loading = Place(screen, "Loading", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f});
    UIBuild::Label(loading, "Loading pictures...", 56, kPlum);
    loading->GetGameObject()->SetActive(false);
    controller->m_Loading = loading->GetGameObject();
    RectTransform* empty = Place(screen, "EmptyNotification", {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 400.f});
    UIBuild::Rounded(empty, kSoft, shapes.card);
    Caption(empty, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {780.f, 340.f},
            "No pictures yet.\nVIP customers and customers given an accessory are photographed here.", 48, kPlum);
    empty->GetGameObject()->SetActive(false);
    controller->m_EmptyNotification = empty->GetGameObject();
    controller->m_Close = MakeButton(top, "CloseButton", {1.f, 0.f}, {-100.f, 130.f}, {130.f, 130.f}, kAccent, "\u2715", 64,
                                     Color::white, shapes.pill);
    return gallery;
}
} // namespace DayLoopScreens

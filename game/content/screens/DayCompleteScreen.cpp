/*
 * Builds the day-complete pop-up from plain shapes and fills the fields of DayCompletedViewRefs,
 * which DayCompletedView reaches through m_Refs. BuildDayComplete lays the parts down from back to
 * front, since later siblings draw over earlier ones: blur, shade, then a container with the
 * ribbon, the tip jar with its cash tag, the buttons and last the confetti. TipJar and Spinner
 * only draw, and nothing here works out an amount or answers a press.
 */
#include "engine/object/GameObject.h"
#include "engine/platform/BlurBackdrop.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/core/ExtensionMethods.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/DayCompletedViewRefs.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kGlass(0.78f, 0.92f, 0.98f, 0.85f);
const Color kGlassEdge(0.55f, 0.75f, 0.86f, 1.f);
const Color kLid(0.62f, 0.4f, 0.26f, 1.f);
// CurrencyScreen.cpp writes out the same colour, so a change here alone would set the jar's coins
// apart from the counter's.
const Color kCoinEdge(0.85f, 0.58f, 0.12f, 1.f);

// A glass jar with a wooden lid, coins and notes inside and a paper label.
RectTransform* TipJar(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* jar = Place(parent, "Jar", {0.5f, 0.5f}, {0.f, 40.f}, {300.f, 360.f});
    UIBuild::Rounded(UIBuild::Stretch("Edge", jar), kGlassEdge, shapes.card);
    UIBuild::Rounded(UIBuild::Stretch("Glass", jar, 8.f), kGlass, shapes.card);
    // Coins piled in the lower half, notes between them.
    const Vector2 coins[] = {{-80.f, -120.f}, {-20.f, -130.f}, {45.f, -118.f}, {95.f, -128.f}, {-60.f, -70.f},
                             {5.f, -78.f},    {70.f, -66.f},   {-25.f, -25.f}, {40.f, -20.f}};
    RectTransform* note = Place(jar, "Note", {0.5f, 0.5f}, {-10.f, -50.f}, {170.f, 70.f});
    note->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 14.f));
    UIBuild::Rounded(note, kGreen, shapes.card);
    Caption(note, "Sign", {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 60.f}, "$", 44, Color(0.9f, 1.f, 0.9f, 1.f));
    int index = 0;
    // The points are coin centres measured from the jar's centre. A 70-unit coin reaches 35
    // further: the lowest, at -130, ends at -165, inside the glass that ends at -172, and the
    // highest, at -20, ends at 15, just where the label begins (60 - 45).
    for (const Vector2& at : coins)
    {
        RectTransform* coin = Place(jar, "Coin" + std::to_string(index++), {0.5f, 0.5f}, at, {70.f, 70.f});
        UIBuild::Rounded(coin, kCoinEdge, shapes.pill);
        UIBuild::Rounded(UIBuild::Stretch("Face", coin, 7.f), kGold, shapes.pill);
    }
    RectTransform* label = Place(jar, "Label", {0.5f, 0.5f}, {0.f, 60.f}, {220.f, 90.f});
    UIBuild::Rounded(label, kCream, shapes.card);
    Caption(label, "Tips", {0.5f, 0.5f}, {0.f, 0.f}, {210.f, 80.f}, "TIPS", 54, kPlum);
    RectTransform* lid = Place(jar, "Lid", {0.5f, 1.f}, {0.f, 10.f}, {240.f, 70.f});
    UIBuild::Rounded(lid, kLid, shapes.card);
    UIBuild::Rounded(Place(lid, "Shine", {0.5f, 0.5f}, {0.f, 12.f}, {200.f, 14.f}), Color(1.f, 1.f, 1.f, 0.3f), shapes.pill);
    PassPointers(jar);
    return jar;
}

// Eight dots round a ring, fading one after another: something is on its way.
RectTransform* Spinner(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* spinner = Place(parent, "LoadingSpinner", {0.5f, 0.f}, {0.f, 80.f}, {90.f, 90.f});
    for (int i = 0; i < 8; ++i)
    {
        // Sine goes to x and cosine to y, so the dots start at the top and run clockwise: dot 0
        // stands at (0, 36), dot 2 at (36, 0).
        const float angle = float(i) * 45.f * 3.14159265f / 180.f;
        RectTransform* dot = Place(spinner, "Dot" + std::to_string(i), {0.5f, 0.5f},
                                   {std::sin(angle) * 36.f, std::cos(angle) * 36.f}, {18.f, 18.f});
        // Opacity climbs evenly from 0.25 for dot 0 to 1 for dot 7; dividing by 7, not 8, is what
        // lets the last dot reach full.
        UIBuild::Rounded(dot, Color(1.f, 1.f, 1.f, 0.25f + 0.75f * float(i) / 7.f), shapes.pill);
    }
    PassPointers(spinner);
    return spinner;
}
} // namespace

namespace DayLoopScreens
{
DayCompletedView* BuildDayComplete(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* view = ScreenObject<DayCompletedView>(root, "DayCompletedView", &screen);
    auto* refs = view->GetGameObject()->AddComponent<DayCompletedViewRefs>();
    view->m_Refs = refs;

    refs->m_BlurScreen = BlurScreen(screen);
    refs->m_BlurScreen->GetGameObject()->SetActive(true); // shown with the screen
    RectTransform* shade = UIBuild::Stretch("Shade", screen);
    refs->m_BgImage = UIBuild::Fill(shade, kShade);
    // A raycast target over the full screen, so presses beside the buttons stop here instead of
    // reaching what lies behind.
    refs->m_BgImage->SetRaycastTarget(true);

    RectTransform* container = UIBuild::Stretch("Container", screen);
    view->m_UIContainer = container;

    // The top band: the day's ribbon.
    RectTransform* top = Place(container, "TopSection", {0.5f, 0.5f}, {0.f, 560.f}, {940.f, 200.f});
    refs->m_TopSection = top->GetGameObject();
    UIBuild::Rounded(Place(top, "RibbonShadow", {0.5f, 0.5f}, {0.f, -10.f}, {940.f, 180.f}), Color(0.5f, 0.14f, 0.3f, 1.f),
                     shapes.pill);
    UIBuild::Rounded(Place(top, "Ribbon", {0.5f, 0.5f}, {0.f, 0.f}, {920.f, 170.f}), kAccent, shapes.pill);
    refs->m_DayCompleteText = Caption(top, "DayCompleteText", {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 150.f},
                                      "DAY 1 COMPLETE!", 88, Color::white);
    PassPointers(top);

    // The middle band: the rays behind the jar, the jar and the cash offered.
    RectTransform* mid = Place(container, "MidSection", {0.5f, 0.5f}, {0.f, 60.f}, {900.f, 780.f});
    refs->m_MidSection = mid->GetGameObject();
    UIBuild::Rounded(mid, kCream, shapes.card);
    // The holder has the same offset as the jar's container, so the rays are centred on it, and it
    // is made first so that they stay behind the jar.
    refs->m_RaysObject = Rays(Place(mid, "RaysHolder", {0.5f, 0.5f}, {0.f, 90.f}, {10.f, 10.f}), "Rays", 760.f,
                              Color(kGold.r, kGold.g, kGold.b, 0.28f));
    Caption(mid, "Heading", {0.5f, 1.f}, {0.f, -60.f}, {820.f, 80.f}, "Today's tip jar", 50, kInk);
    RectTransform* jarHolder = Place(mid, "JarContainer", {0.5f, 0.5f}, {0.f, 90.f}, {300.f, 360.f});
    refs->m_JarContainer = jarHolder;
    TipJar(jarHolder, shapes);

    RectTransform* cash = Place(mid, "CashContainer", {0.5f, 0.f}, {0.f, 140.f}, {520.f, 150.f});
    refs->m_CashContainer = cash;
    // Larger than the 520 by 150 tag and made before it, the glow shows as a border of 40 units at
    // the sides and 20 above and below.
    RectTransform* glow = Place(cash, "CashEffect", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 190.f});
    UIBuild::Rounded(glow, Color(kGold.r, kGold.g, kGold.b, 0.55f), shapes.pill);
    refs->m_CashEffectObject = glow;
    UIBuild::Rounded(UIBuild::Stretch("Tag", cash), kGreen, shapes.pill);
    refs->m_CashText = Caption(cash, "CashText", {0.5f, 0.5f}, {0.f, 0.f}, {500.f, 140.f}, "$0", 100, Color::white);
    refs->m_CashMultiplierText = Caption(cash, "Multiplier", {1.f, 1.f}, {-10.f, 10.f}, {120.f, 70.f}, "", 46, kPlum);
    PassPointers(mid);

    // The bottom band: collect with a video, or give the jar up.
    RectTransform* bottom = Place(container, "BottomSection", {0.5f, 0.5f}, {0.f, -520.f}, {900.f, 360.f});
    refs->m_BottomSection = bottom->GetGameObject();
    Text* adLabel = nullptr;
    // The button's image takes white when a video is ready and grey when not, so its colour is
    // in its picture.
    const engine::Sprite& pill = *shapes.pill;
    // The rect, pivot and scale are carried over so that the tinted pill is laid out like the
    // plain one. A white button image then shows kAccent as it is, and a grey one darkens it.
    auto accentPill = std::make_shared<engine::Sprite>(ExtensionMethods::Multiply(pill.GetTexture(), kAccent),
                                                       pill.GetRect(), pill.NormalizedPivot(), pill.PixelsPerUnit());
    // The border is not among the arguments above; without it the pill's round ends would be
    // stretched along with the button.
    accentPill->SetBorder(pill.Border());
    refs->m_AdCollectButton = MakeButton(bottom, "AdCollectButton", {0.5f, 1.f}, {0.f, -90.f}, {640.f, 170.f},
                                         Color::white, "\u25B6  COLLECT", 70, Color::white, accentPill, &adLabel);
    // The fill has zero alpha: only the words are seen, while the pill still gives them a
    // pressable area.
    refs->m_NoThanksButton = MakeButton(bottom, "NoThanksButton", {0.5f, 0.f}, {0.f, 80.f}, {420.f, 110.f},
                                        Color(1.f, 1.f, 1.f, 0.f), "No, thanks", 52, kCream, shapes.pill);
    // Has the same anchor and offset as the "No, thanks" button, so the two would overlap if shown
    // together.
    refs->m_LoadingSpinner = Spinner(bottom, shapes);
    RectTransform* separator = Place(bottom, "Separator", {0.5f, 0.5f}, {0.f, -20.f}, {500.f, 4.f});
    UIBuild::Fill(separator, Color(1.f, 1.f, 1.f, 0.f))->SetRaycastTarget(false);
    refs->m_SeparatorBar = separator;

    refs->m_Confetti = UIConfetti(container, "Confetti", 90,
                                  {kAccent, kGold, kGreen, Color(0.35f, 0.6f, 0.95f, 1.f), Color::white});
    return view;
}
} // namespace DayLoopScreens

/*
 * Builds the level-end screen with its starting texts and returns its view, still hidden.
 * BuildLevelEnd lays the parts out in order: two backdrops, a container with the post, cash tags,
 * VIP bonus, tool bar, buttons and particles, and a flash last. Parts that are to change later are
 * stored in LevelEndRefs or in the tool bar's own view, and this code only prepares them. Pieces
 * that belong to one outcome, such as the VIP ones, start inactive.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BlurBackdrop.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/content/scenes/ToolIcons.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"
#include "game/dayloop/ui/LevelEndView.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kSmiley(1.f, 0.84f, 0.25f, 1.f);
const Color kMoney(0.35f, 0.72f, 0.4f, 1.f);
const Color kPhotoFrame(0.9f, 0.86f, 0.88f, 1.f);

// Returns the RawImage that is to carry the photograph. Centres at x -220 and 220 with a width of
// 420 give spans of -430 to -10 and 10 to 430, so the pair keeps a gap of 20 and fits the post's
// width of 920.
RawImage* Photo(RectTransform* post, const char* name, float x, const char* label)
{
    RectTransform* frame = Place(post, name, {0.5f, 0.5f}, {x, 60.f}, {420.f, 520.f});
    UIBuild::Fill(frame, kPhotoFrame);
    // White until the photograph arrives.
    auto* image = UIBuild::Stretch("Picture", frame, 10.f)->GetGameObject()->AddComponent<RawImage>();
    RectTransform* tag = Place(frame, "Label", {0.5f, 0.f}, {0.f, 44.f}, {220.f, 64.f});
    UIBuild::Rounded(tag, Color(kPlum.r, kPlum.g, kPlum.b, 0.75f), Shapes().pill);
    Caption(tag, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {210.f, 60.f}, label, 36, Color::white);
    PassPointers(frame);
    return image;
}

// A smiling face whose animator bounces it in state 3 of "AnimationType".
Animator* Smiley(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* smiley = Place(parent, "Smiley", {1.f, 1.f}, {-90.f, -80.f}, {120.f, 120.f});
    RectTransform* face = UIBuild::Stretch("Face", smiley);
    UIBuild::Rounded(face, kSmiley, shapes.pill);
    Caption(face, "Eyes", {0.5f, 0.5f}, {0.f, 4.f}, {120.f, 120.f}, "\U0001F60A", 86, Color::white);
    PassPointers(smiley);

    auto controller = std::make_shared<AnimatorController>("Smiley");
    controller->AddParameter("AnimationType", AnimatorControllerParameterType::Int);
    controller->AddState(0, "Idle", 1.f, true);
    auto bounce = std::make_shared<AnimationClip>("SmileyHappy");
    // Both curves end on the value they start with (scale 1, turn 0), so the looping clip does not
    // jump from 0.8 s back to its start. One scale curve drives x and y alike, which keeps the
    // face round.
    AnimationCurve scale, turn;
    for (const auto& [time, value] : {std::pair{0.f, 1.f}, {0.2f, 1.3f}, {0.4f, 0.95f}, {0.6f, 1.12f}, {0.8f, 1.f}})
        scale.AddKey(time, value);
    for (const auto& [time, value] : {std::pair{0.f, 0.f}, {0.2f, 12.f}, {0.4f, -12.f}, {0.6f, 6.f}, {0.8f, 0.f}})
        turn.AddKey(time, value);
    // The bindings name their target by path below the animator's object, so "Face" must match the
    // name of the child made above. The eyes are a child of the face and move with it.
    bounce->SetCurve("Face", AnimationBindingType::Transform, "localScale.x", scale);
    bounce->SetCurve("Face", AnimationBindingType::Transform, "localScale.y", scale);
    bounce->SetCurve("Face", AnimationBindingType::Transform, "localEulerAngles.z", turn);
    bounce->SetLength(0.8f);
    bounce->SetLooping(true);
    controller->AddState(0, "Happy", 0.8f, true, bounce);
    AnimatorStateTransition happy;
    happy.destination = "Happy";
    happy.conditions = {{AnimatorConditionMode::Equals, "AnimationType", 3.f}};
    happy.duration = 0.f;
    controller->AddTransition(0, "Idle", happy);
    auto* animator = smiley->GetGameObject()->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

// The bar towards the next tool: its outline, the coloured picture filling over it, its name
// and the percentage.
LevelEndToolProgressBarView* ToolBar(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* bar = Place(parent, "ToolProgress", {0.5f, 0.f}, {0.f, 590.f}, {860.f, 170.f});
    UIBuild::Rounded(bar, Color(kCream.r, kCream.g, kCream.b, 0.95f), shapes.card);
    auto* view = bar->GetGameObject()->AddComponent<LevelEndToolProgressBarView>();
    const ToolIcons::Set& icons = ToolIcons::Get();
    // The view gets both whole sets, the empty pictures as locked and the filled ones as unlocked,
    // since no particular tool is known while the screen is built.
    view->m_LockedToolIcons = icons.empty;
    view->m_UnlockedToolIcons = icons.filled;
    RectTransform* icon = Place(bar, "Icon", {0.f, 0.5f}, {110.f, 0.f}, {150.f, 150.f});
    view->m_EmptyImage = UIBuild::Fill(icon, Color::white);
    Image* filler = UIBuild::Fill(UIBuild::Stretch("Filler", icon), Color::white);
    // The filled type lets the coloured picture be uncovered by an amount instead of being
    // resized, so it stays lined up with the empty one under it.
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(Image::FillMethod::Vertical);
    view->m_FillerImage = filler;
    Caption(bar, "Next", {0.f, 1.f}, {430.f, -45.f}, {420.f, 60.f}, "NEXT TOOL", 38, kAccent);
    view->m_ToolNameText = Caption(bar, "ToolName", {0.f, 0.5f}, {430.f, -10.f}, {420.f, 80.f}, "", 54, kPlum);
    view->m_ProgressPercentage = Caption(bar, "Percentage", {1.f, 0.5f}, {-110.f, 0.f}, {200.f, 100.f}, "0%", 64, kGreen);
    PassPointers(bar);
    bar->GetGameObject()->SetActive(false);
    return view;
}

// Passes UIConfetti a single colour, so there is just one system and the overrides below reach all
// the money; with more colours they would change only the first one.
ParticleSystem* MoneyShower(RectTransform* parent)
{
    ParticleSystem* money = DayLoopScreens::UIConfetti(parent, "MoneyShower", 60, {kMoney});
    RectTransform* rect = static_cast<RectTransform*>(money->GetTransform());
    rect->SetAnchoredPosition(Vector2(0.f, 1100.f));
    money->Main().startSpeed = MinMaxFloat(50.f, 250.f);
    money->Main().startSize = MinMaxFloat(60.f, 90.f);
    money->Main().startLifetime = MinMaxFloat(2.6f, 3.4f);
    money->Main().gravityModifier = 60.f;
    money->Shape().radius = 520.f;
    // Replaces the single burst of 60 with two of 30. The second lies inside the 1 s duration that
    // UIConfetti set, and with lifetimes of up to 3.4 s the last pieces end 3.8 s after the start.
    money->Emission().bursts = {{0.f, 30}, {0.4f, 30}};
    money->GetGameObject()->SetActive(false);
    return money;
}
} // namespace

namespace DayLoopScreens
{
// The view and its refs sit on an object that stays active, while the "Screen" child that holds
// the visible parts starts hidden. Parts made later come later among their siblings, so the order
// of the blocks is part of the layout.
LevelEndView* BuildLevelEnd(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* levelEnd = ScreenObject<LevelEndView>(root, "LevelEndView", &screen);
    auto* refs = levelEnd->GetGameObject()->AddComponent<LevelEndRefs>();
    levelEnd->refs = refs;

    // Both backdrops, the plain shade and the blurred one, start inactive, so one has to be
    // switched on when the screen is shown.
    RectTransform* plain = UIBuild::Stretch("NonBlurScreen", screen);
    UIBuild::Fill(plain, kShade);
    plain->GetGameObject()->SetActive(false);
    refs->m_NonBlurScreen = plain->GetGameObject();
    refs->m_BlurScreen = BlurScreen(screen)->GetGameObject();

    RectTransform* container = UIBuild::Stretch("Container", screen);
    levelEnd->m_UIContainer = container;
    refs->m_DayText = Caption(container, "DayText", {0.5f, 1.f}, {0.f, -150.f}, {600.f, 100.f}, "DAY 1", 70, Color::white);

    // The VIP's magazine cover: a gold frame round the post with its masthead.
    RectTransform* cover = Place(container, "MagazineCover", {0.5f, 0.5f}, {0.f, 255.f}, {1010.f, 1230.f});
    // The cover comes before the post so that it lies behind it. It spans y -360 to 870 and the
    // post -270 to 710, which leaves 160 above for the masthead, 90 below for the issue line and
    // 45 at each side.
    UIBuild::Rounded(cover, kGold, shapes.card);
    UIBuild::Rounded(UIBuild::Stretch("Inner", cover, 18.f), Color(0.16f, 0.1f, 0.16f, 1.f), shapes.card);
    Caption(cover, "Masthead", {0.5f, 1.f}, {0.f, -70.f}, {940.f, 120.f}, "SALON STAR", 96, kGold);
    Caption(cover, "Issue", {0.5f, 0.f}, {0.f, 40.f}, {900.f, 50.f}, "VIP ISSUE  \u2605  COVER STORY", 34, kGold);
    PassPointers(cover);
    cover->GetGameObject()->SetActive(false);
    refs->magazineCoverContainer = cover->GetGameObject();

    // Measured from the bottom of its 980 height, the post stacks the comment at 50 to 170, the
    // likes row around 215 and the photos at 290 to 810; making one taller means moving its
    // neighbours.
    RectTransform* post = Place(container, "InstaPost", {0.5f, 0.5f}, {0.f, 220.f}, {920.f, 980.f});
    UIBuild::Rounded(post, kCream, shapes.card);
    refs->m_InstaPost = post->GetGameObject();
    RectTransform* avatar = Place(post, "Avatar", {0.f, 1.f}, {80.f, -75.f}, {96.f, 96.f});
    UIBuild::Rounded(avatar, kAccent, shapes.pill);
    UIBuild::Rounded(UIBuild::Stretch("Inner", avatar, 8.f), kSoft, shapes.pill);
    Caption(avatar, "Initial", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, "\u2665", 50, kAccent);
    refs->m_InstaName = Caption(post, "Name", {0.f, 1.f}, {360.f, -75.f}, {440.f, 70.f}, "", 48, kInk);
    refs->m_InstaName->SetAlignment(TextAnchor::MiddleLeft);
    refs->m_Smiley = Smiley(post, shapes);
    refs->initialImage = Photo(post, "Before", -220.f, "BEFORE");
    refs->finalImage = Photo(post, "After", 220.f, "AFTER");
    Caption(post, "Heart", {0.f, 0.f}, {70.f, 215.f}, {80.f, 80.f}, "\u2665", 64, kAccent);
    refs->m_TotalLikes = Caption(post, "Likes", {0.f, 0.f}, {260.f, 215.f}, {300.f, 60.f}, "0", 46, kInk);
    refs->m_TotalLikes->SetAlignment(TextAnchor::MiddleLeft);
    Caption(post, "LikesWord", {0.f, 0.f}, {520.f, 215.f}, {220.f, 60.f}, "likes", 40, kInk)->SetAlignment(TextAnchor::MiddleLeft);
    refs->m_InstaComment = Caption(post, "Comment", {0.5f, 0.f}, {0.f, 110.f}, {840.f, 120.f}, "", 40, kInk);
    refs->m_NormalCashText = Caption(post, "NormalCash", {1.f, 0.f}, {-110.f, 215.f}, {180.f, 60.f}, "", 40, kGreen);
    refs->m_NormalCashText->GetGameObject()->SetActive(false);
    PassPointers(post);

    // The normal and the VIP cash tag share one spot and size over the post's lower right, and
    // both start hidden. They are alternatives: with both on, one would cover the other.
    RectTransform* tag = Place(container, "CashTag", {0.5f, 0.5f}, {300.f, -210.f}, {280.f, 120.f});
    UIBuild::Rounded(tag, kGreen, shapes.pill);
    refs->m_EarneCashText = Caption(tag, "Cash", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 100.f}, "$0", 60, Color::white);
    tag->GetGameObject()->SetActive(false);
    refs->m_CashTag = tag->GetGameObject();
    RectTransform* vipTag = Place(container, "VIPCashTag", {0.5f, 0.5f}, {300.f, -210.f}, {280.f, 120.f});
    UIBuild::Rounded(vipTag, kGold, shapes.pill);
    refs->m_VIPEarnedCashText = Caption(vipTag, "Cash", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 100.f}, "$0", 60, kPlum);
    vipTag->GetGameObject()->SetActive(false);
    refs->m_VIPCashTag = vipTag->GetGameObject();

    // The VIP bonus: turning rays behind a banner, and the total earned.
    RectTransform* bonus = Place(container, "VIPBonus", {0.5f, 0.5f}, {-190.f, -210.f}, {460.f, 160.f});
    refs->rays = Rays(bonus, "Rays", 420.f, Color(kGold.r, kGold.g, kGold.b, 0.35f));
    RectTransform* banner = Place(bonus, "BonusBanner", {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 120.f});
    UIBuild::Rounded(banner, kAccent, shapes.pill);
    Caption(banner, "Title", {0.5f, 1.f}, {0.f, -28.f}, {400.f, 50.f}, "VIP BONUS", 36, kSoft);
    refs->m_VIPCustomerBonusCashText = Caption(banner, "Bonus", {0.5f, 0.f}, {0.f, 40.f}, {400.f, 70.f}, "$0", 56, Color::white);
    refs->bonusCashBanner = banner;
    refs->totalCashEarnedFromVIPCustomer = Caption(bonus, "Total", {0.5f, 0.f}, {0.f, -40.f}, {140.f, 40.f}, "0", 24, kGold);
    refs->diamondsEarnedFromVIPCustomer = Caption(bonus, "Diamonds", {0.5f, 0.f}, {0.f, -40.f}, {140.f, 40.f}, "0", 24,
                                                  Color(0.45f, 0.82f, 1.f, 1.f));
    // The diamond count shares the cash total's place, so only one of the two can be readable at a
    // time; cash starts as the visible one.
    refs->diamondsEarnedFromVIPCustomer->GetGameObject()->SetActive(false);
    PassPointers(bonus);
    bonus->GetGameObject()->SetActive(false);
    refs->vipBonusCashContainer = bonus->GetGameObject();

    refs->m_ToolProgressView = ToolBar(container, shapes);

    Text* doneLabel = nullptr;
    Button* done = MakeButton(container, "DoneButton", {0.5f, 0.f}, {0.f, 330.f}, {520.f, 170.f}, kAccent, "DONE", 72,
                              Color::white, shapes.pill, &doneLabel);
    refs->m_DoneButton = done;
    refs->m_buttonText = doneLabel;
    refs->m_contextualText = Caption(container, "Contextual", {0.5f, 0.f}, {0.f, 455.f}, {900.f, 80.f},
                                     "What a transformation!", 46, Color::white)
                                 ->GetGameObject();
    // Two buttons of the post's older layout: they only make coins fly, so they stay hidden.
    refs->m_CollectButton = MakeButton(container, "CollectButton", {0.5f, 0.f}, {-260.f, 330.f}, {300.f, 140.f}, kGreen,
                                       "COLLECT", 52, Color::white, shapes.pill);
    refs->m_AdsButton = MakeButton(container, "AdsButton", {0.5f, 0.f}, {260.f, 330.f}, {300.f, 140.f}, kGold,
                                   "\u25B6 x2", 52, kPlum, shapes.pill);
    // Shown together with the done button they would overlap it: it reaches from x -260 to 260 at
    // the same height, and these begin 110 from the middle.
    refs->m_CollectButton->GetGameObject()->SetActive(false);
    refs->m_AdsButton->GetGameObject()->SetActive(false);

    // The 100 pieces are split over five colours, 20 each. The first colour's object is the parent
    // of the others, so moving or hiding it below acts on all five.
    refs->m_ConffetiParticle = UIConfetti(container, "Confetti", 100,
                                          {kAccent, kGold, kGreen, Color(0.35f, 0.6f, 0.95f, 1.f), Color::white});
    static_cast<RectTransform*>(refs->m_ConffetiParticle->GetTransform())->SetAnchoredPosition(Vector2(0.f, 300.f));
    refs->m_ConffetiParticle->GetGameObject()->SetActive(false);
    refs->m_MoneyShowerParticle = MoneyShower(container);

    // A child of the screen and not of the container, made last so that it covers the whole of it.
    // It takes no touches, so the done button still works under a flash.
    RectTransform* flash = UIBuild::Stretch("Flash", screen);
    refs->m_Flash = UIBuild::Fill(flash, Color::white);
    refs->m_Flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    return levelEnd;
}
} // namespace DayLoopScreens

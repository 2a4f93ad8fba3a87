/*
 * Builds the whole word game interface in code, as one object tree with its managers, camera,
 * canvas, screens, popups and phone, and keeps it as a template to be copied. Small helpers make
 * rects, images, texts and buttons; larger builders assemble screens from them and store pointers
 * to the finished parts in the UI, coin and game controllers. Build runs these in a fixed order,
 * because later steps read what earlier ones stored and later siblings draw over earlier ones.
 * Template builds the tree once under an inactive holder and registers it, and Instantiate hands
 * out copies.
 */
#include "game/content/wordgame/LexicrestPrefab.h"

#include "engine/object/Instantiate.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/MeshBuilder.h"
#include "game/wordgame/lists/LevelPreviewText.h"
#include "game/wordgame/lists/ListItems.h"
#include "game/wordgame/phone/LivePictureUI.h"
#include "game/wordgame/phone/PhoneTransitionUI.h"
#include "game/wordgame/tutorial/TutorialCompletePopup.h"
#include "game/wordgame/tutorial/TutorialLetterWheel.h"
#include "game/wordgame/ui/UIAnimation.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/ParticleSystemRenderer.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Sprite.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/WordGameCatalogue.h"
#include "game/content/WordGameThemes.h"
#include "game/content/wordgame/WordGameButtonAction.h"
#include "game/content/wordgame/WordGameIcons.h"
#include "game/wordgame/board/ExtraWords.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/flight/FloatingLetterUI.h"
#include "game/wordgame/flight/FloatingWordUI.h"
#include "game/wordgame/popups/BrainParticleTrigger.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/popups/LevelCompletePopup.h"
#include "game/wordgame/save/LC_SaveManager.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/screens/Screen.h"
#include "game/wordgame/sound/LC_SoundManager.h"
#include "game/wordgame/ui/BackgroundUI.h"
#include "game/wordgame/ui/LC_CoinController.h"
#include "game/wordgame/ui/LC_HideGameButton.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/ui/UILine.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"
#include "game/wordgame/wheel/SelectedLetters.h"

namespace
{
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using Action = WordGameButtonAction::Action;

const Color kInk(0.24f, 0.2f, 0.3f);
const Color kPaper(0.99f, 0.98f, 0.96f);
const Color kGold(1.f, 0.8f, 0.25f);

// The font is loaded on the first call and kept in a function static, so later calls return the
// same shared object. If the file can't be loaded, the default font is stored instead and the load
// isn't tried again.
const std::shared_ptr<engine::Font>& BoldFont()
{
    static std::shared_ptr<engine::Font> font = [] {
        auto bold = engine::Font::LoadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        return bold ? bold : engine::Font::Default();
    }();
    return font;
}

// Both anchors sit on one point, so `size` is the real size and `position` runs from that point to
// the rect's centre. For example, the top bar is anchored at {0.5, 1} with y -95 and height 170,
// so it spans from 10 to 180 units below its parent's top edge.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 position = {0.f, 0.f},
                    Vector2 size = {100.f, 100.f}, Vector2 anchor = {0.5f, 0.5f})
{
    auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The anchors span the parent, so the size delta is a difference from the parent's size and not a
// size of its own. Zero fills the parent; a caller that then sets {-24, -24} gets a rect 24 units
// smaller in each direction, and it still follows the parent when that is resized.
RectTransform* Stretch(const std::string& name, engine::Transform* parent)
{
    auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

template <class T> T* Add(RectTransform* rect) { return rect->GetGameObject()->AddComponent<T>(); }

// Touches are off unless `raycast` is passed as true, so icons and decoration don't cover the
// button they lie on. A null sprite is accepted and gives a plain coloured rectangle, as the dim
// layers use.
Image* ImageOn(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, const Color& colour = Color::white,
               bool raycast = false)
{
    auto* image = Add<Image>(rect);
    image->SetSprite(std::move(sprite));
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    // A sprite with a border is stretched by its middle, so round corners keep their shape at any
    // size. Callers that need another type, such as the wheel disc or the progress fill, must set
    // it after this call, or it would be overwritten here.
    if (image->GetSprite() && image->GetSprite()->Border() != engine::Vector4(0.f))
        image->SetType(Image::Type::Sliced);
    return image;
}

// Both overflow modes are on, so text wider or taller than its rect is still drawn in full and
// never wrapped. The rect then only decides where the text is aligned. Passing false for `bold`
// leaves the font the component came with.
Text* TextOn(RectTransform* rect, const std::string& text, int size, const Color& colour, bool bold = true,
             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter)
{
    auto* label = Add<Text>(rect);
    if (bold)
        label->SetFont(BoldFont());
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// With Action::None only the plain button is added, for objects whose click is handled by another
// component on them, such as the home screen's close button. The button has no graphic of its own,
// so the caller has to provide an image with raycast on.
engine::Button* ButtonOn(RectTransform* rect, Action action)
{
    auto* button = Add<engine::Button>(rect);
    if (action != Action::None)
        rect->GetGameObject()->AddComponent<WordGameButtonAction>(action);
    return button;
}

struct Built
{
    RectTransform* root = nullptr;
    RectTransform* templates = nullptr;
};

// A round-cornered button with an icon, and a price tag under it when `price` is given.
RectTransform* HintButton(const std::string& name, RectTransform* parent, Vector2 position,
                          std::shared_ptr<engine::Sprite> icon, Action action, Text** price, Image** background,
                          Image** iconImage = nullptr)
{
    // The out parameters are optional, and one passed as null is skipped. A caller's variable that
    // isn't passed therefore keeps the value from an earlier call.
    RectTransform* rect = Rect(name, parent, position, {150.f, 150.f});
    Image* bg = ImageOn(rect, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true);
    ButtonOn(rect, action);
    Image* glyph = ImageOn(Rect("Icon", rect, {0.f, 8.f}, {100.f, 100.f}), std::move(icon));
    if (iconImage)
        *iconImage = glyph;
    if (background)
        *background = bg;
    if (price)
    {
        // The tag is centred 70 below the button's centre and is 50 high, so it spans -95 to -45
        // and hangs 20 units out of the button, whose lower edge is at -75. The amount starts
        // empty and is filled through the pointer handed back.
        RectTransform* tag = Rect("Price", rect, {0.f, -70.f}, {120.f, 50.f});
        ImageOn(tag, WordGameIcons::Panel(), Color(1.f, 1.f, 1.f, 0.95f));
        ImageOn(Rect("Coin", tag, {-32.f, 0.f}, {38.f, 38.f}), WordGameIcons::Coin());
        *price = TextOn(Rect("Amount", tag, {16.f, 0.f}, {70.f, 50.f}), "", 32, kInk);
    }
    return rect;
}

// The id is used both as the object's name and as the screen's id. The canvas group comes with
// every screen, so that a screen can be faded as a whole.
WrenfieldGames::Screen* MakeScreen(const std::string& id, RectTransform* parent)
{
    RectTransform* rect = Stretch(id, parent);
    Add<engine::CanvasGroup>(rect);
    auto* screen = Add<WrenfieldGames::Screen>(rect);
    screen->id = id;
    return screen;
}

// The cell of both boards: empty, letter and crossing squares, the letter and a coin.
Lexicrest::WordBoardCell* BuildCellTemplate(RectTransform* templates)
{
    // The children are stacked in the order they are made: the three backgrounds, then the letter,
    // then the coin on top. The backgrounds and the letter stretch with the root, so resizing the
    // root resizes them, though the font size doesn't follow by itself.
    RectTransform* root = Rect("WordBoardCell", templates, {0.f, 0.f}, {200.f, 200.f});
    auto* cell = Add<Lexicrest::WordBoardCell>(root);
    auto* button = ButtonOn(root, Action::None);
    // With no transition the button leaves its graphics alone, so the colours of the cell are set
    // only by the cell's own state.
    button->SetTransition(engine::Selectable::Transition::None);
    // This is the only graphic in the cell that takes touches, so the button on the root depends
    // on it. Turning its raycast off would leave the cell without a touch area.
    cell->emptyLetterBackground = ImageOn(Stretch("EmptyBackground", root), WordGameIcons::Panel(), Color(0.95f, 0.94f, 0.92f), true);
    cell->letterBackground = ImageOn(Stretch("LetterBackground", root), WordGameIcons::Panel(), Color::white);
    cell->crossLetterBackground = ImageOn(Stretch("CrossBackground", root), WordGameIcons::Panel(), Color::white);
    cell->letterText = TextOn(Stretch("Letter", root), "A", 128, Color::white);
    // Anchored to the top right corner with its centre 40 units in on both axes, so the coin stays
    // in that corner when the cell is given another size.
    RectTransform* coin = Rect("Coin", root, {-40.f, -40.f}, {76.f, 76.f}, {1.f, 1.f});
    ImageOn(coin, WordGameIcons::Coin());
    cell->coinObject = coin->GetGameObject();
    cell->normalTextColor = kInk;
    cell->foundTextColor = Color::white;
    return cell;
}

// The indicator is made before the text so that it lies behind it. At 130 against the root's 110
// it shows 10 units past the letter's rect on each side, and it starts inactive because a fresh
// letter isn't selected.
Lexicrest::LetterUI* BuildLetterTemplate(RectTransform* templates)
{
    RectTransform* root = Rect("Letter", templates, {0.f, 0.f}, {110.f, 110.f});
    auto* letter = Add<Lexicrest::LetterUI>(root);
    RectTransform* indicator = Rect("Indicator", root, {0.f, 0.f}, {130.f, 130.f});
    letter->selectedIndicator = ImageOn(indicator, WordGameIcons::Disc());
    indicator->GetGameObject()->SetActive(false);
    letter->letterText = TextOn(Stretch("Text", root), "A", 84, Color::black);
    return letter;
}

// A small copyable letter on a pale disc; FloatingWordUI receives it as its template. Nothing here
// takes touches, so letters in flight don't block what they pass over.
Lexicrest::FloatingLetterUI* BuildFloatingLetterTemplate(RectTransform* templates)
{
    RectTransform* root = Rect("FloatingLetter", templates, {0.f, 0.f}, {60.f, 60.f});
    auto* letter = Add<Lexicrest::FloatingLetterUI>(root);
    ImageOn(Stretch("Back", root), WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.9f));
    letter->text = TextOn(Stretch("Text", root), "A", 40, kInk);
    return letter;
}

// Carries the parts of the game screen that the game controller needs from BuildGameScreen back to
// Build. The pointers don't own anything: the components belong to their game objects.
struct GameScreenParts
{
    Lexicrest::WordBoardGrid* grid = nullptr;
    Lexicrest::WordBoardList* list = nullptr;
    Lexicrest::LetterWheel* wheel = nullptr;
    Lexicrest::SelectedLetters* selected = nullptr;
    Lexicrest::ExtraWords* extraWords = nullptr;
    Lexicrest::LivePictureUI* livePicture = nullptr;
};

// Declared ahead because BuildGameScreen calls these three while their bodies stand further down
// with the rest of the shell.
GameObject* BuildTutorialHand(RectTransform* wheelRect, Lexicrest::LetterWheel& wheel);
Lexicrest::LivePictureUI* BuildLivePicture(RectTransform* parent, Vector2 position, float size);
Lexicrest::BackgroundUI* ThemedBackground(const std::string& name, RectTransform* parent, Lexicrest::LC_UIController& ui,
                                          std::shared_ptr<engine::Sprite> tile, float size, float alpha);

// Holds the home button and the coin counter, and belongs to the game screen alone. Home sits at x
// -330 to leave room for the shared Back button: Back covers -515 to -405 and Home -385 to -275,
// so 20 units stay free between them.
void BuildTopBar(RectTransform* screen, Lexicrest::LC_UIController& ui, Lexicrest::LC_CoinController& coins)
{
    RectTransform* bar = Rect("TopBar", screen, {0.f, -95.f}, {1080.f, 170.f}, {0.5f, 1.f});
    RectTransform* home = Rect("Home", bar, {-330.f, 0.f}, {110.f, 110.f});
    // The mint theme gives the button its first look, and the image is also listed in the UI
    // controller so that it can be reached later. The result of Get("mint") is dereferenced at
    // once here and in the other builders, so a theme of that name has to exist.
    ui.buttonsBackgroundImages.emplace_back(ImageOn(home, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    ButtonOn(home, Action::ShowHomeScreen);
    ImageOn(Rect("Icon", home, {0.f, 4.f}, {72.f, 72.f}), WordGameIcons::Home());

    RectTransform* counter = Rect("Coins", bar, {355.f, 0.f}, {300.f, 96.f});
    coins.backgroundBar = ImageOn(counter, WordGameThemes::Get("mint")->scoreBackgroundSprite);
    ui.topBarCoin = counter->GetGameObject();
    RectTransform* icon = Rect("CoinIcon", counter, {-120.f, 0.f}, {96.f, 96.f});
    ImageOn(icon, WordGameIcons::Coin());
    // The flying coins are aimed at the icon inside the counter and not at the counter's centre,
    // which lies 120 units further right.
    coins.animateTo = icon;
    coins.coinsText = TextOn(Rect("Amount", counter, {30.f, 0.f}, {220.f, 90.f}), "500", 54, Color::white);
}

GameScreenParts BuildGameScreen(RectTransform* screen, RectTransform* templates, Lexicrest::LC_UIController& ui,
                                Lexicrest::LC_CoinController& coins)
{
    // Siblings are drawn in the order they are created, so the order of the blocks below matters:
    // the backdrop has to come first, and the hint buttons come after the overlay so that they
    // stay above it.
    GameScreenParts parts;
    // A themed backdrop with soft dots.
    ThemedBackground("Background", screen, ui, WordGameIcons::Disc(), 46.f, 0.35f);

    BuildTopBar(screen, ui, coins);

    Lexicrest::WordBoardCell* cell = BuildCellTemplate(templates);
    RectTransform* boardArea = Rect("Board", screen, {0.f, 435.f}, {1000.f, 670.f});
    // The grid and the list occupy exactly the same area and share one cell template and one
    // curve. A change to the cell or to this rect's numbers therefore has to suit both boards.
    parts.grid = Add<Lexicrest::WordBoardGrid>(boardArea);
    parts.grid->wordBoardCellTemplate = cell;
    parts.grid->animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    RectTransform* listArea = Rect("ListBoard", screen, {0.f, 435.f}, {1000.f, 670.f});
    parts.list = Add<Lexicrest::WordBoardList>(listArea);
    parts.list->wordBoardCellTemplate = cell;
    parts.list->animationCurve = parts.grid->animationCurve;

    // The box that shows the chain being spelled.
    RectTransform* box = Rect("SelectedLetters", screen, {0.f, 5.f}, {440.f, 100.f});
    parts.selected = Add<Lexicrest::SelectedLetters>(box);
    RectTransform* container = Stretch("Container", box);
    // The box never blocks touches, so it can't take a drag that passes over it.
    Add<engine::CanvasGroup>(container)->SetBlocksRaycasts(false);
    parts.selected->container = container->GetGameObject();
    parts.selected->backgroundImage = ImageOn(Stretch("Background", container), WordGameThemes::Get("mint")->wordBackgroundSprite);
    parts.selected->selectedLettersText = TextOn(Stretch("Text", container), "", 72, Color::white);
    // The container starts invisible but stays active, so showing it is a matter of alpha. This
    // line relies on the canvas group added to the container a few lines above and would
    // dereference null without it.
    container->GetGameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0.f);

    // The wheel: disc, line, letters; its size follows the letter count. It and the buttons round
    // it sit above the bottom 150 units, where the advert banner takes every touch.
    RectTransform* wheelRect = Rect("LetterWheel", screen, {0.f, -420.f}, {600.f, 600.f});
    parts.wheel = Add<Lexicrest::LetterWheel>(wheelRect);
    // The disc reaches past the ring the letters sit on.
    RectTransform* disc = Stretch("Disc", wheelRect);
    // The disc is stretched over the wheel plus 120, so it reaches 60 units past each side: 720
    // across for a wheel of 600. Being relative, it keeps that margin when the wheel's size
    // changes.
    disc->SetSizeDelta({120.f, 120.f});
    parts.wheel->backgroundCircleImage = ImageOn(disc, WordGameThemes::Get("mint")->letterWheelSprite, Color::white, true);
    // ImageOn may have switched the image to sliced because of a border; the disc has to scale as
    // a whole, so the type is set back after it.
    parts.wheel->backgroundCircleImage->SetType(Image::Type::Simple);
    RectTransform* lineRect = Rect("Line", wheelRect, {0.f, 0.f}, {600.f, 600.f});
    auto* line = Add<Lexicrest::UILine>(lineRect);
    line->thickness = 14.f;
    line->lineRoundness = 8;
    line->cubicSpline = false;
    // The line's rect covers the whole wheel. With raycast on it would lie over the disc and take
    // the touches meant for the wheel.
    line->SetRaycastTarget(false);
    parts.wheel->uiLine = line;
    parts.wheel->letterTemplate = BuildLetterTemplate(templates);
    parts.wheel->selectThreshold = 70.f;
    parts.wheel->normalTextColor = kInk;
    parts.wheel->selectedTextColor = Color::white;
    // One row for each letter count from 3 to 7. As the count rises, the second number falls from
    // 1.15 to 0.9 and the third grows from 520 to 640, so more letters become smaller on a wider
    // wheel. The row for 5 holds the neutral values, scale 1 and the 600 units the wheel is built
    // with.
    parts.wheel->scaleInfos = {{3, 1.15f, 520.f}, {4, 1.1f, 560.f}, {5, 1.0f, 600.f}, {6, 0.95f, 620.f}, {7, 0.9f, 640.f}};
    // Called after the disc and the line exist, so the tutorial lies above them as the wheel's
    // later child. It also keeps a pointer to the wheel component, which therefore has to be added
    // first.
    ui.letterWheelTutorial = BuildTutorialHand(wheelRect, *parts.wheel);
    // Her picture takes the coin counter's corner, which the tutorial hides.
    parts.livePicture = BuildLivePicture(screen, {400.f, 830.f}, 220.f);

    // The extra-words counter, left of the box.
    RectTransform* extra = Rect("ExtraWords", screen, {-420.f, -75.f}, {130.f, 130.f});
    parts.extraWords = Add<Lexicrest::ExtraWords>(extra);
    ImageOn(extra, WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.9f));
    ImageOn(Rect("Icon", extra, {0.f, 8.f}, {86.f, 86.f}), WordGameIcons::Book(), kInk);
    RectTransform* badge = Rect("Badge", extra, {44.f, -44.f}, {64.f, 64.f});
    ImageOn(badge, WordGameIcons::Disc(), Color(0.9f, 0.35f, 0.45f));
    parts.extraWords->extraWordsText = TextOn(Stretch("Count", badge), "0", 34, Color::white);

    // The chosen-cell overlay shows while the player picks a cell.
    RectTransform* overlay = Rect("HintSelectOverlay", screen, {0.f, -475.f}, {1080.f, 680.f});
    // The overlay spans y -815 to -135 and the boards 100 to 770, so it darkens the wheel area and
    // leaves the cells uncovered. Its raycast is off, so the hint buttons created after it can
    // still be pressed, including the one that toggles the cell picking.
    ImageOn(overlay, nullptr, Color(0.f, 0.f, 0.f, 0.35f));
    TextOn(Rect("Prompt", overlay, {0.f, 250.f}, {900.f, 80.f}), "TAP A CELL TO REVEAL IT", 44, Color::white);
    overlay->GetGameObject()->SetActive(false);
    ui.hintSelectOverlay = overlay->GetGameObject();

    // These three are reused as outputs for the hint buttons below. Each call overwrites the ones
    // it is given, so every value has to be stored in `ui` before the next call; moving the
    // assignments to the end would give all fields the last button's parts.
    Image* bg = nullptr;
    Text* price = nullptr;
    Image* icon = nullptr;
    HintButton("Shuffle", screen, {-430.f, -295.f}, WordGameIcons::Shuffle(), Action::Scramble, nullptr, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    // This is the one hint button whose icon is asked for as well, because `ui` keeps two colours
    // for it, a normal one and a gold one for while the player is picking a cell.
    HintButton("TargetHint", screen, {-430.f, -535.f}, WordGameIcons::Target(), Action::TogglePlayerSelectingHint,
               &price, &bg, &icon);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerTargetHintText = price;
    ui.hintSelectIcon = icon;
    ui.hintSelectIconNormalColor = Color::white;
    ui.hintSelectIconActiveColor = kGold;
    RectTransform* letterHint = HintButton("LetterHint", screen, {430.f, -295.f}, WordGameIcons::Bulb(), Action::ShowHint,
                                           &price, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerHintText = price;
    ui.normalHintButton = letterHint->GetGameObject();
    // Built at the same place as the letter hint and with the same bulb. It starts inactive so
    // that only one of the two is seen, and whoever shows one has to hide the other.
    RectTransform* freeHint = HintButton("FreeHint", screen, {430.f, -295.f}, WordGameIcons::Bulb(), Action::ShowFreeHint,
                                         nullptr, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    freeHint->GetGameObject()->SetActive(false);
    ui.freeHintButton = freeHint->GetGameObject();
    HintButton("MultiHint", screen, {430.f, -535.f}, WordGameIcons::Sparkles(), Action::ShowMultiHint, &price, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerMultiHintText = price;

    // The ad hint, above the letter hint: "FREE" with a video camera.
    RectTransform* ad = Rect("FreeAdsHint", screen, {430.f, -75.f}, {170.f, 120.f});
    // Uses the next-button sprite, so its image isn't added to buttonsBackgroundImages, whose
    // entries are all built with the ordinary button sprite.
    ImageOn(ad, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(ad, Action::ShowFreeAdHint);
    ImageOn(Rect("Video", ad, {0.f, 18.f}, {70.f, 70.f}), WordGameIcons::Video());
    ui.freeAdsCoins = TextOn(Rect("Label", ad, {0.f, -32.f}, {160.f, 50.f}), "FREE", 36, Color::white);
    // The button starts hidden and is kept in `ui` so that it can be switched on later. The label
    // is kept separately, so its text can change without touching the button.
    ad->GetGameObject()->SetActive(false);
    ui.freeAdsCoinsButton = ad->GetGameObject();
    return parts;
}

// Idle has no clip and is the default, so the box rests until another state is played. Both other
// states run once, and each has the same name as its clip. The empty path in SetCurve means the
// object that carries the animator, which is the gift box itself.
std::shared_ptr<engine::AnimatorController> GiftBoxController()
{
    auto controller = std::make_shared<engine::AnimatorController>("GiftBox");
    controller->AddState(0, "Idle", 1.f, true);
    // A short bump on both axes: up to 1.12 at 0.15 s, slightly under to 0.96 at 0.3 s, and back
    // to 1 at 0.45 s, which is also the state's length. Ending on 1 leaves the box at its normal
    // size, so the clip can be played again without a jump.
    auto filler = std::make_shared<engine::AnimationClip>("GiftPackFillerAnimation");
    for (const char* axis : {"localScale.x", "localScale.y"})
        filler->SetCurve("", engine::AnimationBindingType::Transform, axis,
                         engine::AnimationCurve({{0.f, 1.f}, {0.15f, 1.12f}, {0.3f, 0.96f}, {0.45f, 1.f}}));
    controller->AddState(0, "GiftPackFillerAnimation", 0.45f, false, filler);
    auto open = std::make_shared<engine::AnimationClip>("GiftPackOpenAnim");
    // The box rocks around z with shrinking swings of 8, -8, 6 and -4 degrees and comes back
    // upright at 0.5 s. Its scale ends at 1.1 and not at 1, so an opened box stays slightly larger
    // than a closed one.
    open->SetCurve("", engine::AnimationBindingType::Transform, "localEulerAngles.z",
                   engine::AnimationCurve({{0.f, 0.f}, {0.1f, 8.f}, {0.2f, -8.f}, {0.3f, 6.f}, {0.4f, -4.f}, {0.5f, 0.f}}));
    for (const char* axis : {"localScale.x", "localScale.y"})
        open->SetCurve("", engine::AnimationBindingType::Transform, axis,
                       engine::AnimationCurve({{0.f, 1.f}, {0.25f, 1.15f}, {0.5f, 1.1f}}));
    controller->AddState(0, "GiftPackOpenAnim", 0.5f, false, open);
    controller->SetDefaultState(0, "Idle");
    return controller;
}

WrenfieldGames::Popup* BuildLevelCompletePopup(RectTransform* parent)
{
    // The root fills the screen and carries the popup, while the visible card is the panel below
    // it. The id used in Build's popup list is the same text as this object's name.
    RectTransform* root = Stretch("level_complete", parent);
    Add<engine::CanvasGroup>(root);
    auto* popup = Add<Lexicrest::LevelCompletePopup>(root);
    popup->animType = WrenfieldGames::Popup::AnimType::Zoom;
    popup->animDuration = 0.3f;
    popup->canAndroidBackClosePopup = true;
    // The curve passes its target and returns: it reaches 1.08 at 0.7 and ends on 1, so the panel
    // grows 8 percent too large before it settles. The last key has to stay 1, or the panel would
    // remain at the wrong size.
    popup->animCurve = engine::AnimationCurve({{0.f, 0.f}, {0.7f, 1.08f}, {1.f, 1.f}});
    // This layer covers the screen and takes touches, so nothing behind the popup reacts while it
    // is open. It is made before the panel to stay behind it.
    ImageOn(Stretch("Dim", root), nullptr, Color(0.1f, 0.06f, 0.12f, 0.65f), true);
    RectTransform* panel = Rect("Panel", root, {0.f, 20.f}, {920.f, 1320.f});
    // The zoom is given the panel and not the root, so the dim layer, which is the panel's
    // sibling, isn't scaled with it.
    popup->animContainer = panel;
    ImageOn(panel, WordGameIcons::Panel(), kPaper, true);
    RectTransform* ribbon = Rect("Ribbon", panel, {0.f, 640.f}, {760.f, 150.f});
    ImageOn(ribbon, WordGameIcons::Panel(), Color(0.95f, 0.45f, 0.55f));
    TextOn(Stretch("Title", ribbon), "WELL DONE!", 72, Color::white);
    popup->packNameText = TextOn(Rect("Pack", panel, {0.f, 500.f}, {800.f, 60.f}), "", 44, Color(0.55f, 0.5f, 0.6f));
    popup->levelText = TextOn(Rect("Level", panel, {0.f, 420.f}, {860.f, 80.f}), "", 60, kInk);
    RectTransform* category = Rect("Category", panel, {0.f, 80.f}, {800.f, 60.f});
    popup->categoryText = TextOn(category, "", 40, kInk);

    // Points with the brain, which glitches as the sparks hit it.
    RectTransform* points = Rect("Points", panel, {0.f, 250.f}, {600.f, 180.f});
    popup->gamePointObject = points->GetGameObject();
    RectTransform* brain = Rect("Brain", points, {-150.f, 0.f}, {170.f, 170.f});
    Image* brainImage = ImageOn(brain, WordGameIcons::Brain());
    // The material is created for this image alone, so changing its glitch values doesn't affect
    // other images.
    auto glitch = std::make_shared<engine::Material>(engine::Shader::Find("UI/Glitch"));
    glitch->SetFloat("_AmountX", 2.f);
    glitch->SetFloat("_AmountY", 2.f);
    glitch->SetFloat("_Speed", 2.f);
    brainImage->SetMaterial(glitch);
    // The collider only marks the area in which sparks count as having hit the brain. It matches
    // the image's 170 by 170 and is 400 deep, because the spark cone also spreads towards and away
    // from the camera.
    auto* target = brain->GetGameObject()->AddComponent<engine::BoxCollider>();
    target->SetIsTrigger(true);
    target->SetSize({170.f, 170.f, 400.f});
    popup->gamePointsText = TextOn(Rect("Amount", points, {80.f, 0.f}, {300.f, 140.f}), "0", 96, kInk);
    RectTransform* sparks = Rect("Sparks", points, {-150.f, -260.f}, {10.f, 10.f});
    // The word game's camera draws only the UI layer. Particles left on another layer would be
    // simulated but not seen.
    sparks->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* system = sparks->GetGameObject()->AddComponent<engine::ParticleSystem>();
    // Lifetime and speed have to fit the distance. The sparks start 260 units below the brain's
    // centre, so the collider's lower edge is 175 away; the slowest spark at 700 units per second
    // gets there in 0.25 s, before the shortest lifetime of 0.35 s ends.
    system->Main().startLifetime = engine::MinMaxFloat(0.35f, 0.5f);
    system->Main().startSpeed = engine::MinMaxFloat(700.f, 900.f);
    system->Main().startSize = engine::MinMaxFloat(18.f, 30.f);
    system->Main().startColor = Color(1.f, 0.9f, 0.5f);
    system->Main().duration = 2.f;
    system->Emission().rateOverTime = 14.f;
    // The narrow cone keeps the sparks on target: from a radius of 20 at 12 degrees it widens by
    // about 55 over the 260 units to the brain's centre, giving about 75, which is still inside
    // the collider's half width of 85.
    system->Shape().angle = 12.f;
    system->Shape().radius = 20.f;
    // The system reports hits only when the trigger module is on and the collider is in its list;
    // both are needed for BrainParticleTrigger to have anything to react to.
    system->Trigger().enabled = true;
    system->Trigger().AddCollider(target);
    // The cone shoots along the object's forward: turn it to shoot up at the brain.
    sparks->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(-90.f, 0.f, 0.f))));
    auto* sparkRenderer = sparks->GetGameObject()->AddComponent<engine::ParticleSystemRenderer>();
    auto sparkMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Particles/Standard"));
    sparkMaterial->SetMainTexture(WordGameIcons::Spark()->GetTexture());
    sparkRenderer->SetSharedMaterial(sparkMaterial);
    // Sits on the same object as the particle system whose hits it handles, while the image and
    // object it affects are those of the brain, a sibling.
    auto* trigger = sparks->GetGameObject()->AddComponent<Lexicrest::BrainParticleTrigger>();
    trigger->gamePointObject = brain->GetGameObject();
    trigger->brainImage = brainImage;
    trigger->animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);

    // The category bar with the gift box at its end.
    RectTransform* progress = Rect("CategoryProgress", panel, {-40.f, -20.f}, {640.f, 70.f});
    popup->categoryProgressSliderObject = progress->GetGameObject();
    popup->categoryProgressBar = ImageOn(progress, WordGameIcons::Panel(), Color(0.88f, 0.86f, 0.9f));
    RectTransform* fillRect = Stretch("Fill", progress);
    // The fill is 16 units smaller than the bar in both directions, 624 by 54 inside 640 by 70, so
    // a rim of the bar stays visible around it.
    fillRect->SetSizeDelta({-16.f, -16.f});
    Image* fill = ImageOn(fillRect, WordGameIcons::Panel(), Color(0.9f, 0.4f, 0.6f));
    // ImageOn may have chosen the sliced type, under which the fill amount has no effect. Setting
    // it to filled here makes the amount crop the image horizontally, so 0.095 shows about 59 of
    // the 624 units.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.095f);
    popup->categoryProgressSlider = fill;
    // The bar's right end is at x 320, and the box spans 265 to 435, so it overlaps the end of the
    // bar. It is a child of the bar and disappears with it.
    RectTransform* gift = Rect("GiftBox", progress, {350.f, 20.f}, {170.f, 170.f});
    ImageOn(gift, WordGameIcons::GiftBox());
    auto* animator = gift->GetGameObject()->AddComponent<engine::Animator>();
    animator->SetController(GiftBoxController());
    popup->giftBoxAnimator = animator;
    // The lid hangs from a small pivot object, so the pivot can be moved or turned without
    // changing the lid's own values. With the pivot at 70 and the lid at -23, the lid's centre
    // lands 47 units above the box's centre.
    RectTransform* lidPivot = Rect("LidPivot", gift, {0.f, 70.f}, {10.f, 10.f});
    RectTransform* lid = Rect("Lid", lidPivot, {0.f, -23.f}, {190.f, 190.f});
    ImageOn(lid, WordGameIcons::GiftLid());
    popup->giftBoxlidObject = lid->GetGameObject();
    RectTransform* prize = Rect("Prize", gift, {0.f, -10.f}, {80.f, 80.f});
    ImageOn(prize, WordGameIcons::Coin());
    popup->categoryCoinPrizeIcon = prize;

    RectTransform* extra = Rect("ExtraWords", panel, {40.f, -170.f}, {600.f, 70.f});
    popup->extraWordsText = TextOn(extra, "", 44, kInk);
    // The marker sits with its text, so it shows only when extra words pay.
    RectTransform* marker = Rect("Marker", extra, {-340.f, 0.f}, {70.f, 70.f});

    ImageOn(marker, WordGameIcons::Coin());
    popup->extraWordsCoinMarker = marker;

    RectTransform* next = Rect("Next", panel, {190.f, -470.f}, {380.f, 150.f});
    popup->nextButtonImage = ImageOn(next, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(next, Action::PlayNext);
    popup->nextLevelButtonText = TextOn(Stretch("Label", next), "Lvl 2", 60, Color::white);
    RectTransform* back = Rect("Back", panel, {-210.f, -470.f}, {300.f, 150.f});
    popup->backButtonImage = ImageOn(back, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true);
    ButtonOn(back, Action::Back);
    ImageOn(Rect("Icon", back, {0.f, 0.f}, {90.f, 90.f}), WordGameIcons::Home());
    // Switched off only once all children and references are in place. The popups wait inactive in
    // the tree and are reached through the popup manager's list.
    root->GetGameObject()->SetActive(false);
    return popup;
}

// Needs no class of its own: the base popup fades it in and out, and the OK button closes it
// through the ClosePopup action. The dim layer takes touches, so the screen behind can't be used
// until then.
WrenfieldGames::Popup* BuildNotEnoughCoinsPopup(RectTransform* parent)
{
    RectTransform* root = Stretch("not_enough_coins", parent);
    Add<engine::CanvasGroup>(root);
    auto* popup = Add<WrenfieldGames::Popup>(root);
    popup->animType = WrenfieldGames::Popup::AnimType::Fade;
    popup->animDuration = 0.2f;
    ImageOn(Stretch("Dim", root), nullptr, Color(0.1f, 0.06f, 0.12f, 0.6f), true);
    RectTransform* panel = Rect("Panel", root, {0.f, 0.f}, {820.f, 520.f});
    ImageOn(panel, WordGameIcons::Panel(), kPaper, true);
    ImageOn(Rect("Coin", panel, {0.f, 150.f}, {130.f, 130.f}), WordGameIcons::Coin());
    TextOn(Rect("Message", panel, {0.f, 10.f}, {780.f, 90.f}), "NOT ENOUGH COINS!", 58, kInk);
    RectTransform* ok = Rect("OK", panel, {0.f, -150.f}, {300.f, 130.f});
    ImageOn(ok, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(ok, Action::ClosePopup);
    TextOn(Stretch("Label", ok), "OK", 60, Color::white);
    root->GetGameObject()->SetActive(false);
    return popup;
}
// ---------------------------------------------------------------------------------------------
// The shell: the shared backdrop and top bar, home, the pack and level lists, the phone, the
// tutorial's hand and popup, and the customer's live picture.

// A themed backdrop with tiles drifting across it.
Lexicrest::BackgroundUI* ThemedBackground(const std::string& name, RectTransform* parent, Lexicrest::LC_UIController& ui,
                                          std::shared_ptr<engine::Sprite> tile, float size, float alpha)
{
    RectTransform* backdrop = Stretch(name, parent);
    auto* background = Add<Lexicrest::BackgroundUI>(backdrop);
    background->backgroundImage = ImageOn(backdrop, nullptr, Color(0.95f, 0.9f, 0.92f));
    RectTransform* pattern = Stretch("Pattern", backdrop);
    background->patternContainer = pattern;
    // Lays 24 tiles in a brick pattern. Even rows have x at -405, -135, 135 and 405, and odd rows
    // are shifted by 135; row 1, column 3 lands on 540, the right edge of the 1080-wide layout.
    // Rows run from y -800 to 800 in steps of 320. `tile` is copied for each image, since moving
    // it would leave the remaining tiles without a sprite.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            ImageOn(Rect("Tile", pattern, {-405.f + 270.f * float(col) + (row % 2) * 135.f, -800.f + 320.f * float(row)},
                         {size, size}),
                    tile, Color(1.f, 1.f, 1.f, alpha));
    // Each backdrop is added to the controller's list, so both the shared one and the game
    // screen's own can be reached together.
    ui.backgroundImages.emplace_back(background);
    return background;
}

// Back, the pack and category texts of the level list and the game's level text, over every
// screen; each text fades in with its screen.
void BuildSharedTopBar(RectTransform* main, Lexicrest::LC_UIController& ui)
{
    // Has the same place and size as the game screen's own top bar, so the two must not use the
    // same spots: Back stays left of the game's home button and the texts leave the coin counter
    // to that bar.
    RectTransform* bar = Rect("SharedTopBar", main, {0.f, -95.f}, {1080.f, 170.f}, {0.5f, 1.f});
    RectTransform* back = Rect("Back", bar, {-460.f, 0.f}, {110.f, 110.f});
    ui.buttonsBackgroundImages.emplace_back(ImageOn(back, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    ButtonOn(back, Action::ScreenBack);
    ImageOn(Rect("Icon", back, {0.f, 0.f}, {72.f, 72.f}), WordGameIcons::BackArrow());
    Add<engine::CanvasGroup>(back);
    ui.topBarBackButton = back->GetGameObject();
    // Each row gives a name, a position, a font size and the address of the field in `ui` that
    // receives the text. All rows must deduce the same tuple type, so the coordinates are written
    // as floats even when they are zero and the three fields have to be of one type.
    for (auto [name, x, y, size, target] :
         {std::tuple{"Pack", 40.f, 22.f, 58, &ui.topBarPackText}, std::tuple{"Category", 40.f, -38.f, 40, &ui.topBarCategoryText},
          std::tuple{"Level", -20.f, 0.f, 60, &ui.topBarLevelText}})
    {
        RectTransform* rect = Rect(name, bar, {x, y}, {760.f, 64.f});
        *target = TextOn(rect, "", size, kInk);
        // Each text has its own canvas group and starts transparent, so the texts can be faded one
        // by one although Pack, Category and Level overlap in the same bar.
        Add<engine::CanvasGroup>(rect)->SetAlpha(0.f);
    }
}

void BuildHomeScreen(RectTransform* screen, Lexicrest::LC_UIController& ui)
{
    RectTransform* close = Rect("Close", screen, {-95.f, -95.f}, {110.f, 110.f}, {1.f, 1.f});
    ui.buttonsBackgroundImages.emplace_back(ImageOn(close, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    // No action is attached because LC_HideGameButton, added next to the button, deals with the
    // click.
    ButtonOn(close, Action::None);
    Add<Lexicrest::LC_HideGameButton>(close);
    ImageOn(Rect("Icon", close, {0.f, 0.f}, {70.f, 70.f}), WordGameIcons::Close());

    RectTransform* title = Rect("Title", screen, {0.f, 520.f}, {900.f, 360.f});
    ImageOn(Rect("Badge", title, {0.f, 60.f}, {300.f, 300.f}), WordGameIcons::ScreenTitle());
    TextOn(Rect("Name", title, {0.f, -140.f}, {900.f, 140.f}), "LEXICREST", 120, kInk);

    RectTransform* points = Rect("Points", screen, {0.f, 130.f}, {420.f, 120.f});
    ImageOn(points, WordGameIcons::Panel(), Color(1.f, 1.f, 1.f, 0.9f));
    ImageOn(Rect("Brain", points, {-130.f, 0.f}, {100.f, 100.f}), WordGameIcons::Brain());
    ui.gamePointsText = TextOn(Rect("Amount", points, {50.f, 0.f}, {260.f, 100.f}), "0", 64, kInk);

    RectTransform* play = Rect("PlayButton", screen, {0.f, -200.f}, {700.f, 190.f});
    // The play button uses the next-button sprite, so its image is held in its own field and not
    // in buttonsBackgroundImages with the close and levels buttons.
    ui.mainScreenPlayButton = ImageOn(play, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(play, Action::PlayFromHome);
    ui.playButton = play->GetGameObject();
    ui.playButtonText = TextOn(Stretch("Label", play), "PLAY LEVEL 1", 72, Color::white);

    RectTransform* levels = Rect("LevelsButton", screen, {0.f, -440.f}, {520.f, 150.f});
    ui.buttonsBackgroundImages.emplace_back(ImageOn(levels, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    ButtonOn(levels, Action::ShowPacks);
    TextOn(Stretch("Label", levels), "LEVELS", 64, Color::white);
}

// A clipped vertical scroll view; returns its content, which grows with its children.
RectTransform* ScrollList(RectTransform* screen, Vector2 position, Vector2 size, float spacing)
{
    RectTransform* view = Rect("Scroll", screen, position, size);
    // Cuts off rows that reach outside the view; without it the list would be drawn over the top
    // bar while scrolling.
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    ImageOn(view, nullptr, Color(1.f, 1.f, 1.f, 0.f), true); // takes the drags between the rows
    auto* content = RectTransform::From(GameObject::Create<RectTransform>("Content", view->GetTransform())->GetTransform());
    // The content is as wide as the view and hangs from its top edge by a pivot at the top. When
    // the list gets longer it grows downwards, so the first row stays in place.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetAnchoredPosition({0.f, 0.f});
    content->SetSizeDelta({0.f, 0.f});
    auto* layout = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    // The group sets the width and height of every row, so the size a row was built with is not
    // used. With forced expansion off, rows keep their preferred height and aren't stretched to
    // fill spare room.
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Takes the content's height from what its rows ask for. It starts at zero, and without the
    // fitter it would stay there and the scroll view would have nothing to scroll.
    auto* fitter = content->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Clamped stops the list exactly at its ends, with no spring past the first or last row.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return content;
}

// Needed for rows inside the vertical groups: those groups control the height and ask for a
// preferred one, so the height given to Rect would be lost without this element.
void PreferredHeight(RectTransform* rect, float height)
{
    rect->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

Lexicrest::CategoryItemUI* BuildCategoryItemTemplate(RectTransform* templates)
{
    RectTransform* rect = Rect("CategoryItem", templates, {0.f, 0.f}, {900.f, 150.f});
    PreferredHeight(rect, 150.f);
    ImageOn(rect, WordGameIcons::Panel(), Color(1.f, 1.f, 1.f, 0.95f), true);
    Add<engine::Button>(rect);
    auto* item = Add<Lexicrest::CategoryItemUI>(rect);
    // Name and level count are left aligned in a rect from x -400 to 240, which ends 80 units
    // before the status icon, whose left edge is at 320.
    item->categoryNameText = TextOn(Rect("Name", rect, {-80.f, 26.f}, {640.f, 64.f}), "", 50, kInk, true,
                                    engine::TextAnchor::MiddleLeft);
    item->numberOfLevelsText = TextOn(Rect("Levels", rect, {-80.f, -34.f}, {640.f, 50.f}), "", 36,
                                      Color(0.45f, 0.42f, 0.5f), false, engine::TextAnchor::MiddleLeft);
    // The play, locked and completed icons share this one spot and are all active in the template.
    // CategoryItemUI holds all three, so that a filled row can show only the one that applies.
    const Vector2 mark(370.f, 0.f), markSize(100.f, 100.f);
    RectTransform* play = Rect("Play", rect, mark, markSize);
    ImageOn(play, WordGameIcons::Play());
    item->playIcon = play->GetGameObject();
    RectTransform* locked = Rect("Locked", rect, mark, markSize);
    ImageOn(locked, WordGameIcons::Disc(), Color(0.62f, 0.6f, 0.66f));
    ImageOn(Rect("Icon", locked, {0.f, 0.f}, {70.f, 70.f}), WordGameIcons::Lock());
    item->lockedIcon = locked->GetGameObject();
    RectTransform* done = Rect("Completed", rect, mark, markSize);
    ImageOn(done, WordGameIcons::Check());
    item->completedIcon = done->GetGameObject();
    return item;
}

Lexicrest::PackItemUI* BuildPackItemTemplate(RectTransform* templates)
{
    RectTransform* rect = Rect("PackItem", templates, {0.f, 0.f}, {940.f, 200.f});
    // A pack is a column inside the list's column: its header, then an inner column of categories.
    // Heights add up from the inside, so a pack with three categories asks for 110 + 14 + 3 * 150
    // + 2 * 12 = 598 units, and the scroll content grows by that.
    auto* layout = Add<engine::VerticalLayoutGroup>(rect);
    layout->SetSpacing(14.f);
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    auto* item = Add<Lexicrest::PackItemUI>(rect);
    RectTransform* header = Rect("Header", rect, {0.f, 0.f}, {940.f, 110.f});
    PreferredHeight(header, 110.f);
    ImageOn(header, WordGameThemes::Get("mint")->nextButtonBgSprite);
    item->displayNameText = TextOn(Stretch("Name", header), "", 60, Color::white);
    // Built with zero height and no children; the category rows are placed in it later through
    // categoryListContainer, and the layout group then gives it its height.
    RectTransform* categories = Rect("Categories", rect, {0.f, 0.f}, {940.f, 0.f});
    auto* list = Add<engine::VerticalLayoutGroup>(categories);
    list->SetSpacing(12.f);
    list->SetChildControlHeight(true);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandHeight(false);
    list->SetPadding(engine::RectOffset{20, 20, 0, 0});
    item->categoryListContainer = categories;
    return item;
}

Lexicrest::LevelItemUI* BuildLevelItemTemplate(RectTransform* templates)
{
    RectTransform* rect = Rect("LevelItem", templates, {0.f, 0.f}, {280.f, 300.f});
    Image* tile = ImageOn(rect, WordGameIcons::Panel(), Color::white, true);
    Add<engine::Button>(rect);
    auto* item = Add<Lexicrest::LevelItemUI>(rect);
    // Only the tile is listed as a coloured graphic, so the disc, the letters and the lock keep
    // the colours set here.
    item->coloredGraphics.emplace_back(tile);
    item->displayNameText = TextOn(Rect("Name", rect, {0.f, 108.f}, {260.f, 60.f}), "", 40, kInk);
    RectTransform* disc = Rect("Disc", rect, {0.f, -30.f}, {200.f, 200.f});
    ImageOn(disc, WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.85f));
    RectTransform* preview = Rect("Preview", rect, {0.f, -30.f}, {200.f, 200.f});
    // Set up by hand because TextOn would add a plain Text, while this is a text component that
    // takes a radius for its letters. The settings are otherwise those TextOn applies.
    auto* letters = Add<Lexicrest::LevelPreviewText>(preview);
    letters->SetFont(BoldFont());
    letters->SetFontSize(34);
    letters->SetColor(kInk);
    letters->SetAlignment(engine::TextAnchor::MiddleCenter);
    letters->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    letters->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    letters->SetRaycastTarget(false);
    letters->SetRadius(60.f);
    item->levelPreview = letters;
    // One row for each letter count from 3 to 7: the second number grows from 48 to 70 while the
    // third shrinks from 40 to 30, so more letters are set smaller on a wider ring. The last
    // number is -30 in each row, the same height as the disc, so the letters stay centred on it.
    item->letterPreviewSettings = {{3, 48.f, 40, -30.f}, {4, 56.f, 38, -30.f}, {5, 62.f, 36, -30.f},
                                   {6, 66.f, 34, -30.f}, {7, 70.f, 30, -30.f}};
    RectTransform* locked = Rect("Locked", rect, {0.f, -30.f}, {140.f, 140.f});
    ImageOn(locked, WordGameIcons::Lock(), Color(0.55f, 0.52f, 0.6f));
    item->lockedIndicator = locked->GetGameObject();
    // The next level to play pulses: both axes swing up and back, after a short rest.
    item->currentLevelAnimationId = "current_level";
    // Two components with the same id and identical timing, one for each axis, so that playing the
    // id scales the tile evenly. At 1.08 a tile of 280 by 300 grows by about 11 and 12 units on
    // each side, which stays inside the 36-unit gap to its neighbours.
    for (auto type : {Lexicrest::UIAnimation::Type::ScaleX, Lexicrest::UIAnimation::Type::ScaleY})
    {
        auto* pulse = Add<Lexicrest::UIAnimation>(rect);
        pulse->id = item->currentLevelAnimationId;
        pulse->type = type;
        pulse->loopType = Lexicrest::UIAnimation::LoopType::Reverse;
        pulse->style = Lexicrest::UIAnimation::Style::EaseOut;
        pulse->duration = 0.5f;
        pulse->startDelay = 0.3f;
        pulse->fromValue = 1.f;
        pulse->toValue = 1.08f;
    }
    return item;
}

// The two row templates go under the inactive templates object and only the empty scroll content
// goes on the screen, with 40 units between packs.
void BuildPackScreen(RectTransform* screen, RectTransform* templates, Lexicrest::LC_UIController& ui)
{
    ui.packItemUI = BuildPackItemTemplate(templates);
    ui.categoryItemUI = BuildCategoryItemTemplate(templates);
    ui.packListContainer = ScrollList(screen, {0.f, -90.f}, {960.f, 1560.f}, 40.f);
}

void BuildLevelScreen(RectTransform* screen, RectTransform* templates, Lexicrest::LC_UIController& ui)
{
    ui.levelItemUI = BuildLevelItemTemplate(templates);
    RectTransform* content = ScrollList(screen, {0.f, -90.f}, {960.f, 1560.f}, 0.f);
    // The grid lays out the items itself; the list's column only sizes it.
    content->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
    // Three columns of 280 with two gaps of 36 take 912 of the 960 units, and the upper-centre
    // alignment splits the rest evenly. The fitter from ScrollList reads the grid's height: seven
    // levels make three rows, 3 * 300 + 2 * 36 + 60 of padding = 1032 units.
    auto* grid = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({280.f, 300.f});
    grid->SetSpacing({36.f, 36.f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    grid->SetPadding(engine::RectOffset{0, 0, 30, 30});
    ui.levelListContainer = content;
}

// A rounded slab in canvas units, its front facing the word game's camera: the body in
// sub-mesh 0, the screen (uv over its whole face) in sub-mesh 1.
std::shared_ptr<engine::Mesh> PhoneMesh(Vector2 half, float radius, float depth, Vector2 screenHalf)
{
    // The outline is built once and used for the front face, the back face and the side wall.
    // `radius` must not exceed either half size, or the corner centres would cross over and the
    // outline would fold into itself.
    MeshBuilder builder;
    std::vector<Vector2> outline;
    constexpr int kCorner = 8;
    const Vector2 corners[] = {{half.x - radius, half.y - radius}, {-half.x + radius, half.y - radius},
                               {-half.x + radius, -half.y + radius}, {half.x - radius, -half.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kCorner; ++i)
        {
            // Each corner sweeps a quarter turn in 8 steps, starting where the previous one ended.
            // For corner 1 at step 4 the angle is (1 + 0.5) * 90 = 135 degrees, pointing up and
            // left. Four corners of 9 points give 36 points anticlockwise, and the straight sides
            // are simply the gaps between corners.
            const float angle = (float(c) + float(i) / kCorner) * 1.5707963f;
            outline.push_back(corners[c] + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
    // The camera looks along +z from a negative z, so the front of the phone is its -z side.
    const engine::Vector3 front(0.f, 0.f, -1.f), back(0.f, 0.f, 1.f);
    // Both faces are fans around a centre vertex, which works because the rounded rectangle is
    // convex.
    const int frontCentre = builder.AddVertex({0.f, 0.f, -depth / 2.f});
    const int backCentre = builder.AddVertex({0.f, 0.f, depth / 2.f});
    const int n = int(outline.size());
    std::vector<int> frontRing, backRing;
    for (const Vector2& p : outline)
    {
        frontRing.push_back(builder.AddVertex({p.x, p.y, -depth / 2.f}));
        backRing.push_back(builder.AddVertex({p.x, p.y, depth / 2.f}));
    }
    for (int i = 0; i < n; ++i)
    {
        // Wraps to the first point after the last one, so the faces and the side wall are closed.
        const int j = (i + 1) % n;
        builder.AddTriangleFacing(frontCentre, frontRing[size_t(i)], frontRing[size_t(j)], front);
        builder.AddTriangleFacing(backCentre, backRing[size_t(i)], backRing[size_t(j)], back);
        // The outline is centred on the origin, so the midpoint of an edge points outwards from
        // the slab. It is passed as the side the wall should face, for which a rough direction is
        // enough.
        const Vector2 mid = (outline[size_t(i)] + outline[size_t(j)]) * 0.5f;
        builder.AddQuadFacing(frontRing[size_t(i)], frontRing[size_t(j)], backRing[size_t(j)], backRing[size_t(i)],
                              engine::Vector3(mid.x, mid.y, 0.f));
    }
    // Everything added from here on goes to sub-mesh 1. The order matters to BuildPhone, which
    // lists the body material first and the screen material second.
    builder.SetSubMesh(1);
    // The screen lies one unit in front of the body, at -36 for a depth of 70. On the same plane
    // as the front face the two would flicker through each other.
    const float z = -depth / 2.f - 1.f;
    const int a = builder.AddVertex({-screenHalf.x, -screenHalf.y, z}, {0.f, 0.f});
    const int b = builder.AddVertex({screenHalf.x, -screenHalf.y, z}, {1.f, 0.f});
    const int c = builder.AddVertex({screenHalf.x, screenHalf.y, z}, {1.f, 1.f});
    const int d = builder.AddVertex({-screenHalf.x, screenHalf.y, z}, {0.f, 1.f});
    builder.AddQuadFacing(a, b, c, d, front);
    return builder.Build("Phone");
}

// Puts every curve on the object with the animator, by way of the empty path, and sets the length
// outright. Event functions are given as text, so the compiler won't notice when a callback is
// renamed and the name here is not.
std::shared_ptr<engine::AnimationClip> PhoneClip(const char* name, float length,
                                                 std::initializer_list<std::pair<const char*, engine::AnimationCurve>> curves,
                                                 std::initializer_list<std::pair<float, const char*>> events)
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const auto& [property, curve] : curves)
        clip->SetCurve("", engine::AnimationBindingType::Transform, property, curve);
    for (const auto& [time, function] : events)
        clip->AddEvent({time, function, {}});
    clip->SetLength(length);
    return clip;
}

// Three states on layer 0, each clip with only the events its operation listens to.
std::shared_ptr<engine::AnimatorController> PhoneController()
{
    using Curve = engine::AnimationCurve;
    // The state names come from constants in PhoneTransitionUI, so the code that plays them and
    // this table can't drift apart.
    auto controller = std::make_shared<engine::AnimatorController>("Phone");
    controller->AddState(0, "Idle", 1.f, true);
    // Rises from below, turns to face the view and grows until the screen fills it.
    const float open = 0.8f;
    // The first keys, y -1250 and scale 0.3, are those BuildPhone places the phone at, so opening
    // starts without a jump. The last keys are zero position, zero angles and scale 1, where the
    // phone faces the camera at full size; the finished event fires exactly there.
    controller->AddState(0, Lexicrest::PhoneTransitionUI::OpenState, open, false,
                         PhoneClip(Lexicrest::PhoneTransitionUI::OpenState, open,
                                   {{"localPosition.y", Curve({{0.f, -1250.f}, {0.45f, -120.f}, {open, 0.f}})},
                                    {"localEulerAngles.x", Curve({{0.f, 55.f}, {0.45f, 12.f}, {open, 0.f}})},
                                    {"localEulerAngles.z", Curve({{0.f, -14.f}, {0.45f, -3.f}, {open, 0.f}})},
                                    {"localScale.x", Curve({{0.f, 0.3f}, {0.45f, 0.55f}, {open, 1.f}})},
                                    {"localScale.y", Curve({{0.f, 0.3f}, {0.45f, 0.55f}, {open, 1.f}})},
                                    {"localScale.z", Curve({{0.f, 0.3f}, {0.45f, 0.55f}, {open, 1.f}})}},
                                   {{open, "AnimationFinishedCallback"}}));
    // Shrinks away, dropping back out of the view.
    const float close = 0.6f;
    // Shrinks first and falls afterwards: y drops only 100 in the first 0.25 s while the scale
    // goes to 0.55, then 1150 in the remaining 0.35 s. Its event is at time 0, so it marks the
    // start of the closing and nothing reports the end.
    controller->AddState(0, Lexicrest::PhoneTransitionUI::CloseState, close, false,
                         PhoneClip(Lexicrest::PhoneTransitionUI::CloseState, close,
                                   {{"localPosition.y", Curve({{0.f, 0.f}, {0.25f, -100.f}, {close, -1250.f}})},
                                    {"localEulerAngles.x", Curve({{0.f, 0.f}, {close, 55.f}})},
                                    {"localScale.x", Curve({{0.f, 1.f}, {0.25f, 0.55f}, {close, 0.3f}})},
                                    {"localScale.y", Curve({{0.f, 1.f}, {0.25f, 0.55f}, {close, 0.3f}})},
                                    {"localScale.z", Curve({{0.f, 1.f}, {0.25f, 0.55f}, {close, 0.3f}})}},
                                   {{0.f, "AnimationStartCallback"}}));
    // From the customer's hand, low and to the side, into the view.
    const float grab = 1.f;
    // Starts to the left and below at scale 0.12 and ends in the same full-size pose as opening,
    // so both can be followed by the closing clip. It reports twice: once at 0.15 s, early in the
    // move, and again when it is done at 1 s.
    controller->AddState(0, Lexicrest::PhoneTransitionUI::GrabState, grab, false,
                         PhoneClip(Lexicrest::PhoneTransitionUI::GrabState, grab,
                                   {{"localPosition.x", Curve({{0.f, -260.f}, {0.5f, -80.f}, {grab, 0.f}})},
                                    {"localPosition.y", Curve({{0.f, -420.f}, {0.5f, -160.f}, {grab, 0.f}})},
                                    {"localEulerAngles.x", Curve({{0.f, 60.f}, {0.5f, 20.f}, {grab, 0.f}})},
                                    {"localEulerAngles.y", Curve({{0.f, 15.f}, {grab, 0.f}})},
                                    {"localScale.x", Curve({{0.f, 0.12f}, {0.5f, 0.45f}, {grab, 1.f}})},
                                    {"localScale.y", Curve({{0.f, 0.12f}, {0.5f, 0.45f}, {grab, 1.f}})},
                                    {"localScale.z", Curve({{0.f, 0.12f}, {0.5f, 0.45f}, {grab, 1.f}})}},
                                   {{0.15f, "AnimationReachedTargetCallback"}, {grab, "AnimationFinishedCallback"}}));
    controller->SetDefaultState(0, "Idle");
    return controller;
}

Lexicrest::PhoneTransitionUI* BuildPhone(RectTransform* root)
{
    const int layer = engine::LayerMask::NameToLayer("UI");
    RectTransform* phone = Rect("Phone", root, {0.f, -1250.f}, {0.f, 0.f});
    // The negative z brings the phone in front of the interface, and the clips never change it.
    // The slab needs that room when tilted: at the start of opening, half its height, 1090 at
    // scale 0.3 and 55 degrees, reaches about 268 units in depth, still less than 300.
    phone->SetLocalPosition({0.f, -1250.f, -300.f});
    phone->SetLocalScale(engine::Vector3(0.3f));
    // The mesh is on a child while the animator moves the parent, so the model can be adjusted
    // without touching the clips. The child's layer is set by hand because the camera draws
    // nothing but UI.
    GameObject* model = GameObject::Create("Model", phone->GetTransform());
    model->SetLayer(layer);
    // At scale 1 the phone's screen measures 1110 by 2020, slightly more than the 1080 by 1920
    // reference view. That is what lets it fill the view at the end of the opening; making it
    // smaller would show the phone's rim.
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(PhoneMesh({600.f, 1090.f}, 110.f, 70.f, {555.f, 1010.f}));
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    // Unlit, so the body's colour doesn't depend on any light in the scene.
    auto body = std::make_shared<engine::Material>(engine::Shader::Find(engine::BuiltinShaders::Unlit));
    body->SetName("PhoneBody");
    body->SetColor("_Color", Color(0.16f, 0.15f, 0.2f));
    auto screen = std::make_shared<engine::Material>(engine::Shader::Find(engine::BuiltinShaders::PhoneScreen));
    screen->SetName("PhoneScreen");
    screen->SetColor("_Color", Color(0.95f, 0.9f, 0.92f));
    screen->SetTexture("_PatternTex", WordGameIcons::ScreenPattern()->GetTexture());
    screen->SetColor("_PatternColor", Color::white);
    screen->SetTexture("_TitleTex", WordGameIcons::ScreenTitle()->GetTexture());
    screen->SetColor("_TitleColor", Color::white);
    // The order follows the mesh: sub-mesh 0 is the body and sub-mesh 1 the screen.
    renderer->SetSharedMaterials({body, screen});
    auto* animator = phone->GetGameObject()->AddComponent<engine::Animator>();
    animator->SetController(PhoneController());
    auto* transition = Add<Lexicrest::PhoneTransitionUI>(phone);
    transition->animator = animator;
    transition->phoneRenderer = renderer;
    return transition;
}

// The customer's picture in a rounded frame with hearts rising from it; the frame starts hidden.
Lexicrest::LivePictureUI* BuildLivePicture(RectTransform* parent, Vector2 position, float size)
{
    // The holder stays active and only the frame inside it is hidden, so the component remains
    // usable while nothing is shown. All sizes follow `size`, because the game screen uses 220 and
    // the tutorial popup 460.
    RectTransform* holder = Rect("LivePicture", parent, position, {size, size});
    auto* picture = Add<Lexicrest::LivePictureUI>(holder);
    RectTransform* frame = Stretch("Frame", holder);
    ImageOn(frame, WordGameIcons::Panel(), Color::white);
    RectTransform* inner = Stretch("Picture", frame);
    // Leaves a rim of 12 units of the white frame on each side. The mask clips the image to this
    // area, so the image may be larger than the frame or moved within it.
    inner->SetSizeDelta({-24.f, -24.f});
    inner->GetGameObject()->AddComponent<engine::RectMask2D>();
    picture->image = Add<engine::RawImage>(Stretch("Image", inner));
    picture->image->SetRaycastTarget(false);
    picture->containerRectTransform = frame;
    // Placed in the upper part of the frame: for a size of 460 the hearts start 184 units above
    // the centre, within a radius of 138. As a child of the frame the system is hidden along with
    // it.
    RectTransform* hearts = Rect("Hearts", frame, {0.f, size * 0.4f}, {10.f, 10.f});
    hearts->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* system = hearts->GetGameObject()->AddComponent<engine::ParticleSystem>();
    system->Main().startLifetime = engine::MinMaxFloat(0.9f, 1.3f);
    system->Main().startSpeed = engine::MinMaxFloat(120.f, 200.f);
    system->Main().startSize = engine::MinMaxFloat(28.f, 44.f);
    system->Main().duration = 2.f;
    system->Emission().rateOverTime = 5.f;
    system->Shape().angle = 30.f;
    system->Shape().radius = size * 0.3f;
    // The cone emits along the object's forward axis, so it is turned by -90 degrees around x to
    // send the hearts upwards.
    hearts->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(-90.f, 0.f, 0.f))));
    auto* heartRenderer = hearts->GetGameObject()->AddComponent<engine::ParticleSystemRenderer>();
    auto heartMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Particles/Standard"));
    heartMaterial->SetMainTexture(WordGameIcons::Heart()->GetTexture());
    heartRenderer->SetSharedMaterial(heartMaterial);
    picture->heartParticles = system;
    frame->GetGameObject()->SetActive(false);
    return picture;
}

// The hand over the wheel: the guide line, the letter copies and the hand share the wheel's
// centre, so the copies' local places are the hand's.
GameObject* BuildTutorialHand(RectTransform* wheelRect, Lexicrest::LetterWheel& wheel)
{
    // Stretched over the wheel and centred on it. The guide line copies the thickness, roundness
    // and 600-unit rect of the wheel's own line, so the two match; a change to one should be made
    // to the other.
    RectTransform* root = Stretch("LetterWheelTutorial", wheelRect);
    auto* tutorial = Add<Lexicrest::TutorialLetterWheel>(root);
    tutorial->letterWheel = &wheel;
    RectTransform* lineRect = Rect("GuideLine", root, {0.f, 0.f}, {600.f, 600.f});
    auto* line = Add<Lexicrest::UILine>(lineRect);
    line->thickness = 14.f;
    line->lineRoundness = 8;
    line->cubicSpline = false;
    tutorial->uILine = line;
    tutorial->lettersContainer = Rect("Letters", root, {0.f, 0.f}, {600.f, 600.f});
    RectTransform* hand = Rect("Hand", root, {0.f, 0.f}, {0.f, 0.f});
    // The fingertip sits on the hand's point.
    ImageOn(Rect("Image", hand, {46.f, -70.f}, {170.f, 170.f}), WordGameIcons::Hand());
    tutorial->hand = hand;
    // Starts hidden. The game object is returned, and not the component, because `ui` switches the
    // whole tutorial on and off.
    root->GetGameObject()->SetActive(false);
    return root->GetGameObject();
}

WrenfieldGames::Popup* BuildTutorialCompletePopup(RectTransform* parent)
{
    RectTransform* rect = Stretch("TutorialComplete", parent);
    ImageOn(rect, nullptr, Color(0.f, 0.f, 0.f, 0.55f), true);
    Add<engine::CanvasGroup>(rect);
    auto* popup = Add<Lexicrest::TutorialCompletePopup>(rect);
    popup->animType = WrenfieldGames::Popup::AnimType::Zoom;
    popup->animDuration = 0.3f;
    RectTransform* panel = Rect("Panel", rect, {0.f, 60.f}, {900.f, 1200.f});
    ImageOn(panel, WordGameIcons::Panel(), kPaper);
    TextOn(Rect("Title", panel, {0.f, 500.f}, {820.f, 110.f}), "WELL DONE!", 84, kInk);
    // A second live picture, separate from the one on the game screen, so each has its own image
    // and hearts and has to be filled on its own.
    popup->livePictureUI = BuildLivePicture(panel, {0.f, 130.f}, 460.f);
    RectTransform* bubble = Rect("SpeechBubble", panel, {0.f, -270.f}, {780.f, 220.f});
    ImageOn(bubble, WordGameIcons::Panel(), Color(1.f, 0.93f, 0.96f));
    // A disc in the bubble's colour, so the two read as one shape. Its centre is 8 units above the
    // bubble's top edge, so 38 of its 60 units stick out towards the picture.
    ImageOn(Rect("Tail", bubble, {0.f, 118.f}, {60.f, 60.f}), WordGameIcons::Disc(), Color(1.f, 0.93f, 0.96f));
    TextOn(Rect("Text", bubble, {0.f, 0.f}, {720.f, 200.f}), "Thank you so much, you're a star!", 46, kInk);
    popup->speechBubble = bubble;
    RectTransform* back = Rect("BackToSalon", panel, {0.f, -490.f}, {640.f, 150.f});
    ImageOn(back, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(back, Action::TutorialBack);
    TextOn(Stretch("Label", back), "BACK TO SALON", 60, Color::white);
    popup->backButton = back;
    rect->GetGameObject()->SetActive(false);
    return popup;
}

} // namespace

// Builds a complete new tree on every call and loads the word catalogue with it, so it is costly.
// Template calls it and keeps the result.
GameObject* LexicrestPrefab::Build(engine::Transform* parent)
{
    RectTransform* root = RectTransform::From(GameObject::Create<RectTransform>("Lexicrest", parent)->GetTransform());
    // The managers and controllers wake in this order: saves first, so the savers find it.
    auto* saves = Add<WrenfieldGames::LC_SaveManager>(root);
    (void)saves;
    Add<WrenfieldGames::LC_SoundManager>(root);
    auto* popups = Add<WrenfieldGames::LC_PopupManager>(root);
    auto* screens = Add<WrenfieldGames::LC_ScreenManager>(root);
    auto* coins = Add<Lexicrest::LC_CoinController>(root);
    coins->animationDuration = 0.6f;
    coins->delayBetweenCoins = 0.08f;
    auto* ui = Add<Lexicrest::LC_UIController>(root);
    auto* game = Add<Lexicrest::LC_GameController>(root);

    // Its own camera, drawing only the interface over whatever the salon drew.
    RectTransform* cameraRect = Rect("Camera", root);
    GameObject* cameraObject = cameraRect->GetGameObject();
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.f);
    // Clearing only the depth keeps the picture already drawn by cameras of lower depth, and the
    // depth of 20 places this camera after them.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(20.f);
    camera->SetCullingMask(engine::LayerMask::GetMask({"UI"}));
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -1000.f});
    auto* canvas = Add<engine::Canvas>(root);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10.f);
    canvas->SetSortingOrder(10);
    auto* scaler = Add<engine::CanvasScaler>(root);
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // Matching by width alone makes the canvas 1080 units wide on every screen, while its height
    // varies: a 1440 by 3200 display gives 1080 by 2400 units. Horizontal positions can therefore
    // be fixed numbers, and things that belong to the top edge are anchored there.
    scaler->SetMatchWidthOrHeight(0.f);
    Add<engine::GraphicRaycaster>(root);

    // Holds the originals that rows, cells, letters and coins are copied from. It is inactive, so
    // they are neither seen nor run, and it lies under the root so that a copy of the whole prefab
    // brings them along.
    RectTransform* templates = Rect("Templates", root);
    templates->GetGameObject()->SetActive(false);

    RectTransform* main = Stretch("Main", root);
    // This group covers everything under Main, so the whole interface can be faded or blocked
    // through one value.
    ui->mainCanvasGroup = Add<engine::CanvasGroup>(main);
    Lexicrest::BackgroundUI* backdrop = ThemedBackground("Backdrop", main, *ui, WordGameIcons::Panel(), 54.f, 0.3f);
    ui->mainBackgroudObject = backdrop->GetGameObject();
    backdrop->GetGameObject()->SetActive(false);
    RectTransform* screenRoot = Stretch("Screens", main);
    // Every id gets a screen, but only the first four are filled; "phone" matches no branch and
    // stays an empty screen. The branches compare through std::string because comparing two char
    // pointers would compare addresses and not text.
    for (const char* id : {"main", "pack", "level", "game", "phone"})
    {
        WrenfieldGames::Screen* screen = MakeScreen(id, screenRoot);
        RectTransform* screenRect = RectTransform::From(screen->GetTransform());
        if (std::string(id) == "main")
            BuildHomeScreen(screenRect, *ui);
        else if (std::string(id) == "pack")
            BuildPackScreen(screenRect, templates, *ui);
        else if (std::string(id) == "level")
            BuildLevelScreen(screenRect, templates, *ui);
        else if (std::string(id) == "game")
        {
            // The game screen is the only one given animated transitions here, a quarter second
            // each way; the others keep the defaults of their class.
            screen->showTransition.animate = screen->hideTransition.animate = true;
            screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
            // Needs the UI and coin controllers, which were added to the root above, since the
            // builder writes its buttons, texts and images straight into them.
            const GameScreenParts parts = BuildGameScreen(RectTransform::From(screen->GetTransform()), templates, *ui, *coins);
            game->wordBoardGrid = parts.grid;
            game->wordBoardList = parts.list;
            game->letterWheel = parts.wheel;
            game->selectedLetters = parts.selected;
            game->extraWords = parts.extraWords;
            game->livePictureUI = parts.livePicture;
        }
        screens->screens.emplace_back(screen);
    }
    BuildSharedTopBar(main, *ui);
    // Created after the screens and the shared bar so that flying letters pass over both. It has
    // to follow the loop for another reason too: selectedLetters is set only when the game screen
    // is built, and an earlier read would give null.
    RectTransform* flight = Stretch("FloatingWord", main);
    auto* floating = Add<Lexicrest::FloatingWordUI>(flight);
    floating->floatingLetterTemplate = BuildFloatingLetterTemplate(templates);
    floating->selectedLetters = game->selectedLetters ? RectTransform::From(game->selectedLetters->GetTransform()) : nullptr;
    game->floatingWordUI = floating;

    // Popups come after the screens, the bar and the floating word, so they cover all three. The
    // ids in the list are what popups are asked for by, so they have to match the callers' text
    // exactly.
    RectTransform* popupRoot = Stretch("Popups", main);
    popups->popupInfos.push_back({"level_complete", BuildLevelCompletePopup(popupRoot)});
    popups->popupInfos.push_back({"not_enough_coins", BuildNotEnoughCoinsPopup(popupRoot)});
    popups->popupInfos.push_back({"tutorial_complete", BuildTutorialCompletePopup(popupRoot)});

    // Last child of Main, so coins also fly above an open popup.
    RectTransform* coinFlights = Stretch("CoinFlights", main);
    coins->animationContainer = coinFlights;
    RectTransform* coin = Rect("FlyingCoin", templates, {0.f, 0.f}, {80.f, 80.f});
    ImageOn(coin, WordGameIcons::Coin());
    coins->coinTemplate = coin;

    // The phone sits outside the interface, so it shows while the interface is hidden.
    ui->phoneTransitionUI = BuildPhone(root);

    // The packs are read now and stored in the game controller. The tutorial pack is kept in its
    // own field, apart from packInfos.
    const WordGameCatalogue catalogue = WordGameCatalogue::Load();
    game->packInfos = catalogue.packInfos;
    game->tutorialPackInfo = catalogue.tutorialPackInfo;
    game->wordFile = WordGameCatalogue::LoadExtraWords();
    return root->GetGameObject();
}

// Returns the registered tree if there is one. The root is checked as well as the entry, because
// the object may have been destroyed while the entry remained; in that case a new tree is built
// and registered under the same name.
GameObject* LexicrestPrefab::Template()
{
    if (engine::AssetRegistry<LexicrestPrefab>::Has("Lexicrest"))
        if (auto prefab = engine::AssetRegistry<LexicrestPrefab>::Load("Lexicrest"); prefab && prefab->root)
            return prefab->root.Get();
    GameObject* holder = GameObject::Create("LexicrestTemplate");
    // The holder is switched off before Build runs, so the managers and controllers don't wake in
    // the template. Building first and hiding afterwards would start a second game beside the real
    // copy.
    holder->SetActive(false);
    // The registry outlives a scene, so the holder must as well, or a scene change would destroy
    // the tree and force a rebuild.
    engine::Object::DontDestroyOnLoad(holder);
    auto prefab = std::make_shared<LexicrestPrefab>();
    prefab->root = Build(holder->GetTransform());
    engine::AssetRegistry<LexicrestPrefab>::Register("Lexicrest", prefab);
    return prefab->root.Get();
}

// Each call makes a separate copy and leaves the template unchanged. Only the holder is inactive,
// not the template's root, so a copy outside the holder is active and its managers wake. The first
// call also pays for building the template.
GameObject* LexicrestPrefab::Instantiate()
{
    GameObject* copy = engine::Instantiate(*Template());
    copy->SetName("Lexicrest");
    return copy;
}

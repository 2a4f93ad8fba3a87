#include "game/content/wordgame/LexicrestPrefab.h"

#include "engine/object/Instantiate.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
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

const std::shared_ptr<engine::Font>& BoldFont()
{
    static std::shared_ptr<engine::Font> font = [] {
        auto bold = engine::Font::LoadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        return bold ? bold : engine::Font::Default();
    }();
    return font;
}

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

RectTransform* Stretch(const std::string& name, engine::Transform* parent)
{
    auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

template <class T> T* Add(RectTransform* rect) { return rect->GetGameObject()->AddComponent<T>(); }

Image* ImageOn(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, const Color& colour = Color::white,
               bool raycast = false)
{
    auto* image = Add<Image>(rect);
    image->SetSprite(std::move(sprite));
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    if (image->GetSprite() && image->GetSprite()->Border() != engine::Vector4(0.f))
        image->SetType(Image::Type::Sliced);
    return image;
}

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
        RectTransform* tag = Rect("Price", rect, {0.f, -70.f}, {120.f, 50.f});
        ImageOn(tag, WordGameIcons::Panel(), Color(1.f, 1.f, 1.f, 0.95f));
        ImageOn(Rect("Coin", tag, {-32.f, 0.f}, {38.f, 38.f}), WordGameIcons::Coin());
        *price = TextOn(Rect("Amount", tag, {16.f, 0.f}, {70.f, 50.f}), "", 32, kInk);
    }
    return rect;
}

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
    RectTransform* root = Rect("WordBoardCell", templates, {0.f, 0.f}, {200.f, 200.f});
    auto* cell = Add<Lexicrest::WordBoardCell>(root);
    auto* button = ButtonOn(root, Action::None);
    button->SetTransition(engine::Selectable::Transition::None);
    cell->emptyLetterBackground = ImageOn(Stretch("EmptyBackground", root), WordGameIcons::Panel(), Color(0.95f, 0.94f, 0.92f), true);
    cell->letterBackground = ImageOn(Stretch("LetterBackground", root), WordGameIcons::Panel(), Color::white);
    cell->crossLetterBackground = ImageOn(Stretch("CrossBackground", root), WordGameIcons::Panel(), Color::white);
    cell->letterText = TextOn(Stretch("Letter", root), "A", 128, Color::white);
    RectTransform* coin = Rect("Coin", root, {-40.f, -40.f}, {76.f, 76.f}, {1.f, 1.f});
    ImageOn(coin, WordGameIcons::Coin());
    cell->coinObject = coin->GetGameObject();
    cell->normalTextColor = kInk;
    cell->foundTextColor = Color::white;
    return cell;
}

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

Lexicrest::FloatingLetterUI* BuildFloatingLetterTemplate(RectTransform* templates)
{
    RectTransform* root = Rect("FloatingLetter", templates, {0.f, 0.f}, {60.f, 60.f});
    auto* letter = Add<Lexicrest::FloatingLetterUI>(root);
    ImageOn(Stretch("Back", root), WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.9f));
    letter->text = TextOn(Stretch("Text", root), "A", 40, kInk);
    return letter;
}

struct GameScreenParts
{
    Lexicrest::WordBoardGrid* grid = nullptr;
    Lexicrest::WordBoardList* list = nullptr;
    Lexicrest::LetterWheel* wheel = nullptr;
    Lexicrest::SelectedLetters* selected = nullptr;
    Lexicrest::ExtraWords* extraWords = nullptr;
};

void BuildTopBar(RectTransform* screen, Lexicrest::LC_UIController& ui, Lexicrest::LC_CoinController& coins)
{
    RectTransform* bar = Rect("TopBar", screen, {0.f, -95.f}, {1080.f, 170.f}, {0.5f, 1.f});
    RectTransform* close = Rect("Close", bar, {-460.f, 0.f}, {110.f, 110.f});
    ui.buttonsBackgroundImages.emplace_back(ImageOn(close, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    ButtonOn(close, Action::None);
    Add<Lexicrest::LC_HideGameButton>(close);
    ImageOn(Rect("Icon", close, {0.f, 0.f}, {70.f, 70.f}), WordGameIcons::Close());
    RectTransform* home = Rect("Home", bar, {-330.f, 0.f}, {110.f, 110.f});
    ui.buttonsBackgroundImages.emplace_back(ImageOn(home, WordGameThemes::Get("mint")->buttonBgSprite, Color::white, true));
    ButtonOn(home, Action::ShowHomeScreen);
    ImageOn(Rect("Icon", home, {0.f, 4.f}, {72.f, 72.f}), WordGameIcons::Home());
    ui.topBarLevelText = TextOn(Rect("Level", bar, {-20.f, 0.f}, {360.f, 100.f}), "LEVEL 1", 60, kInk);

    RectTransform* counter = Rect("Coins", bar, {355.f, 0.f}, {300.f, 96.f});
    coins.backgroundBar = ImageOn(counter, WordGameThemes::Get("mint")->scoreBackgroundSprite);
    RectTransform* icon = Rect("CoinIcon", counter, {-120.f, 0.f}, {96.f, 96.f});
    ImageOn(icon, WordGameIcons::Coin());
    coins.animateTo = icon;
    coins.coinsText = TextOn(Rect("Amount", counter, {30.f, 0.f}, {220.f, 90.f}), "500", 54, Color::white);
}

GameScreenParts BuildGameScreen(RectTransform* screen, RectTransform* templates, Lexicrest::LC_UIController& ui,
                                Lexicrest::LC_CoinController& coins)
{
    GameScreenParts parts;
    // A themed backdrop with soft dots.
    RectTransform* backdrop = Stretch("Background", screen);
    auto* background = Add<Lexicrest::BackgroundUI>(backdrop);
    background->backgroundImage = ImageOn(backdrop, nullptr, Color(0.95f, 0.9f, 0.92f));
    RectTransform* pattern = Stretch("Pattern", backdrop);
    background->patternContainer = pattern;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            ImageOn(Rect("Dot", pattern, {-405.f + 270.f * float(col) + (row % 2) * 135.f, -800.f + 320.f * float(row)},
                         {46.f, 46.f}),
                    WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.35f));
    ui.backgroundImages.emplace_back(background);

    BuildTopBar(screen, ui, coins);

    Lexicrest::WordBoardCell* cell = BuildCellTemplate(templates);
    RectTransform* boardArea = Rect("Board", screen, {0.f, 360.f}, {1000.f, 820.f});
    parts.grid = Add<Lexicrest::WordBoardGrid>(boardArea);
    parts.grid->wordBoardCellTemplate = cell;
    parts.grid->animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    RectTransform* listArea = Rect("ListBoard", screen, {0.f, 360.f}, {1000.f, 820.f});
    parts.list = Add<Lexicrest::WordBoardList>(listArea);
    parts.list->wordBoardCellTemplate = cell;
    parts.list->animationCurve = parts.grid->animationCurve;

    // The box that shows the chain being spelled.
    RectTransform* box = Rect("SelectedLetters", screen, {0.f, -140.f}, {440.f, 100.f});
    parts.selected = Add<Lexicrest::SelectedLetters>(box);
    RectTransform* container = Stretch("Container", box);
    Add<engine::CanvasGroup>(container)->SetBlocksRaycasts(false);
    parts.selected->container = container->GetGameObject();
    parts.selected->backgroundImage = ImageOn(Stretch("Background", container), WordGameThemes::Get("mint")->wordBackgroundSprite);
    parts.selected->selectedLettersText = TextOn(Stretch("Text", container), "", 72, Color::white);
    container->GetGameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0.f);

    // The wheel: disc, line, letters; its size follows the letter count.
    RectTransform* wheelRect = Rect("LetterWheel", screen, {0.f, -565.f}, {600.f, 600.f});
    parts.wheel = Add<Lexicrest::LetterWheel>(wheelRect);
    // The disc reaches past the ring the letters sit on.
    RectTransform* disc = Stretch("Disc", wheelRect);
    disc->SetSizeDelta({120.f, 120.f});
    parts.wheel->backgroundCircleImage = ImageOn(disc, WordGameThemes::Get("mint")->letterWheelSprite, Color::white, true);
    parts.wheel->backgroundCircleImage->SetType(Image::Type::Simple);
    RectTransform* lineRect = Rect("Line", wheelRect, {0.f, 0.f}, {600.f, 600.f});
    auto* line = Add<Lexicrest::UILine>(lineRect);
    line->thickness = 14.f;
    line->lineRoundness = 8;
    line->cubicSpline = false;
    line->SetRaycastTarget(false);
    parts.wheel->uiLine = line;
    parts.wheel->letterTemplate = BuildLetterTemplate(templates);
    parts.wheel->selectThreshold = 70.f;
    parts.wheel->normalTextColor = kInk;
    parts.wheel->selectedTextColor = Color::white;
    parts.wheel->scaleInfos = {{3, 1.15f, 520.f}, {4, 1.1f, 560.f}, {5, 1.0f, 600.f}, {6, 0.95f, 620.f}, {7, 0.9f, 640.f}};

    // The extra-words counter, left of the box.
    RectTransform* extra = Rect("ExtraWords", screen, {-420.f, -220.f}, {130.f, 130.f});
    parts.extraWords = Add<Lexicrest::ExtraWords>(extra);
    ImageOn(extra, WordGameIcons::Disc(), Color(1.f, 1.f, 1.f, 0.9f));
    ImageOn(Rect("Icon", extra, {0.f, 8.f}, {86.f, 86.f}), WordGameIcons::Book(), kInk);
    RectTransform* badge = Rect("Badge", extra, {44.f, -44.f}, {64.f, 64.f});
    ImageOn(badge, WordGameIcons::Disc(), Color(0.9f, 0.35f, 0.45f));
    parts.extraWords->extraWordsText = TextOn(Stretch("Count", badge), "0", 34, Color::white);

    // The chosen-cell overlay shows while the player picks a cell.
    RectTransform* overlay = Rect("HintSelectOverlay", screen, {0.f, -620.f}, {1080.f, 680.f});
    ImageOn(overlay, nullptr, Color(0.f, 0.f, 0.f, 0.35f));
    TextOn(Rect("Prompt", overlay, {0.f, 250.f}, {900.f, 80.f}), "TAP A CELL TO REVEAL IT", 44, Color::white);
    overlay->GetGameObject()->SetActive(false);
    ui.hintSelectOverlay = overlay->GetGameObject();

    Image* bg = nullptr;
    Text* price = nullptr;
    Image* icon = nullptr;
    HintButton("Shuffle", screen, {-430.f, -440.f}, WordGameIcons::Shuffle(), Action::Scramble, nullptr, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    HintButton("TargetHint", screen, {-430.f, -680.f}, WordGameIcons::Target(), Action::TogglePlayerSelectingHint,
               &price, &bg, &icon);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerTargetHintText = price;
    ui.hintSelectIcon = icon;
    ui.hintSelectIconNormalColor = Color::white;
    ui.hintSelectIconActiveColor = kGold;
    RectTransform* letterHint = HintButton("LetterHint", screen, {430.f, -440.f}, WordGameIcons::Bulb(), Action::ShowHint,
                                           &price, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerHintText = price;
    ui.normalHintButton = letterHint->GetGameObject();
    RectTransform* freeHint = HintButton("FreeHint", screen, {430.f, -440.f}, WordGameIcons::Bulb(), Action::ShowFreeHint,
                                         nullptr, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    freeHint->GetGameObject()->SetActive(false);
    ui.freeHintButton = freeHint->GetGameObject();
    HintButton("MultiHint", screen, {430.f, -680.f}, WordGameIcons::Sparkles(), Action::ShowMultiHint, &price, &bg);
    ui.buttonsBackgroundImages.emplace_back(bg);
    ui.coinsPerMultiHintText = price;

    // The ad hint, above the letter hint: "FREE" with a video camera.
    RectTransform* ad = Rect("FreeAdsHint", screen, {430.f, -220.f}, {170.f, 120.f});
    ImageOn(ad, WordGameThemes::Get("mint")->nextButtonBgSprite, Color::white, true);
    ButtonOn(ad, Action::ShowFreeAdHint);
    ImageOn(Rect("Video", ad, {0.f, 18.f}, {70.f, 70.f}), WordGameIcons::Video());
    ui.freeAdsCoins = TextOn(Rect("Label", ad, {0.f, -32.f}, {160.f, 50.f}), "FREE", 36, Color::white);
    ad->GetGameObject()->SetActive(false);
    ui.freeAdsCoinsButton = ad->GetGameObject();
    return parts;
}

std::shared_ptr<engine::AnimatorController> GiftBoxController()
{
    auto controller = std::make_shared<engine::AnimatorController>("GiftBox");
    controller->AddState(0, "Idle", 1.f, true);
    auto filler = std::make_shared<engine::AnimationClip>("GiftPackFillerAnimation");
    for (const char* axis : {"localScale.x", "localScale.y"})
        filler->SetCurve("", engine::AnimationBindingType::Transform, axis,
                         engine::AnimationCurve({{0.f, 1.f}, {0.15f, 1.12f}, {0.3f, 0.96f}, {0.45f, 1.f}}));
    controller->AddState(0, "GiftPackFillerAnimation", 0.45f, false, filler);
    auto open = std::make_shared<engine::AnimationClip>("GiftPackOpenAnim");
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
    RectTransform* root = Stretch("level_complete", parent);
    Add<engine::CanvasGroup>(root);
    auto* popup = Add<Lexicrest::LevelCompletePopup>(root);
    popup->animType = WrenfieldGames::Popup::AnimType::Zoom;
    popup->animDuration = 0.3f;
    popup->canAndroidBackClosePopup = true;
    popup->animCurve = engine::AnimationCurve({{0.f, 0.f}, {0.7f, 1.08f}, {1.f, 1.f}});
    ImageOn(Stretch("Dim", root), nullptr, Color(0.1f, 0.06f, 0.12f, 0.65f), true);
    RectTransform* panel = Rect("Panel", root, {0.f, 20.f}, {920.f, 1320.f});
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
    auto glitch = std::make_shared<engine::Material>(engine::Shader::Find("UI/Glitch"));
    glitch->SetFloat("_AmountX", 2.f);
    glitch->SetFloat("_AmountY", 2.f);
    glitch->SetFloat("_Speed", 2.f);
    brainImage->SetMaterial(glitch);
    auto* target = brain->GetGameObject()->AddComponent<engine::BoxCollider>();
    target->SetIsTrigger(true);
    target->SetSize({170.f, 170.f, 400.f});
    popup->gamePointsText = TextOn(Rect("Amount", points, {80.f, 0.f}, {300.f, 140.f}), "0", 96, kInk);
    RectTransform* sparks = Rect("Sparks", points, {-150.f, -260.f}, {10.f, 10.f});
    sparks->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* system = sparks->GetGameObject()->AddComponent<engine::ParticleSystem>();
    system->Main().startLifetime = engine::MinMaxFloat(0.35f, 0.5f);
    system->Main().startSpeed = engine::MinMaxFloat(700.f, 900.f);
    system->Main().startSize = engine::MinMaxFloat(18.f, 30.f);
    system->Main().startColor = Color(1.f, 0.9f, 0.5f);
    system->Main().duration = 2.f;
    system->Emission().rateOverTime = 14.f;
    system->Shape().angle = 12.f;
    system->Shape().radius = 20.f;
    system->Trigger().enabled = true;
    system->Trigger().AddCollider(target);
    // The cone shoots along the object's forward: turn it to shoot up at the brain.
    sparks->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(-90.f, 0.f, 0.f))));
    auto* sparkRenderer = sparks->GetGameObject()->AddComponent<engine::ParticleSystemRenderer>();
    auto sparkMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Particles/Standard"));
    sparkMaterial->SetMainTexture(WordGameIcons::Spark()->GetTexture());
    sparkRenderer->SetSharedMaterial(sparkMaterial);
    auto* trigger = sparks->GetGameObject()->AddComponent<Lexicrest::BrainParticleTrigger>();
    trigger->gamePointObject = brain->GetGameObject();
    trigger->brainImage = brainImage;
    trigger->animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);

    // The category bar with the gift box at its end.
    RectTransform* progress = Rect("CategoryProgress", panel, {-40.f, -20.f}, {640.f, 70.f});
    popup->categoryProgressSliderObject = progress->GetGameObject();
    popup->categoryProgressBar = ImageOn(progress, WordGameIcons::Panel(), Color(0.88f, 0.86f, 0.9f));
    RectTransform* fillRect = Stretch("Fill", progress);
    fillRect->SetSizeDelta({-16.f, -16.f});
    Image* fill = ImageOn(fillRect, WordGameIcons::Panel(), Color(0.9f, 0.4f, 0.6f));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.095f);
    popup->categoryProgressSlider = fill;
    RectTransform* gift = Rect("GiftBox", progress, {350.f, 20.f}, {170.f, 170.f});
    ImageOn(gift, WordGameIcons::GiftBox());
    auto* animator = gift->GetGameObject()->AddComponent<engine::Animator>();
    animator->SetController(GiftBoxController());
    popup->giftBoxAnimator = animator;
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
    root->GetGameObject()->SetActive(false);
    return popup;
}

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
} // namespace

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
    scaler->SetMatchWidthOrHeight(0.f);
    Add<engine::GraphicRaycaster>(root);

    RectTransform* templates = Rect("Templates", root);
    templates->GetGameObject()->SetActive(false);

    RectTransform* main = Stretch("Main", root);
    ui->mainCanvasGroup = Add<engine::CanvasGroup>(main);
    RectTransform* screenRoot = Stretch("Screens", main);
    for (const char* id : {"main", "pack", "level", "game", "phone"})
    {
        WrenfieldGames::Screen* screen = MakeScreen(id, screenRoot);
        if (std::string(id) == "game")
        {
            screen->showTransition.animate = screen->hideTransition.animate = true;
            screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
            const GameScreenParts parts = BuildGameScreen(RectTransform::From(screen->GetTransform()), templates, *ui, *coins);
            game->wordBoardGrid = parts.grid;
            game->wordBoardList = parts.list;
            game->letterWheel = parts.wheel;
            game->selectedLetters = parts.selected;
            game->extraWords = parts.extraWords;
        }
        screens->screens.emplace_back(screen);
    }
    RectTransform* flight = Stretch("FloatingWord", main);
    auto* floating = Add<Lexicrest::FloatingWordUI>(flight);
    floating->floatingLetterTemplate = BuildFloatingLetterTemplate(templates);
    floating->selectedLetters = game->selectedLetters ? RectTransform::From(game->selectedLetters->GetTransform()) : nullptr;
    game->floatingWordUI = floating;

    RectTransform* popupRoot = Stretch("Popups", main);
    popups->popupInfos.push_back({"level_complete", BuildLevelCompletePopup(popupRoot)});
    popups->popupInfos.push_back({"not_enough_coins", BuildNotEnoughCoinsPopup(popupRoot)});

    RectTransform* coinFlights = Stretch("CoinFlights", main);
    coins->animationContainer = coinFlights;
    RectTransform* coin = Rect("FlyingCoin", templates, {0.f, 0.f}, {80.f, 80.f});
    ImageOn(coin, WordGameIcons::Coin());
    coins->coinTemplate = coin;

    const WordGameCatalogue catalogue = WordGameCatalogue::Load();
    game->packInfos = catalogue.packInfos;
    game->tutorialPackInfo = catalogue.tutorialPackInfo;
    game->wordFile = WordGameCatalogue::LoadExtraWords();
    return root->GetGameObject();
}

GameObject* LexicrestPrefab::Template()
{
    if (engine::AssetRegistry<LexicrestPrefab>::Has("Lexicrest"))
        if (auto prefab = engine::AssetRegistry<LexicrestPrefab>::Load("Lexicrest"); prefab && prefab->root)
            return prefab->root.Get();
    GameObject* holder = GameObject::Create("LexicrestTemplate");
    holder->SetActive(false);
    engine::Object::DontDestroyOnLoad(holder);
    auto prefab = std::make_shared<LexicrestPrefab>();
    prefab->root = Build(holder->GetTransform());
    engine::AssetRegistry<LexicrestPrefab>::Register("Lexicrest", prefab);
    return prefab->root.Get();
}

GameObject* LexicrestPrefab::Instantiate()
{
    GameObject* copy = engine::Instantiate(*Template());
    copy->SetName("Lexicrest");
    return copy;
}

/*
 * Builds the play screen once and fills the fields of GameplayView with its parts; nothing here
 * reacts to play. BuildHud makes the screen and runs the helpers in order. BuildProgressBar,
 * BuildEyelinerDial and BuildMakeupPanel return a component for it to store, while BuildPopUps and
 * BuildRetryDialogue write into the view themselves. The order of the calls is also the layering,
 * since later siblings draw over earlier ones, from the level caption up to the flash. Parts that
 * show only at times are built complete and switched off.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/scenes/ToolIcons.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/core/ToolType.h"
#include "game/core/ui/RoundScroller.h"
#include "game/core/ui/ScrollItem.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/progress/ProgressCellV2.h"
#include "game/dayloop/ui/DiyMakeupView.h"
#include "game/dayloop/ui/GameplayView.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kAngry(0.93f, 0.3f, 0.25f, 1.f);

// The cell the bar copies once per tool: background, the highlight of the current cell, the
// tool's icon and the tick of a finished one.
GameObject* BuildProgressCell(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* rect = Place(parent, "Cell", {0.5f, 0.5f}, {0.f, 0.f}, {50.f, 50.f});
    GameObject* object = rect->GetGameObject();
    auto* layout = object->AddComponent<LayoutElement>();
    layout->SetMinWidth(50.f);
    layout->SetMinHeight(50.f);
    auto* cell = object->AddComponent<ProgressCellV2>();
    Image* background = UIBuild::Rounded(UIBuild::Stretch("BG", rect), Color::white, shapes.pill);
    // An inset of -10 makes the highlight 70 wide round the 50-unit background. It is made second,
    // so it has to be moved to the first place among the children to draw behind.
    Image* highlight = UIBuild::Rounded(UIBuild::Stretch("Highlight", rect, -10.f), kAccent, shapes.pill);
    highlight->GetTransform()->SetAsFirstSibling();
    cell->BGs = {background, highlight};
    cell->Icon = UIBuild::Fill(UIBuild::Stretch("Icon", rect, 4.f), Color::white);
    RectTransform* tick = UIBuild::Stretch("Tick", rect, -4.f);
    UIBuild::Rounded(tick, kGreen, shapes.pill);
    Caption(tick, "Check", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, "\u2713", 44, Color::white);
    // Finds the Image that Rounded put on this object above, so it has to stay after that call.
    cell->tick = tick->GetGameObject()->GetComponent<Image>();
    tick->GetGameObject()->SetActive(false);
    PassPointers(rect);
    object->SetActive(false);
    return object;
}

// Makes the bar's frame and gives the handler what it needs to fill it: the line, the row for the
// cells, the pattern cell and both icon sets. The row is left empty here, so the bar shows no tool
// until cells are added.
LevelProgressHandlerV2* BuildProgressBar(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* bar = Place(parent, "LevelProgress", {0.5f, 1.f}, {0.f, -300.f}, {940.f, 130.f});
    auto* handler = bar->GetGameObject()->AddComponent<LevelProgressHandlerV2>();
    RectTransform* line = Place(bar, "Line", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 10.f});
    UIBuild::Fill(line, kTrack)->SetRaycastTarget(false);
    RectTransform* cells = UIBuild::Stretch("Cells", bar);
    auto* row = cells->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(46.f);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // With control and expansion off, the row only places the cells: they keep their 50 by 50, and
    // with the spacing of 46 neighbouring centres lie 96 apart.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    handler->line = line;
    handler->progressCellsContainer = cells;
    // The pattern hangs from the bar, not from the row, so the row never counts it as a cell.
    handler->Cell = BuildProgressCell(bar, shapes);
    const ToolIcons::Set& icons = ToolIcons::Get();
    handler->toolsEmptyIcons = icons.empty;
    handler->toolsFillIcons = icons.filled;
    return handler;
}

// The caption of a tool's menu, also used in the panel's name. The table is read by the enum's
// value with no range check, so it needs one entry per tool in the enum's order; ToolTypeCount and
// the icon sets have to keep in step with it.
const char* ToolMenuName(ToolType tool)
{
    static const char* const names[] = {"TRIMMER",  "EYE SHADOW", "EYELINER",   "FACE MASK", "WAX STRIP", "BLACKHEADS",
                                        "FACE FIX", "LIPSTICK",   "HAIR COLOR", "LIP BOTOX", "PIERCING"};
    return names[int(tool)];
}

// The eyeliner's dial of liner styles: a wheel rising from the bottom of its panel, the chosen
// style upright at the top.
RoundScroller* BuildEyelinerDial(RectTransform* panel, const Shapes& shapes)
{
    RectTransform* holder = Place(panel, "EyelinerDial", {0.5f, 0.f}, {0.f, -280.f}, {560.f, 560.f});
    // The disc is a raycast target, so a drag that begins between two styles still lands on the
    // dial.
    UIBuild::Rounded(UIBuild::Stretch("Wheel", holder), Color(kPlum.r, kPlum.g, kPlum.b, 0.82f), shapes.pill)
        ->SetRaycastTarget(true);
    RectTransform* container = Place(holder, "Container", {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    RectTransform* item = Place(holder, "ItemTemplate", {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 100.f});
    auto* scrollItem = item->GetGameObject()->AddComponent<ScrollItem>();
    scrollItem->bg = UIBuild::Rounded(UIBuild::Stretch("Background", item), kCream, shapes.card);
    scrollItem->image = UIBuild::Fill(UIBuild::Stretch("Thumbnail", item, 10.f), Color::white);
    PassPointers(item);
    item->GetGameObject()->SetActive(false);
    // The wheel's radius is 280, so the pointer's centre is 20 outside the rim; turned by 45
    // degrees, the 36-unit square reaches about 25 inwards and its tip just overlaps the disc.
    RectTransform* pointer = Place(holder, "Pointer", {0.5f, 0.5f}, {0.f, 300.f}, {36.f, 36.f});
    pointer->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 45.f));
    UIBuild::Fill(pointer, kGold)->SetRaycastTarget(false);

    auto* dial = holder->GetGameObject()->AddComponent<RoundScroller>();
    dial->container = container;
    dial->scrollItemTemplate = scrollItem;
    dial->segments = 10;
    dial->distanceFromCenter = 205.f;
    dial->neighbouringItemsToShow = 2;
    return dial;
}

// The free-colour make-up panel: brushes on the left, a strip of shade buttons, a highlight.
DiyMakeupView* BuildMakeupPanel(RectTransform* screen, const Shapes& shapes)
{
    // Stands 560 above the bottom edge, 20 over the tool menus, which run from 400 to 540.
    RectTransform* panel = UIBuild::Rect("DiyMakeupView", screen, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 560.f},
                                         {-120.f, 200.f});
    UIBuild::Rounded(panel, Color(kCream.r, kCream.g, kCream.b, 0.9f), shapes.card);
    auto* view = panel->GetGameObject()->AddComponent<DiyMakeupView>();
    RectTransform* brushes = Place(panel, "Brushes", {0.f, 0.5f}, {130.f, 0.f}, {220.f, 160.f});
    for (int i = 0; i < 2; ++i)
    {
        Button* brush = MakeButton(brushes, "Brush" + std::to_string(i), {0.5f, 0.5f}, {-55.f + 110.f * float(i), 0.f},
                                   {96.f, 140.f}, kSoft, "", 30, kPlum, shapes.card);
        RectTransform* icon = UIBuild::Stretch("Icon", static_cast<RectTransform*>(brush->GetTransform()), 24.f);
        UIBuild::Rounded(icon, i == 0 ? kPlum : kAccent, shapes.pill)->SetRaycastTarget(false);
    }
    // The width is 300 less than the panel's and the centre is 130 to the right, which leaves 280
    // units on the left for the brushes and 20 on the right.
    RectTransform* viewport = UIBuild::Rect("Colours", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {130.f, 0.f},
                                            {-300.f, -40.f});
    auto* strip = viewport->GetGameObject()->AddComponent<ScrollRect>();
    // The width is fixed, not fitted. Ten shades of 110 with nine gaps of 20 take 1280 of the
    // 1400; an eleventh would need 1410, so the width has to grow with the number of shades.
    RectTransform* content = UIBuild::Rect("Content", viewport, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0.f, 0.f},
                                           {1400.f, 0.f});
    auto* row = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(20.f);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    for (int i = 0; i < 10; ++i)
        MakeButton(content, "Colour" + std::to_string(i), {0.f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}, Color::white, "", 20,
                   kPlum, shapes.pill);
    strip->SetContent(content);
    strip->SetHorizontal(true);
    strip->SetVertical(false);
    // A child of the content, so it scrolls with the shades. It is also that container's eleventh
    // child, after the ten buttons, which matters to code that goes through the children.
    RectTransform* highlight = Place(content, "Highlight", {0.f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
    UIBuild::Rounded(highlight, Color(kGold.r, kGold.g, kGold.b, 0.6f), shapes.pill)->SetRaycastTarget(false);
    // Without this the row would give the highlight a slot of its own, and it could not be laid
    // over a shade.
    highlight->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    view->m_MakeUpBrushesContainer = brushes;
    view->m_MakeUpColorScrollRect = strip;
    view->m_MakeUpColorsContainer = content;
    view->m_SelectedMakeUpColorHighlight = highlight;
    panel->GetGameObject()->SetActive(false);
    return view;
}

// The pop-up templates: a bubble with a word, or a face.
void BuildPopUps(GameplayView* hud, RectTransform* screen, const Shapes& shapes)
{
    RectTransform* holder = Place(screen, "Templates", {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    struct PopUp
    {
        const char* text;
        Color bubble;
        Color ink;
        bool face;
    };
    // Four words and three faces, the heart counting as a face. The flag picks the shape: a face
    // gets a square of 170 with a glyph of 110, a word a strip of 360 by 130 with letters of 64.
    const PopUp popUps[] = {
        {"WOW!", kAccent, Color::white, false},     {"SO GOOD!", kGold, kPlum, false},
        {"NICE!", kGreen, Color::white, false},     {"LOVE IT!", Color(0.55f, 0.4f, 0.9f, 1.f), Color::white, false},
        {"\U0001F60D", Color(1.f, 1.f, 1.f, 0.95f), Color::white, true},
        {"\U0001F60A", Color(1.f, 1.f, 1.f, 0.95f), Color::white, true},
        {"\u2764", Color(1.f, 0.86f, 0.9f, 0.95f), kAccent, true},
    };
    int index = 0;
    for (const PopUp& popUp : popUps)
    {
        const Vector2 size = popUp.face ? Vector2(170.f, 170.f) : Vector2(360.f, 130.f);
        RectTransform* rect = Place(holder, "PopUp" + std::to_string(index++), {0.5f, 0.5f}, {0.f, 0.f}, size);
        UIBuild::Rounded(rect, popUp.bubble, shapes.pill);
        Text* text = Caption(rect, "Text", {0.5f, 0.5f}, {0.f, 0.f}, size, popUp.text, popUp.face ? 110 : 64, popUp.ink);
        // A word wider than its bubble runs over the sides instead of breaking into two lines.
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        PassPointers(rect);
        rect->GetGameObject()->SetActive(false);
        hud->expressionTextsAndEmoticons.emplace_back(rect->GetGameObject());
    }
}

// Makes the full-screen shade with its card and stores the dialogue, the word, the face and the
// button in the view as separate parts, so each can be handled alone. Word, face and button hang
// from the card, so switching the dialogue off hides them too.
void BuildRetryDialogue(GameplayView* hud, RectTransform* screen, const Shapes& shapes)
{
    RectTransform* dialogue = UIBuild::Stretch("RetryDialogue", screen);
    UIBuild::Fill(dialogue, kShade);
    RectTransform* card = Place(dialogue, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {820.f, 760.f});
    UIBuild::Rounded(card, kCream, shapes.card);
    RectTransform* ouch = Place(card, "OuchText", {0.5f, 1.f}, {0.f, -120.f}, {700.f, 140.f});
    UIBuild::Label(ouch, "OUCH!", 110, kAngry);
    RectTransform* face = Place(card, "AngryIcon", {0.5f, 0.5f}, {0.f, 20.f}, {260.f, 260.f});
    UIBuild::Rounded(face, kAngry, shapes.pill);
    Caption(face, "Face", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 260.f}, "\U0001F620", 170, Color::white);
    Button* retry = MakeButton(card, "RetryButton", {0.5f, 0.f}, {0.f, 130.f}, {460.f, 150.f}, kAccent, "RETRY", 70,
                               Color::white, shapes.pill);
    hud->m_RetryDailogueObject = dialogue->GetGameObject();
    hud->m_RetryDailogueOuchText = ouch->GetGameObject();
    hud->m_RetryDailogueAngryIcon = face->GetGameObject();
    hud->m_RetryDailogueButton = retry;
    dialogue->GetGameObject()->SetActive(false);
}
} // namespace

namespace DayLoopScreens
{
// Returns the view with its object switched off, so nothing is seen until it is activated.
// ToolIcons has to hold a filled icon for each tool, since the menu loop indexes the set without a
// check.
GameplayView* BuildHud(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = UIBuild::Stretch("GameplayView", root);
    GameObject* object = screen->GetGameObject();
    auto* hud = object->AddComponent<GameplayView>();
    hud->m_UIObject = screen;
    hud->m_UIContainer = screen;
    hud->m_LevelText = Caption(screen, "LevelText", {0.5f, 1.f}, {0.f, -170.f}, {700.f, 110.f}, "LEVEL 1", 74, kPlum);
    hud->levelProgressHandler = BuildProgressBar(screen, shapes);

    RectTransform* anger = Place(screen, "Anger", {0.f, 1.f}, {270.f, -440.f}, {320.f, 44.f});
    UIBuild::Rounded(anger, kTrack, shapes.pill)->SetRaycastTarget(false);
    Image* filler = UIBuild::Fill(UIBuild::Stretch("Filler", anger, 6.f), kAngry);
    // A filled image is cut to a fraction of its width and not resized: at half, 154 of the 308
    // units left inside the track are drawn.
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(Image::FillMethod::Horizontal);
    filler->SetRaycastTarget(false);
    hud->AngerFiller = filler;
    Caption(anger, "Face", {0.f, 0.5f}, {-40.f, 0.f}, {70.f, 70.f}, "\U0001F620", 50, kAngry);

    // The current and next tool, by the level caption.
    const ToolIcons::Set& icons = ToolIcons::Get();
    hud->ToolsImages = icons.filled;
    RectTransform* indicator = Place(screen, "ToolIndicator", {1.f, 1.f}, {-170.f, -440.f}, {240.f, 110.f});
    hud->CurrentTool = UIBuild::Fill(Place(indicator, "CurrentTool", {0.5f, 0.5f}, {-55.f, 0.f}, {100.f, 100.f}), Color::white);
    hud->NextTool = UIBuild::Fill(Place(indicator, "NextTool", {0.5f, 0.5f}, {65.f, 0.f}, {70.f, 70.f}),
                                  Color(1.f, 1.f, 1.f, 0.6f));
    PassPointers(indicator);
    indicator->GetGameObject()->SetActive(false); // nothing in play sets it

    // One panel per tool, added in the enum's order, so the place of a panel in m_ToolsMenu is the
    // tool's value. All start switched off.
    for (int i = 0; i < ToolTypeCount; ++i)
    {
        const ToolType tool = ToolType(i);
        RectTransform* panel = UIBuild::Rect(std::string("Menu") + ToolMenuName(tool), screen, {0.f, 0.f}, {1.f, 0.f},
                                             {0.5f, 0.f}, {0.f, 400.f}, {-360.f, 140.f});
        UIBuild::Rounded(panel, Color(kCream.r, kCream.g, kCream.b, 0.85f), shapes.card)->SetRaycastTarget(false);
        Image* icon = UIBuild::Fill(Place(panel, "Icon", {0.f, 0.5f}, {80.f, 0.f}, {110.f, 110.f}), Color::white);
        icon->SetSprite(icons.filled[size_t(i)]);
        icon->SetRaycastTarget(false);
        Caption(panel, "Title", {0.5f, 0.5f}, {40.f, 0.f}, {560.f, 90.f}, ToolMenuName(tool), 50, kPlum);
        // Only this tool's panel carries the dial, which as its child appears and vanishes with
        // it.
        if (tool == ToolType::Tool3)
            hud->eyelinerRoundScroller = BuildEyelinerDial(panel, shapes);
        panel->GetGameObject()->SetActive(false);
        hud->m_ToolsMenu.emplace_back(panel);
    }

    // The buttons over the panels, so the dial never covers them.
    hud->m_ResetButton = MakeButton(screen, "ResetButton", {0.f, 0.f}, {150.f, 290.f}, {200.f, 130.f}, kCream, "RESET",
                                    44, kPlum, shapes.pill);
    Text* next = nullptr;
    Button* nextButton = MakeButton(screen, "NextButton", {1.f, 0.f}, {-190.f, 290.f}, {300.f, 140.f}, kAccent, "NEXT", 64,
                                    Color::white, shapes.pill, &next);
    nextButton->GetGameObject()->SetActive(false);
    hud->m_NextButton = nextButton;
    hud->m_NextButtonText = next;

    hud->m_MakeupView = BuildMakeupPanel(screen, shapes);
    RectTransform* hint = Place(screen, "FFTutorial", {0.5f, 0.5f}, {0.f, -260.f}, {820.f, 120.f});
    UIBuild::Rounded(hint, Color(kPlum.r, kPlum.g, kPlum.b, 0.8f), shapes.pill)->SetRaycastTarget(false);
    hud->m_FFTutorialText = Caption(hint, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {780.f, 110.f}, "Tap a part of the face", 50,
                                    Color::white)
                                ->GetTransform();
    hint->GetGameObject()->SetActive(false);
    hud->m_FFTutorial = hint->GetGameObject();
    BuildPopUps(hud, screen, shapes);
    BuildRetryDialogue(hud, screen, shapes);

    // The last child of the screen, so its white covers everything else there; as it is no raycast
    // target, presses go through it even while it shows.
    RectTransform* flash = UIBuild::Stretch("Flash", screen);
    hud->m_Flash = UIBuild::Fill(flash, Color::white);
    hud->m_Flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    object->SetActive(false);
    return hud;
}
} // namespace DayLoopScreens

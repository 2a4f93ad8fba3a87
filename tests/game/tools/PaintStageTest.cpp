#include "engine/audio/AudioSource.h"
#include "engine/object/Find.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/character/CharacterControls.h"
#include "game/core/GameConst.h"
#include "game/core/SoundsController.h"
#include "game/tools/eyemakeup/DiyEyeMakeUp.h"
#include "game/tools/eyemakeup/EyeLiner.h"
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/facemask/FaceMask.h"
#include "game/tools/haircolor/HairColor.h"
#include "game/tools/lipstick/LipStick.h"
#include "tests/game/tools/StageSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using stage_support::StepUntil;

// The share of the target's texels (alpha above half) that the mask copy shows painted.
float PaintedShare(const engine::Texture2D& mask, const engine::Texture2D& target)
{
    if (mask.Width() != target.Width() || mask.Height() != target.Height())
        return -1.f;
    int inside = 0, painted = 0;
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x)
            if (target.Pixels().GetPixel32(x, y).a > 127)
            {
                ++inside;
                painted += mask.Pixels().GetPixel32(x, y).r > 127 ? 1 : 0;
            }
    return inside ? float(painted) / float(inside) : -1.f;
}

struct PaintCase
{
    const char* what;
    ToolType tool;
    // The share its progress line reaches (0: the tool's own, for the customer or the level).
    float threshold;
    // The painted mask copy and its target, taken when the step completes.
    std::function<std::pair<const engine::Texture2D*, const engine::Texture2D*>(AbstractTool&)> masks;
    // What the face shows once the step is over.
    std::function<void(AbstractTool&, CharacterControls&)> face;
};

// Each painting tool on the stage, played by its player alone: the progress line rises to the
// tool's threshold, one completion is raised, the mask is painted over the target, and the face
// shows the finished step.
TEST(PaintStage, EachToolIsPaintedByTouchToCompletion)
{
    const auto faceMasks = [](AbstractTool& tool) {
        auto& paint = static_cast<PaintTool&>(tool);
        return std::make_pair(paint.m_MaskTexture2D.get(), static_cast<EyeMakeUp&>(tool).m_DefaultUVTexture.get());
    };
    const PaintCase cases[] = {
        {"eye shadow", ToolType::Tool2, 0.92f, faceMasks,
         [](AbstractTool& tool, CharacterControls&) {
             EXPECT_EQ(static_cast<EyeMakeUp&>(tool).m_MakeUpMaterial->GetTexture("_Mask1"), nullptr);
         }},
        {"eyeliner", ToolType::Tool3, 0.92f, faceMasks,
         [](AbstractTool& tool, CharacterControls&) {
             EXPECT_EQ(static_cast<EyeLiner&>(tool).m_MakeUpMaterial->GetTexture("_Mask2"), nullptr);
         }},
        {"lipstick", ToolType::Tool8, 0.f,
         [](AbstractTool& tool) {
             auto& lips = static_cast<LipStick&>(tool);
             return std::make_pair(lips.m_MaskTexture2D.get(), lips.m_DefaultUVTexture.get());
         },
         [](AbstractTool& tool, CharacterControls&) {
             const auto& lips = static_cast<LipStick&>(tool);
             EXPECT_EQ(lips.m_LipStickMaterial->GetTexture("_Mask"), nullptr);
             EXPECT_EQ(lips.m_LipStickMaterial->GetFloat("_DeformAmount"), 0.f);
         }},
        {"face mask", ToolType::Tool4, 0.85f,
         [](AbstractTool& tool) {
             auto& mask = static_cast<FaceMask&>(tool);
             return std::make_pair(mask.m_MaskTexture2D.get(), mask.m_DefaultUVTexture.get());
         },
         [](AbstractTool& tool, CharacterControls& customer) {
             const auto& mask = static_cast<FaceMask&>(tool);
             EXPECT_TRUE(mask.isPeelOffFaceMaskCompleted);
             EXPECT_EQ(mask._makeupMaterial->GetFloat("_PimplesDetail"), 0.f);
             EXPECT_FALSE(customer.faceMask->ActiveSelf()) << "the mask is gone after the tear-off";
         }},
        {"hair colour", ToolType::Tool9, 0.f,
         [](AbstractTool& tool) {
             auto& hair = static_cast<HairColor&>(tool);
             return std::make_pair(hair.m_MaskTexture2D.get(), hair.m_DefaultUVTexture.get());
         },
         [](AbstractTool& tool, CharacterControls&) {
             const auto& hair = static_cast<HairColor&>(tool);
             EXPECT_EQ(hair.m_HairMaterial->GetTexture("_Mask"), hair.m_MaskTexture) << "the hair shows the spray";
         }},
    };
    for (const PaintCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        engine::TestWorld world(11);
        ToolStage* stage = stage_support::Play({c.tool});
        AbstractTool* tool = nullptr;
        std::pair<const engine::Texture2D*, const engine::Texture2D*> masks{nullptr, nullptr};
        float share = -1.f, threshold = c.threshold;
        // The masks are read the frame the step completes, before anything is cleared away.
        const bool done = StepUntil(world, [&] {
            AbstractProcedure* procedure = stage->Gameplay().FindProcedureObject(c.tool);
            tool = procedure ? procedure->CurrentTool() : nullptr;
            const bool completed = std::any_of(stage->Events().begin(), stage->Events().end(),
                                               [](const ToolStage::Event& event) { return event.name == "tool_completed"; });
            if (completed && share < 0.f && tool)
            {
                masks = c.masks(*tool);
                if (masks.first && masks.second)
                    share = PaintedShare(*masks.first, *masks.second);
                if (const CharacterControls* customer = GameConst::CurrentCharacter.Get(); customer && dynamic_cast<LipStick*>(tool))
                    threshold = LipStick::ThresholdsOf(customer->type).complete;
                else if (auto* hair = dynamic_cast<HairColor*>(tool))
                    threshold = hair->completionPercentage;
            }
            return stage->Done();
        });
        ASSERT_TRUE(done) << "the player never finished";
        ASSERT_NE(tool, nullptr);

        int completions = 0;
        float first = -1.f, last = 0.f, low = 0.f;
        bool falls = false;
        for (const ToolStage::Event& event : stage->Events())
        {
            completions += event.name == "tool_completed" ? 1 : 0;
            if (event.name != "progress" || event.tool != c.tool)
                continue;
            if (first < 0.f)
                first = event.progress;
            falls = falls || event.progress < low - 1e-4f;
            low = std::max(low, event.progress);
            last = event.progress;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(falls) << "progress only rises";
        EXPECT_LT(first, 0.3f);
        // The face mask and the lipstick complete before their last report (which the level's
        // end then ignores), so the tool's own share is the one that reaches the threshold.
        EXPECT_GE(static_cast<PaintTool*>(tool)->currentProgress, threshold);
        EXPECT_GT(last, first);
        EXPECT_GT(share, 0.5f) << "the mask is painted over the target";
        c.face(*tool, *stage->Customer());
    }
}
// DIY make-up, switched on for these runs only. A touch that begins on the interface (a tap on
// the brush menu) only takes the brush out: its release ends nothing. The player's run (a brush
// and a shade from the menu, a hold until the bar has filled, one stroke over a lid) paints the
// skin the face shows, and that stroke's lift completes the step once.
TEST(PaintStage, DiyMakeUpCompletesOnTheLiftOfAStrokeNotOfAMenuTap)
{
    struct DiyOn
    {
        DiyOn() { GameConst::DiyMakeUpEnabled = true; }
        ~DiyOn() { GameConst::DiyMakeUpEnabled = false; }
    } on;
    {
        engine::TestWorld world(11);
        ToolStage* stage = stage_support::Play({ToolType::Tool2}, false);
        DiyEyeMakeUp* diy = nullptr;
        ASSERT_TRUE(StepUntil(world, [&] { return (diy = stage_support::Shown<DiyEyeMakeUp>(*stage, ToolType::Tool2)) != nullptr; }, 120));
        world.Step(30);
        // The menu: a panel in the bottom left corner of the screen.
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Menu");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>("Brushes", canvas->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(panel->GetTransform());
        rect->SetAnchors(engine::Vector2(0.f), engine::Vector2(0.f));
        rect->SetAnchoredPosition({150.f, 150.f});
        rect->SetSizeDelta({300.f, 300.f});
        panel->AddComponent<engine::Image>();
        engine::Canvas::ForceUpdateCanvases();
        stage->Finger().Press({150.f, 150.f}).Hold(5).Release();
        world.Step(20);
        for (const ToolStage::Event& event : stage->Events())
            EXPECT_NE(event.name, "tool_completed");
        EXPECT_FALSE(diy->isBrushOnScreen);
    }
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool2});
    DiyEyeMakeUp* diy = nullptr;
    ASSERT_TRUE(StepUntil(world, [&] {
        if (!diy)
            diy = stage_support::Shown<DiyEyeMakeUp>(*stage, ToolType::Tool2);
        return stage->Done();
    }));
    ASSERT_NE(diy, nullptr);
    int completions = 0;
    for (const ToolStage::Event& event : stage->Events())
        completions += event.name == "tool_completed" ? 1 : 0;
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(diy->m_NewSkinTexture && diy->m_DefaultSkinTexture);
    int changed = 0;
    const engine::Texture2D& painted = *diy->m_NewSkinTexture;
    for (int y = 0; y < painted.Height(); ++y)
        for (int x = 0; x < painted.Width(); ++x)
            changed += painted.Pixels().GetPixel32(x, y).r != diy->m_DefaultSkinTexture->Pixels().GetPixel32(x, y).r ? 1 : 0;
    EXPECT_GT(changed, 100) << "the stroke's paint stays in the skin";
}

// A hair-colour level after a completed colouring: loading it gives the hair a fresh, clean mask
// of its own, so her hair shows the new spray (and not the stand-in or the last level's paint).
TEST(PaintStage, AHairLevelAfterACompletedColouringShowsItsOwnSpray)
{
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool9});
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    auto* hair = static_cast<HairColor*>(stage->Gameplay().FindProcedureObject(ToolType::Tool9)->CurrentTool());
    const std::shared_ptr<engine::RenderTexture> completed = hair->m_MaskTexture;
    ASSERT_TRUE(hair->m_HairMaterial && stage->Gameplay().m_LevelData);

    hair->LoadLevel(*stage->Gameplay().m_LevelData);
    EXPECT_NE(hair->m_MaskTexture, completed) << "the mask is made again";
    EXPECT_EQ(hair->m_HairMaterial->GetTexture("_Mask"), hair->m_MaskTexture);
    EXPECT_EQ(hair->currentProgress, 0.f);
}

// The hair player sprays a hair to the top of its own range within two and a half minutes: her
// first colourable hair (the one the seed gives the first two) shows its crown at a slant, and
// the VIP comes after the trimmer, turned away as the spray begins.
TEST(PaintStage, TheHairPlayerReachesTheTopOfTheHairsRange)
{
    const struct
    {
        int customer;
        bool vip;
        std::vector<ToolType> tools;
    } cases[] = {{0, false, {ToolType::Tool9}}, {8, false, {ToolType::Tool9}}, {5, true, {ToolType::Tool1, ToolType::Tool9}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.customer);
        engine::TestWorld world(1);
        ToolStageOptions options;
        options.tools = c.tools;
        options.vip = c.vip;
        options.customer = c.customer;
        options.play = true;
        ToolStage* stage = ToolStage::Build(options);
        HairColor* hair = nullptr;
        ASSERT_TRUE(StepUntil(world, [&] { return (hair = stage_support::Shown<HairColor>(*stage, ToolType::Tool9)); }));
        const CharacterControls& customer = *stage->Customer();
        const int worn = c.vip ? customer.GetActiveHairIndex() : customer.currentVIPHairIndex;
        hair->completionPercentage = hair->VipCharacterCompletionValue[size_t(worn)].MaxValue;
        ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }, 150 * 30)) << "the spray stood at " << hair->currentProgress;
        EXPECT_GE(hair->currentProgress, hair->completionPercentage);
    }
}

// The cream phase ends with the finger still on the face: the tube's loop stops with it, and the
// peel that follows is played to the tear-off.
TEST(PaintStage, TheTubesLoopStopsWhenTheCreamPhaseEndsUnderTheFinger)
{
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool4});
    const auto* sounds = engine::FindObjectOfType<SoundsController>();
    ASSERT_NE(sounds, nullptr);
    const auto looping = [&] {
        const engine::AudioSource* loop = sounds->ToolSource(ToolType::Tool2);
        return loop && loop->IsPlaying();
    };
    FaceMask* mask = nullptr;
    bool heard = false;
    ASSERT_TRUE(StepUntil(world, [&] {
        mask = stage_support::Shown<FaceMask>(*stage, ToolType::Tool4);
        heard = heard || looping();
        return mask && mask->isApplyFaceMaskCompleted;
    }));
    EXPECT_TRUE(heard) << "the tube loops while the cream goes on";
    EXPECT_TRUE(stage->Finger().IsDown());
    world.Step(2);
    EXPECT_FALSE(looping());
    EXPECT_FALSE(mask->isPeelOffFaceMaskCompleted);
}

// Two tools in a row: the face mask's report after its completion is still the face mask's, so
// every progress line belongs to the tool last shown, and the eye shadow's starts from bare.
TEST(PaintStage, AReportAfterACompletionIsTheFinishedTools)
{
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool4, ToolType::Tool2});
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    std::vector<ToolType> shown;
    bool firstShadow = true;
    for (const ToolStage::Event& event : stage->Events())
    {
        if (event.name == "tool_shown")
            shown.push_back(event.tool);
        if (event.name != "progress")
            continue;
        EXPECT_FALSE(shown.empty() || shown.back() != event.tool) << "a line of " << ToolTypeName(event.tool) << " at " << event.frame;
        if (event.tool == ToolType::Tool2 && std::exchange(firstShadow, false))
        {
            EXPECT_LT(event.progress, 0.3f);
        }
    }
    EXPECT_EQ(shown.size(), 2u);
}

// The lipstick lays at most one stamp a frame, dents the lips while it presses and lets them go
// when the finger lifts.
TEST(PaintStage, TheLipstickLaysAStampAFrameAndItsDentGoesOnTheLift)
{
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool8});
    int lastStamps = -1, mostAFrame = 0, upFrames = 0;
    bool dented = false, dentWhileUp = false;
    ASSERT_TRUE(StepUntil(world, [&] {
        auto* lips = stage_support::Shown<LipStick>(*stage, ToolType::Tool8);
        if (!lips || !lips->m_PaintContainer || !lips->m_LipStickMaterial)
            return stage->Done();
        const int stamps = lips->m_PaintContainer->ChildCount();
        if (lastStamps >= 0)
            mostAFrame = std::max(mostAFrame, stamps - lastStamps);
        lastStamps = stamps;
        const float dent = lips->m_LipStickMaterial->GetFloat("_DeformAmount");
        dented = dented || dent > 0.f;
        upFrames = stage->Finger().IsDown() ? 0 : upFrames + 1;
        dentWhileUp = dentWhileUp || (upFrames >= 2 && dent > 0.f);
        return stage->Done();
    }));
    EXPECT_EQ(mostAFrame, 1);
    EXPECT_TRUE(dented) << "the lips dent under the pressing lipstick";
    EXPECT_FALSE(dentWhileUp) << "a lifted finger leaves no dent";
}

// The eyeliner's head overlay shows while the liner has not taken (5 %) and goes while a line is
// drawn past that.
TEST(PaintStage, TheEyelinerOverlayGoesOnceTheLinerTakes)
{
    engine::TestWorld world(11);
    ToolStage* stage = stage_support::Play({ToolType::Tool3});
    int held = 0;
    float before = 0.f; // the share a frame ago: a count lands after the frame's move
    bool shownBare = false, shownWhileDrawing = false;
    EyeLiner* pen = nullptr;
    ASSERT_TRUE(StepUntil(world, [&] {
        if (auto* shown = stage_support::Shown<EyeLiner>(*stage, ToolType::Tool3))
            pen = shown;
        const engine::GameObject* overlay = pen ? pen->m_HeadOverlayObject.Get() : nullptr;
        if (!overlay || stage->Gameplay().isToolComplete)
            return stage->Done();
        held = stage->Finger().IsDown() ? held + 1 : 0;
        shownBare = shownBare || (overlay->ActiveSelf() && pen->currentProgress <= 0.05f);
        shownWhileDrawing = shownWhileDrawing || (held >= 2 && before > 0.05f && overlay->ActiveSelf());
        before = pen->currentProgress;
        return stage->Done();
    }));
    EXPECT_TRUE(shownBare);
    EXPECT_FALSE(shownWhileDrawing);
}

} // namespace

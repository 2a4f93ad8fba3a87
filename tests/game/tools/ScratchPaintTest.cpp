/*
 * Plays tools on the stage by the automatic player and prints what happened, for reading by eye.
 * There are no expectations, so a pass says nothing about the painting. The first run takes its
 * tools from the environment and lists the stage's events; the others are fixed to the lipstick or
 * the hair colour and sample the tool's state as the world steps, or save its textures at the end.
 */
#include "engine/testing/TestWorld.h"
#include "game/content/stage/ToolStage.h"
#include <gtest/gtest.h>
#include <cstdio>

TEST(Scratch, Paint)
{
    // TOOLS holds tool numbers counted from 1, with any non-digit between them. When it is unset
    // the pointer is null, the loop does not run and the list stays empty.
    const char* which = std::getenv("TOOLS");
    std::vector<ToolType> tools;
    for (const char* p = which; p && *p; ++p)
        if (*p >= '0' && *p <= '9')
        {
            // atoi reads the whole run of digits, and the inner loop then moves to its last digit
            // so that it is not read again. "4,12" gives the values 3 and 11, while "412" would be
            // one number.
            int n = std::atoi(p);
            tools.push_back(ToolType(n - 1));
            while (p[1] >= '0' && p[1] <= '9') ++p;
        }
    engine::TestWorld world(3);
    ToolStageOptions options;
    options.tools = tools;
    options.play = true;
    ToolStage* stage = ToolStage::Build(options);
    // The cap of 7200 steps ends the run even if the player does not finish.
    for (int f = 0; f < 7200 && !stage->Done(); ++f)
        world.Step();
    // Ordinary progress lines are left out to keep the list short; those marked complete stay.
    // Adding 1 to the tool gives back the numbering used in TOOLS.
    for (const auto& e : stage->Events())
        if (e.name != "progress" || e.complete)
            std::printf("%d %s %d %.3f\n", e.frame, e.name.c_str(), int(e.tool) + 1, e.progress);
    float last = 0; for (const auto& e : stage->Events()) if (e.name == "progress") last = e.progress;
    std::printf("last progress %.3f\n", last);
}
#include "game/dayloop/GameplayController.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/lipstick/LipStick.h"
#include "game/character/CharacterControls.h"
#include "engine/physics/Physics.h"
#include "engine/object/Layers.h"
#include "engine/render3d/Camera.h"
TEST(Scratch, Lips)
{
    engine::TestWorld world(3);
    ToolStageOptions options;
    options.tools = {ToolType::Tool8};
    options.play = true;
    ToolStage* stage = ToolStage::Build(options);
    // A fixed count of steps that does not look at Done, so sampling can go on after the step is
    // over.
    for (int f = 0; f < 400; ++f)
    {
        world.Step();
        AbstractProcedure* p = stage->Gameplay().CurrentTool();
        // Null both while no procedure is current and when its tool is not a lipstick; such frames
        // print nothing.
        auto* tool = p ? dynamic_cast<LipStick*>(p->CurrentTool()) : nullptr;
        if (!tool || f % 10)
            continue;
        // The paint point is projected to the screen so that it can be compared with the finger's
        // position on the same line.
        const auto tip = stage->View().Screen(*tool->m_PaintPoint);
        // Besides the tool's state, this casts a ray through the tip against the Lips layer only.
        // Read the point and UV only when ray is 1; on 0 there was no hit to describe. The two z
        // values show how the lips and the tool's trigger lie in depth.
        std::printf("%d tip %.0f %.0f world %.2f %.2f finger %.0f %.0f down %d can %d stamps %d prog %.3f enabled %d\n", f, tip.x, tip.y,
                    tool->m_Tool->Position().x, tool->m_Tool->Position().y, stage->Finger().Position().x, stage->Finger().Position().y,
                    stage->Finger().IsDown(), tool->canPaint, tool->m_PaintContainer->ChildCount(), tool->currentProgress, tool->IsActiveAndEnabled()); auto* lc = stage->Customer()->lipsCollider.Get(); { engine::RaycastHit hit; bool h = engine::Physics::Raycast(stage->MainCamera()->ScreenPointToRay(engine::Vector3(tip, 0.f)), hit, 100.f, engine::LayerMask::GetMask({"Lips"})); std::printf("  ray %d at %.2f %.2f %.2f uv %.2f %.2f\n", h, hit.point.x, hit.point.y, hit.point.z, hit.textureCoord.x, hit.textureCoord.y); } std::printf("  lips active %d z %.2f trig z %.2f\n", lc->ActiveInHierarchy(), lc->GetTransform()->Position().z, tool->m_Tool->Find("Trigger")->Position().z); std::printf("  onscreen %d last %.2f tex %p pending %d\n", tool->isBrushOnScreen, tool->lastPaintTime, (void*)tool->m_DefaultUVTexture.get(), 0);
    }
}
#include "engine/platform/ImageConversion.h"
#include "game/tools/haircolor/HairColor.h"
TEST(Scratch, Hair)
{
    engine::TestWorld world(3);
    ToolStageOptions options;
    options.tools = {ToolType::Tool9};
    options.play = true;
    ToolStage* stage = ToolStage::Build(options);
    // The steps run in one go, so the images and numbers below show only the state after step
    // 3000.
    world.Step(3000);
    auto* tool = dynamic_cast<HairColor*>(stage->Gameplay().CurrentTool()->CurrentTool());
    // The painted copy and its target are saved as a pair, to see which parts of the hair the
    // spray missed.
    engine::ImageConversion::WritePNG(*tool->m_MaskTexture2D, "/tmp/p2/hairmask.png");
    engine::ImageConversion::WritePNG(*tool->m_DefaultUVTexture, "/tmp/p2/hairtarget.png");
    std::printf("target %.2f progress %.3f yaw %.1f\n", tool->completionPercentage, tool->currentProgress, stage->Customer()->characterTransform->LocalEulerAngles().y);
}
// Follows the same tool from the start, where the run above looks only at the end.
TEST(Scratch, HairTrace)
{
    engine::TestWorld world(3);
    ToolStageOptions options;
    options.tools = {ToolType::Tool9};
    options.play = true;
    ToolStage* stage = ToolStage::Build(options);
    for (int f = 0; f < 600; ++f)
    {
        world.Step();
        AbstractProcedure* p = stage->Gameplay().CurrentTool();
        auto* tool = p ? dynamic_cast<HairColor*>(p->CurrentTool()) : nullptr;
        // Every fourth step is printed, closer than the lipstick's every tenth.
        if (!tool || f % 4)
            continue;
        const auto tip = stage->View().Screen(*tool->m_PaintPoint);
        // The name after ev is the newest event on the stage at that step, which ties a movement
        // to what it set off.
        std::printf("%d tip %.0f %.0f world %.2f %.2f finger %.0f %.0f down %d ev %s prog %.3f\n", f, tip.x, tip.y,
                    tool->m_Tool->Position().x, tool->m_Tool->Position().y, stage->Finger().Position().x, stage->Finger().Position().y,
                    stage->Finger().IsDown(), stage->Events().back().name.c_str(), tool->currentProgress);
        // The customer's turn is printed beside the drag, so the two can be followed together.
        std::printf("   yaw %.1f drag %.1f %.1f onscreen %d\n", stage->Customer()->characterTransform->LocalEulerAngles().y, tool->m_drag.x, tool->m_drag.y, tool->isBrushOnScreen);
    }
}

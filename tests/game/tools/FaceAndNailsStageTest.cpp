#include "engine/object/Find.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshFilter.h"
#include "game/character/CharacterControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/facemask/FaceMask.h"
#include "game/tools/nails/HandView.h"
#include "game/tools/nails/NailCutter.h"
#include "game/tools/nails/NailDoneProgress.h"
#include "tests/game/tools/StageSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Vector2;
using stage_support::StepUntil;

int Count(const ToolStage& stage, const std::string& name)
{
    int count = 0;
    for (const ToolStage::Event& event : stage.Events())
        count += event.name == name ? 1 : 0;
    return count;
}

// The player reads the tint and drags every feature of the stage's row (all four are pulled
// aside) back to green: one release per feature, a progress report every held frame, one
// completion, and every feature at least 95 % restored.
TEST(FaceFixStage, ThePlayerDragsEachFeatureBackByItsTint)
{
    engine::TestWorld world(9);
    ToolStage* stage = stage_support::Play({ToolType::Tool7});
    auto* tool = static_cast<FaceFixCharacterController*>(stage->Gameplay().FindProcedureObject(ToolType::Tool7)->CurrentTool());
    ASSERT_TRUE(StepUntil(world, [&] { return tool->isAllSet; }, 60));
    const float before = tool->DistortionValue();
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); })) << "the face was never fixed";
    EXPECT_EQ(Count(*stage, "tool_completed"), 1);
    EXPECT_EQ(Count(*stage, "release"), 4);
    for (CharacterBodyPart part : {CharacterBodyPart::Jaw, CharacterBodyPart::Nose, CharacterBodyPart::Cheek, CharacterBodyPart::CheekBlow})
        EXPECT_GE(tool->PartProgress(part), FaceFixCharacterController::DoneProgress);
    // Held frames report even when still; the last report is near 1 from a face well off it.
    EXPECT_GT(Count(*stage, "progress"), 4 * 10);
    EXPECT_LT(before, 80.f);
    EXPECT_GT(stage->Events().back().name == "stage_done" ? tool->ProgressValue : 0.f, 0.97f);
}

// The face fix has no moving part, yet it is put away like any tool: its feature colliders and
// highlight go with it, and the face mask after it is laid by touch on a face they no longer cover.
TEST(FaceFixStage, TheNextToolFindsTheFaceClearOfItsColliders)
{
    engine::TestWorld world(7);
    ToolStage* stage = stage_support::Play({ToolType::Tool7, ToolType::Tool4}, true, 5);
    ASSERT_TRUE(StepUntil(world, [&] { return stage_support::Shown<FaceMask>(*stage, ToolType::Tool4) != nullptr; }));
    world.StepSeconds(0.6f);
    const auto* model = stage->Customer()->GetComponentInParent<CharacterModelRefs>(true);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->m_blendShapeColliders->ActiveInHierarchy());
    EXPECT_FALSE(model->m_highlightFace->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(StepUntil(world, [&] { return stage->Done(); })) << "the face mask was never finished";
}

class NailStage
{
public:
    explicit NailStage(bool play) : world(4)
    {
        ToolStageOptions options;
        options.nails = true;
        options.play = play;
        stage = ToolStage::Build(options);
        cutter = engine::FindObjectOfType<NailCutter>(true);
        hand = stage->Gameplay().m_GameplayWorldRefs->m_HandView.Get();
    }

    // Vertex counts of the nail meshes: a cut changes them.
    std::vector<int> Shapes() const
    {
        std::vector<int> counts;
        for (const NailView& nail : hand->m_Nails)
            for (const engine::MeshFilter* filter : {nail.baseMeshView.Get(), nail.tipMeshView.Get()})
                counts.push_back(filter->SharedMesh()->VertexCount());
        return counts;
    }

    engine::TestWorld world;
    ToolStage* stage = nullptr;
    NailCutter* cutter = nullptr;
    HandView* hand = nullptr;
};

// The player cuts nail after nail until Next is offered: the tips are shorter and pieces fly.
TEST(NailCuttingStage, ThePlayerCutsUntilNextIsOffered)
{
    NailStage nails(true);
    std::vector<float> tips;
    for (const NailView& nail : nails.hand->m_Nails)
        tips.push_back(NailDoneProgress::CalculateFacingArea(*nail.tipMeshView->SharedMesh(), engine::Vector3(0.f, 0.f, -1.f)));
    ASSERT_TRUE(StepUntil(nails.world, [&] { return nails.stage->Gameplay().isNextOffered; }, 1200));
    EXPECT_GE(Count(*nails.stage, "cut"), 1);
    int shorter = 0;
    for (size_t i = 0; i < tips.size(); ++i)
        shorter += NailDoneProgress::CalculateFacingArea(*nails.hand->m_Nails[i].tipMeshView->SharedMesh(), engine::Vector3(0.f, 0.f, -1.f)) <
                           tips[i] * 0.99f
                       ? 1
                       : 0;
    EXPECT_GE(shorter, 1);
    EXPECT_EQ(Count(*nails.stage, "stage_done"), 1) << "the step ends with Next";
}

// The clipper keeps to x within 2 and z from -16 to -12 at its own height, however far the
// finger goes; a release where the plane meets no nail cuts nothing.
TEST(NailCuttingStage, TheClipperKeepsToItsBoxAndAMissCutsNothing)
{
    NailStage nails(false);
    engine::TouchScript& finger = nails.stage->Finger();
    engine::Transform& clipper = *nails.cutter->m_NailCutterTransform;
    const float height = clipper.Position().y;
    const std::vector<int> uncut = nails.Shapes();
    struct Case
    {
        Vector2 drag;
        float x, z;
    };
    const Case cases[] = {{{3000.f, 3000.f}, 2.f, -12.f}, {{-6000.f, -6000.f}, -2.f, -16.f}, {{6000.f, 6000.f}, 2.f, -12.f}};
    finger.Press(Vector2(540.f, 400.f));
    for (const Case& c : cases)
    {
        finger.MoveBy(c.drag, 60.f).Hold(40);
        ASSERT_TRUE(StepUntil(nails.world, [&] { return finger.Done(); }, 400));
        EXPECT_FLOAT_EQ(clipper.Position().x, c.x);
        EXPECT_FLOAT_EQ(clipper.Position().z, c.z);
        EXPECT_FLOAT_EQ(clipper.Position().y, height);
    }
    // At z -12 the edge is past every fingertip.
    finger.Release();
    nails.world.Step(10);
    EXPECT_EQ(nails.Shapes(), uncut);
    EXPECT_EQ(Count(*nails.stage, "next_offered"), 0);
}
} // namespace

// The hair and shape tools: one frame of the face-shape fix's drag (the morph on both face
// renderers, the progress, the overlay tints), also with the face's deformed meshes rebuilt as a
// frame's drawing needs them with all twelve distortion shapes in use; and the frames of the
// beard trimmer's count of 3,000 strands.
#include "bench/SeatedCustomer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/content/tools/FaceFixKit.h"
#include "game/content/tools/TrimmerKit.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"

#include <benchmark/benchmark.h>

namespace
{
const char* const kShapes[] = {"Jaw-Up", "Jaw-Down", "Jaw-Right", "Jaw-Left", "Nose-Up", "Nose-Down",
                               "Nose-Right", "Nose-Left", "Cheek-Left", "CheekBlow-Left", "Cheek-Right", "CheekBlow-Right"};

struct FaceFixBench
{
    FaceFixBench() : stage(0)
    {
        FaceFixLevel row;
        row.m_Jaw = row.m_Nose = row.m_CheekLeft = row.m_CheekRight = 1;
        row.m_FaceFix = {FaceFixSequence::Jaw, FaceFixSequence::Nose, FaceFixSequence::Cheek, FaceFixSequence::CheekBlow};
        stage.data->m_FaceFixDataModel = {row};
        stage.gameplay->SetUpCharacter();
        NormalProcedure* procedure = FaceFixKit::Build(engine::GameObject::Create("Tools")->GetTransform());
        tool = static_cast<FaceFixCharacterController*>(procedure->CurrentTool());
        tool->Initialize();
        tool->m_IsToolInUse = true;
        tool->LoadLevel(*stage.data->m_LevelData);
        tool->OnToolStatusChanged(true);
        tool->m_selectedBodyPart = CharacterBodyPart::Jaw;
        // Every distortion shape carries weight, so the deformation works on all twelve.
        CharacterModelRefs& model = *tool->m_currentCharacterModel;
        for (const char* name : kShapes)
        {
            const int index = model.m_characterSkinRenderer->SharedMesh()->GetBlendShapeIndex(name);
            model.m_characterSkinRenderer->SetBlendShapeWeight(index, 60.f);
            model.m_highlightFace->SetBlendShapeWeight(index, 60.f);
        }
    }

    // A drag that goes back and forth, so the weights stay where they are on average.
    void DragFrame(int frame)
    {
        const float side = frame % 2 == 0 ? 3.f : -3.f;
        tool->FixFace(engine::Vector3(side, -side, 0.f));
        tool->UpdateOverlayColors();
    }

    SeatedCustomer stage;
    FaceFixCharacterController* tool = nullptr;
};

void BM_FaceFixDragFrame(benchmark::State& state)
{
    FaceFixBench bench;
    int frame = 0;
    for (auto _ : state)
        bench.DragFrame(frame++);
}
BENCHMARK(BM_FaceFixDragFrame)->Unit(benchmark::kMicrosecond);

void BM_FaceFixDragFrameWithDeformedFace(benchmark::State& state)
{
    FaceFixBench bench;
    CharacterModelRefs& model = *bench.tool->m_currentCharacterModel;
    int frame = 0;
    for (auto _ : state)
    {
        bench.DragFrame(frame++);
        benchmark::DoNotOptimize(model.m_characterSkinRenderer->DeformedMesh().VertexCount());
        benchmark::DoNotOptimize(model.m_highlightFace->DeformedMesh().VertexCount());
    }
}
BENCHMARK(BM_FaceFixDragFrameWithDeformedFace)->Unit(benchmark::kMicrosecond);

// A beard of 3,000 strands, counted by the beard trimmer frame by frame: each measured frame
// is one frame of the count (500 strands looked at) and the rest of the frame's work.
void BM_BeardCountFrame(benchmark::State& state)
{
    SeatedCustomer stage(6);
    stage.gameplay->SetUpCharacter();
    auto* man = static_cast<MaleCharacterControls*>(GameConst::CurrentCharacter.Get());
    CharacterBeard* beard = man->m_Beard.Get();
    std::vector<BeardHair> hairs;
    const std::vector<BeardHair>& style = man->m_Styles->m_TrimmerStyles.front()->m_Hairs;
    for (int i = 0; i < 3000; ++i)
        hairs.push_back(style[size_t(i) % style.size()]);
    beard->GenerateBeard(hairs);
    TrimmerProcedure* procedure = TrimmerKit::Build(engine::GameObject::Create("Tools")->GetTransform());
    auto* trimmer = static_cast<BeardTrimmer*>(procedure->m_Tools[1].Get());
    trimmer->GetGameObject()->SetActive(true);
    for (engine::BoxCollider* collider : beard->m_BeardContainer->GetGameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        trimmer->m_TotalExtraBeardHairs.emplace_back(collider);
    stage.world.StepSeconds(0.2f);
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!trimmer->progressSequence.IsRunning())
        {
            trimmer->UpdateProgress();
            stage.world.StepSeconds(0.11f); // the quiet before the count
        }
        state.ResumeTiming();
        stage.world.Step(1);
    }
}
BENCHMARK(BM_BeardCountFrame)->Unit(benchmark::kMicrosecond);

// The same frame of the seated man without a count running, to set the count's share apart.
void BM_BeardFrameWithoutCount(benchmark::State& state)
{
    SeatedCustomer stage(6);
    stage.gameplay->SetUpCharacter();
    auto* man = static_cast<MaleCharacterControls*>(GameConst::CurrentCharacter.Get());
    std::vector<BeardHair> hairs;
    const std::vector<BeardHair>& style = man->m_Styles->m_TrimmerStyles.front()->m_Hairs;
    for (int i = 0; i < 3000; ++i)
        hairs.push_back(style[size_t(i) % style.size()]);
    man->m_Beard->GenerateBeard(hairs);
    stage.world.StepSeconds(0.2f);
    for (auto _ : state)
        stage.world.Step(1);
}
BENCHMARK(BM_BeardFrameWithoutCount)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

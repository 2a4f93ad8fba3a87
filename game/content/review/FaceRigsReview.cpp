/*
 * Shows the face rigs without playing a level. Apply works on a seated customer and goes through
 * the gameplay controller's own loading calls, so the brows, beard and head tilt come from the
 * game's code; its steps run in a fixed order, each switched on by an option. BuildTargetsSheet
 * needs neither customer nor controller: it gathers the paint textures in one list, makes a face
 * for each and works out the camera framing from the number of rows.
 */
#include "game/content/review/FaceRigsReview.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/content/CustomerLooks.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"
#include "game/content/levelart/LevelArt.h"
#include "game/content/review/ReviewTrimmer.h"
#include "game/core/ExtensionMethods.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <algorithm>
#include <string>

using engine::Vector3;

namespace
{
constexpr int kSheetColumns = 10;
// Tile sizes are in metres and get multiplied by the model scale wherever they become world
// positions.
constexpr float kTileWidth = 0.2f; // metres of face per tile, life-size
constexpr float kTileHeight = 0.3f;
constexpr float kScreenAspect = 1080.f / 1920.f;

// The strands nearest the chin's middle, as a trimmer's first pass would take them.
void CutStrands(CharacterBeard& beard, int count)
{
    engine::Transform* container = beard.m_BeardContainer.Get();
    // With no container there is nothing to cut, and nothing is logged.
    if (!container)
        return;
    std::vector<BeardHairMono*> strands;
    // Children without a strand component are passed over, so the container may hold other objects
    // too.
    for (int i = 0; i < container->ChildCount(); ++i)
        if (auto* strand = container->GetChild(i)->GetGameObject()->GetComponent<BeardHairMono>())
            strands.push_back(strand);
    // The chin is given in the container's own space and turned into a world point, because the
    // strands are compared by world position.
    const Vector3 chin = container->TransformPoint(Vector3(0.f, -0.09f, 0.07f));
    std::sort(strands.begin(), strands.end(),
              [&](BeardHairMono* a, BeardHairMono* b)
              {
                  return glm::length(a->GetTransform()->Position() - chin) <
                         glm::length(b->GetTransform()->Position() - chin);
              });
    // Asking for more strands than have grown cuts those there are: 50 asked of 30 cuts 30.
    const int cut = std::min(count, int(strands.size()));
    for (int i = 0; i < cut; ++i)
        strands[size_t(i)]->SetFalling();
    engine::Debug::Log("review: cut " + std::to_string(cut) + " of " + std::to_string(strands.size()) +
                       " strands");
}

// A face of the oval head, eyes shut so a lid's make-up shows whole, facing the camera.
engine::GameObject* SheetFace(const Vector3& position, const std::shared_ptr<engine::Material>& material)
{
    const HeadGeometry& head = HeadGeometry::For(CustomerLayout::HeadShape::Oval);
    engine::GameObject* face = engine::GameObject::Create("TargetFace");
    face->GetTransform()->SetPosition(position);
    // Half a turn makes the face look towards -z, where the camera stands.
    face->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    face->GetTransform()->SetLocalScale(Vector3(CustomerLayout::ModelScale));
    auto* skin = face->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(head.FaceMesh());
    skin->SetSharedMaterial(material);
    return face;
}
} // namespace

namespace FaceRigsReview
{
// Runs the steps the options ask for on a customer who is already seated. The level art and level
// data are set first because the brow and beard steps load from the controller and world they are
// stored in. A part that is missing skips its own step and leaves the others to run.
void Apply(const ReviewOptions& options, GameplayController& gameplay, GameplayWorldRefs& world,
           CharacterControls& hub)
{
    if (options.eyebrows || options.beard)
    {
        world.m_EyebrowLevelsRefs = LevelArt::Build().refs;
        // The level the customer was dressed for, as LoadGame takes it.
        const GameManager* manager = Singleton<GameManager>::Instance();
        // Either a missing manager or missing game data gives null here, and the controller then
        // keeps the level data it has.
        if (const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr)
            gameplay.m_LevelData = data->m_LevelData;
    }
    if (options.eyebrows)
    {
        gameplay.LoadEyebrow();
        if (CharacterEyebrow* rig = hub.m_Eyebrows.Get())
            rig->AnimateEyehair();
    }
    if (options.beard)
    {
        gameplay.LoadBeard();
        CharacterBeard* beard = gameplay.beard.Get();
        // The cut is tried just when a beard exists, so --cut has no effect without --beard.
        if (!beard)
            engine::Debug::LogError("review: no beard grew (a man whose level has the trimmer grows one)");
        else if (options.cut > 0)
            CutStrands(*beard, options.cut);
    }
    if (options.wrongMove)
    {
        // The trimmer is put into the world and the head controls are initialised before the wrong
        // move is played.
        ReviewTrimmer::Build(world);
        if (CharacterHeadControls* head = hub.m_HeadControls.Get())
            head->Init();
        gameplay.WrongMove(options.wrongMoveY, 1.f);
    }
}

// Lays out one face per texture, ten to a row, in the order the lists are added below. A new kind
// of target needs one more add call, and the grid and framing follow from the list's length.
void BuildTargetsSheet(Vector3& lookAt, float& size)
{
    const std::shared_ptr<EyebrowLevelsRefs> art = LevelArt::Build().refs;
    const CustomerLooks::Look& look = CustomerLooks::NormalLooks().front();
    const CharacterTone tone = CustomerLooks::ToneOf(look);
    // The skin is tinted once and shared by the faces, since it is the same on each tile.
    const std::shared_ptr<engine::Texture2D> skin =
        ExtensionMethods::Multiply(tone.skinTexture, tone.skinColor);

    struct Tile
    {
        std::shared_ptr<engine::Texture2D> texture;
        // True when the texture belongs on the lips' patch and not in the face material's details
        // slot.
        bool lips = false;
    };
    std::vector<Tile> tiles;
    auto add = [&tiles](const EyebrowLevelsRefs::Textures& list, bool lips = false)
    {
        for (const auto& texture : list)
            tiles.push_back({texture, lips});
    };
    add(art->EyeMakeUps);
    add(art->VIPEyeMakeUps);
    add(art->EyeLiners);
    add(art->VIPEyeLiners);
    add(art->FaceMasks);
    add(art->VIPFaceMasks);
    add(art->Pimples);
    add(art->VIPPimples);
    add(art->VIPMalePimples);
    add(art->FaceHairs);
    // Just the first lipstick's textures are shown, so that list must not be empty; the bare lips
    // below are added in full.
    add(art->LipSticks.front().textures, true);
    for (const SaloonView::TexturesList& bare : art->DefaultLipSticks)
        add(bare.textures, true);

    const HeadGeometry& head = HeadGeometry::For(CustomerLayout::HeadShape::Oval);
    const float scale = CustomerLayout::ModelScale;
    // Rounds up, so 43 tiles take (43 + 9) / 10 = 5 rows.
    const int rows = (int(tiles.size()) + kSheetColumns - 1) / kSheetColumns;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        const int column = int(i) % kSheetColumns, row = int(i) / kSheetColumns;
        // Columns are centred on x = 0: the first is at -4.5 * 0.2 = -0.9 metres and the tenth at
        // 0.9, before scaling. Rows go down from y = 0.
        const Vector3 position((float(column) - 0.5f * float(kSheetColumns - 1)) * kTileWidth * scale,
                               -float(row) * kTileHeight * scale, 0.f);
        // A material for each face, because the details texture set on it differs from tile to
        // tile.
        auto material =
            SceneParts::NewMaterial(engine::BuiltinShaders::Face, "makeup", engine::Color::white, skin);
        material->SetFloat("_Smoothness", 0.22f);
        engine::GameObject* face = SheetFace(position, material);
        if (!tiles[i].lips)
        {
            material->SetTexture("_Details1Texture", tiles[i].texture);
            continue;
        }
        // The lipsticks are drawn in the lips' own map: on the lips' patch, over the face.
        engine::GameObject* lips =
            SceneParts::Child(face->GetTransform(), "Lips", Vector3(0.f, 0.f, 0.0005f));
        auto paint = SceneParts::NewMaterial(engine::BuiltinShaders::Transparent, "Lipstick",
                                             engine::Color::white, tiles[i].texture);
        paint->SetRenderQueue(3000);
        SceneParts::AddMesh(lips, head.LipsColliderMesh(), {paint});
    }
    // The middle of the rows: with 5 rows it is 2 * 0.3 = 0.6 metres below the first, before
    // scaling.
    lookAt = Vector3(0.f, -0.5f * float(rows - 1) * kTileHeight * scale, 0.f);
    // Half of the larger need, height or width, plus two percent of margin. Ten columns are 2
    // metres wide, which on a 1080 x 1920 screen takes 2 / 0.5625 = 3.56 of height, so the width
    // decides up to 11 rows and the height from 12 on.
    size = 0.51f * std::max(float(rows) * kTileHeight, float(kSheetColumns) * kTileWidth / kScreenAspect) *
           scale;
}
} // namespace FaceRigsReview

/*
 * Photographs each of the rig's framings and shows the pictures together as a grid. Start hides
 * the sheet's layer from the two rig cameras and begins a routine that frames, waits a frame and
 * renders one view at a time. LayOut then turns the rig cameras off, puts each picture on a quad
 * and adds a camera that sees just the sheet's layer. The rig must be filled in before Start runs,
 * and done is set last, when the grid is complete.
 */
#include "game/content/review/CameraSheet.h"

#include "engine/core/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTexture.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/review/RigReview.h"

#include <iterator>
#include <memory>
#include <vector>

using engine::Vector3;

namespace
{
constexpr int kCellWidth = 360, kCellHeight = 640;
constexpr float kCellUnits = 3.f; // a cell's width in the sheet's world units
constexpr int kColumns = 3;

std::shared_ptr<engine::Mesh> CellQuad()
{
    // The quad keeps the picture's proportions: 1.5 units to each side and 1.5 * 640 / 360 = 2.67
    // up and down.
    const float w = kCellUnits * 0.5f, h = w * float(kCellHeight) / float(kCellWidth);
    MeshBuilder builder;
    const int a = builder.AddVertex(Vector3(-w, -h, 0.f), engine::Vector2(0.f, 0.f));
    const int b = builder.AddVertex(Vector3(w, -h, 0.f), engine::Vector2(1.f, 0.f));
    const int c = builder.AddVertex(Vector3(w, h, 0.f), engine::Vector2(1.f, 1.f));
    const int d = builder.AddVertex(Vector3(-w, h, 0.f), engine::Vector2(0.f, 1.f));
    // The face points to -z because the sheet's camera stands 10 units away on that side.
    builder.AddQuadFacing(a, b, c, d, Vector3(0.f, 0.f, -1.f));
    return builder.Build("SheetCell");
}
} // namespace

void CameraSheet::Start()
{
    const int hidden = ~(1 << kSheetLayer);
    // Clearing one bit keeps whatever else the camera was set to draw.
    rig.mainCamera->SetCullingMask(rig.mainCamera->CullingMask() & hidden);
    rig.salonCamera->SetCullingMask(rig.salonCamera->CullingMask() & hidden);
    StartRoutine(DrawViews());
}

engine::Routine CameraSheet::DrawViews()
{
    m_Pictures.clear();
    for (const char* view : kViews)
    {
        RigReview::Frame(rig, view);
        co_await engine::NextFrame(); // the customer and the effects settle in the framing
        auto picture = std::make_shared<engine::RenderTexture>(kCellWidth, kCellHeight, 24);
        picture->SetName(std::string("Sheet ") + view);
        engine::Camera* camera = RigReview::CameraOf(rig, view);
        // The target is set for this single render and then cleared, so the camera does not go on
        // drawing into a finished picture.
        camera->SetTargetTexture(picture);
        camera->Render();
        camera->SetTargetTexture(nullptr);
        m_Pictures.push_back(picture);
    }
    LayOut();
}

void CameraSheet::LayOut()
{
    rig.mainCamera->GetGameObject()->SetActive(false);
    rig.salonCamera->GetGameObject()->SetActive(false);
    const float cellHeight = kCellUnits * float(kCellHeight) / float(kCellWidth);
    // Rounds up, so the eight views need (8 + 2) / 3 = 3 rows and the last cell stays empty.
    const int rows = (int(std::size(kViews)) + kColumns - 1) / kColumns;
    const Vector3 origin(0.f, 1000.f, 0.f); // far from the salon
    const auto quad = CellQuad();
    for (size_t i = 0; i < m_Pictures.size(); ++i)
    {
        const int column = int(i) % kColumns, row = int(i) / kColumns;
        // Columns lie at -3, 0 and 3, and three rows at 5.33, 0 and -5.33 from the origin. The -1
        // centres the grid for three columns, so it has to change along with kColumns.
        const Vector3 at = origin + Vector3((float(column) - 1.f) * kCellUnits, (float(rows - 1) * 0.5f - float(row)) * cellHeight, 0.f);
        engine::GameObject* cell = SceneParts::Child(GetTransform(), "Cell", at);
        cell->SetLayer(kSheetLayer);
        // Each cell needs a material of its own, since the picture is set on the material.
        SceneParts::AddMesh(cell, quad, {SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, "SheetCell", engine::Color::white, nullptr)});
        cell->GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetMainTexture(m_Pictures[i]);
    }
    engine::GameObject* cameraObject = SceneParts::Child(GetTransform(), "SheetCamera", origin - Vector3(0.f, 0.f, 10.f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height: three rows of 5.33 give 8, which fits the grid from top
    // to bottom.
    camera->SetOrthographicSize(cellHeight * float(rows) * 0.5f);
    camera->SetCullingMask(1 << kSheetLayer);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.15f, 0.13f, 0.14f, 1.f));
    camera->SetDepth(5.f);
    done = true;
}

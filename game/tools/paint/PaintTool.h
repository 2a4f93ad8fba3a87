#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/tween/Tween.h"
#include "game/tools/framework/AbstractTool.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class GameplayController;
class ToolBurshObjectPool;

// What every painting tool shares: brush stamps from the game's pool laid at the texture
// coordinate a ray from the main camera hits, under a container that the tool's orthographic
// mask camera (size 0.5, centred on it) renders into a 256 x 256 mask every frame; the mask is
// read back into a copy, at most once per print delay, for the coverage measure to count on a
// worker. Each tool says when it paints, what its ray may hit and what its measure decides.
//
// A mask copy is never rewritten while a count of it is pending: the tools skip the read-back
// then, and clear only after completing the pending count.
class PaintTool : public AbstractTool
{
public:
    PaintTool() = default;
    PaintTool(const PaintTool& other) = default;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    static constexpr int kMaskSize = 256;

    // Authored: the stamps' parent (the mask camera looks at it), the camera, the tip that is
    // ray-cast, the circle shown while painting and the model's materials faded meanwhile.
    engine::Ref<engine::Transform> m_PaintContainer;
    engine::Ref<engine::Camera> m_MaskCamera;
    engine::Ref<engine::Transform> m_PaintPoint;
    engine::Ref<engine::GameObject> Circle;
    std::vector<std::shared_ptr<engine::Material>> ToolMaterials;
    engine::Color m_brushColor = engine::Color::red;
    // The final scale of a stamp.
    float m_brushSize = 0.06f;
    // Stamp spacing in container space: stamps are laid half of it apart.
    float brushSize = 0.0375f;
    float m_PrintDelay = 0.5f;

    engine::Camera* m_MainCamera = nullptr;
    std::shared_ptr<engine::RenderTexture> m_MaskTexture;
    std::shared_ptr<engine::Texture2D> m_MaskTexture2D;
    engine::Rect rectReadPicture;
    int textureWidth = kMaskSize;
    int textureHeight = kMaskSize;
    engine::Ref<GameplayController> gameplayController;
    engine::Ref<ToolBurshObjectPool> m_brushPool;
    float currentProgress = 0.f;
    float lastPaintTime = 0.f;
    bool isBrushOnScreen = false;
    bool isBrushReady = false;
    engine::Vector3 lastUVWorldPoint{0.f};

protected:
    engine::Tween m_GuideTween;

    // The main camera, the game's controller and pool, and the mask size.
    void TakeSceneReferences();
    // A fresh mask (released first) as the mask camera's target, and its copy.
    void GenerateRenderTexture(engine::RenderTextureFormat format = engine::RenderTextureFormat::R8,
                               engine::TextureFormat copyFormat = engine::TextureFormat::RGBA32);
    void RenderMask();
    // The mask as the camera last rendered it, into the copy.
    void UpdateMaskTexture();

    // A ray from `camera` through `screenPoint`; the first collider within `maxDistance`.
    static bool CastRay(const engine::Camera& camera, engine::Vector3 screenPoint, float maxDistance, int layerMask,
                        engine::RaycastHit& hit);
    // The first collider is a mesh collider with a mesh (its texture coordinate is meaningful).
    static bool IsMeshHit(const engine::RaycastHit& hit);
    // Where a stamp for the hit's texture coordinate goes in the container.
    engine::Vector3 StampPosition(const engine::RaycastHit& hit) const;
    // The tip's screen point through the main camera.
    engine::Vector3 PaintPointOnScreen() const;

    // The stroke's next hit: the first only starts the stroke; later ones lay stamps every half
    // spacing along the straight path from the last stamp. Returns the stamps laid.
    int StrokeTo(const engine::Vector3& hit, float spacing, const std::function<void(const engine::Vector3&)>& paint);
    // A stamp from the pool under the container at `position`, tinted `color`: grown from nothing
    // to m_brushSize in 0.1 s, or at that size at once. It takes the container's layer and the
    // pool's own stamp sprite.
    engine::SpriteRenderer* LayStamp(const engine::Vector3& position, const engine::Color& color, bool grow);

    // More than the print delay has passed since the last measurement.
    bool PrintDue() const;
    // Every tool material keeps its colour with this alpha.
    void SetTransparent(float val);
    // The painting look: circle on, materials faded.
    void ShowPaintingLook();
    bool IsPointerHeldOnScene() const;

    // The model's motion toward the drag: a step of the accumulator less `cap`, limited to the
    // box, followed by clamp01(10 dt) of the way; then turned toward the look target by 3 dt.
    // Returns the step taken.
    engine::Vector3 FollowDrag(float dt, float cap);
    void TurnTowardLookTarget(engine::Transform& model, float rate);
    // The model's local rotation toward looking along (model - main camera).
    void TurnAwayFromCamera(float rate);
    // The target's overlay on the face (its material "guide-overlay"): shown pulsing between
    // half and no tint every 0.3 s while the tool is out; the pulse ends when it is hidden.
    void ShowGuideOverlay(engine::Renderer* guide, const std::shared_ptr<engine::Texture2D>& target);
    void HideGuideOverlay(engine::Renderer* guide);
    // The art list's entry for a level's 1-based number, wrapped and logged when past the end.
    static std::shared_ptr<engine::Texture2D> ArtEntry(const std::vector<std::shared_ptr<engine::Texture2D>>& list,
                                                       int number, std::string_view what);
};

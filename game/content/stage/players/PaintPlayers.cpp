#include "game/content/stage/players/PaintPlayers.h"

#include "engine/object/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/outfit/CharacterHairRefs.h"
#include "game/content/character/CustomerFaceParts.h"
#include "game/content/character/FaceLayout.h"
#include "game/core/ui/SpriteProgressBar.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/eyemakeup/DiyEyeMakeUp.h"
#include "game/tools/eyemakeup/EyeLiner.h"
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/facemask/FaceMask.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/haircolor/HairColor.h"
#include "game/tools/lipstick/LipStick.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

using engine::Vector2;
using engine::Vector3;

namespace
{
// World units a finger pixel moves each tool: its drag factor times the share of a step it
// follows (clamp01(10 dt) of a 0.02 s physics step, or of a 1/30 s frame for the frame tools).
constexpr float kEyeFeel = 0.011f * 0.2f;
constexpr float kFaceMaskFeel = 0.0125f * 0.2f;
// The DIY brush tilts toward its look target as it goes, which swings its tip: aimed at half
// the gain, so the tip settles instead of swinging about the aim.
constexpr float kDiyFeel = 0.0125f / 1.5f;
constexpr float kLipStickFeel = 0.003f / 3.f;
constexpr float kHairFeel = 0.011f / 3.f;
// The hair: rows this many pixels apart (a quarter of it in the crown's band below the top), and
// the sideways flick that sets her turning.
constexpr float kHairRow = 45.f;
constexpr float kCrownBand = 50.f;
constexpr float kHairFlick = 16.f;
// The peel: right and up, against the mask's peel direction, at a steady pull.
constexpr float kPeelSpeed = 30.f;
constexpr float kPeelReach = 700.f;
constexpr int kDryFrames = 50;

template <class T> T* ShownTool(const StageView& view)
{
    return view.procedure ? dynamic_cast<T*>(view.procedure->CurrentTool()) : nullptr;
}

// Until the tool has slid in and stopped on screen.
bool Arrived(Vector2 at, Vector2& last, int& still)
{
    still = glm::length(at - last) < 0.5f ? still + 1 : 0;
    last = at;
    return still >= 3;
}

const engine::Texture2D* TextureOf(const std::shared_ptr<engine::Material>& material, const char* property)
{
    return material ? dynamic_cast<const engine::Texture2D*>(material->GetTexture(property).get()) : nullptr;
}

SweepRoutine::Options Sweep(float rowStep, float gap, float feel, float speed)
{
    SweepRoutine::Options options;
    options.rowStep = rowStep;
    options.gap = gap;
    options.feel = feel;
    options.speed = speed;
    return options;
}

SweepRoutine::ToScreen FaceUvs(const StageView& view)
{
    return [view](Vector2 uv) { return FaceMap::ToScreen(view, uv); };
}
} // namespace

EyeShadowPlayer::EyeShadowPlayer() : StagePlayer(ToolType::Tool2), m_Sweep(Sweep(0.022f, 0.06f, kEyeFeel, 40.f)) {}

void EyeShadowPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* brush = ShownTool<EyeMakeUp>(view);
    if (!brush || !brush->m_PaintPoint)
        return;
    const Vector2 tip = view.Screen(*brush->m_PaintPoint);
    if (!m_Sweep.Planned())
    {
        // The shadow the face will show, in its UVs.
        const engine::Texture2D* target = TextureOf(EyeMakeUp::FindMakeUpMaterial(), "_Details1Texture");
        if (!Arrived(tip, m_Last, m_Still) || !target)
            return;
        m_Sweep.Plan(*target);
        SetPhase("to_target");
    }
    m_Sweep.Play(*this, view, finger, tip, FaceUvs(view));
}

EyeLinerPlayer::EyeLinerPlayer() : StagePlayer(ToolType::Tool3), m_Sweep(Sweep(0.01f, 0.08f, kEyeFeel, 36.f)) {}

void EyeLinerPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* pen = ShownTool<EyeLiner>(view);
    if (!pen || !pen->m_PaintPoint)
        return;
    const Vector2 tip = view.Screen(*pen->m_PaintPoint);
    if (Phase() == "wait")
    {
        // The shape the dial shows (the level's own) is kept.
        if (!Arrived(tip, m_Last, m_Still))
            return;
        SetPhase("choose");
        return;
    }
    if (!m_Sweep.Planned())
    {
        const engine::Texture2D* target = TextureOf(EyeMakeUp::FindMakeUpMaterial(), "_Details2Texture");
        if (!target)
            return;
        m_Sweep.Plan(*target);
        SetPhase("to_target");
    }
    m_Sweep.Play(*this, view, finger, tip, FaceUvs(view));
}

FaceMaskPlayer::FaceMaskPlayer() : StagePlayer(ToolType::Tool4), m_Sweep(Sweep(0.055f, 0.12f, kFaceMaskFeel, 50.f)) {}

void FaceMaskPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* tube = ShownTool<FaceMask>(view);
    if (!tube || !tube->m_PaintPoint || !view.customer)
        return;
    const bool tubeOut = tube->m_Tool && tube->m_Tool->GetGameObject()->ActiveInHierarchy();
    if (Phase() == "peel" || (m_Sweep.Planned() && !tubeOut))
    {
        // The tube has gone and the cream is on: once it has dried, pull the mask off.
        if (Phase() != "peel" && Phase() != "dry")
        {
            Lift(finger);
            SetPhase("dry");
        }
        if (Phase() == "dry" && ++m_Waited < kDryFrames)
            return;
        if (Phase() == "dry")
            SetPhase("peel");
        if (finger.Done())
        {
            // From the mask's lower left, right and up across the face.
            PressAt(finger, FaceMap::ToScreen(view, Vector2(0.25f, 0.3f)));
            finger.MoveBy(glm::normalize(Vector2(2.f, 1.f)) * kPeelReach, kPeelSpeed).Release().Hold(2);
        }
        return;
    }
    const Vector2 tip = view.Screen(*tube->m_PaintPoint);
    if (!m_Sweep.Planned())
    {
        const engine::Texture2D* target = TextureOf(view.customer->faceMaskMaterial, "_MainTex");
        if (!Arrived(tip, m_Last, m_Still) || !target)
            return;
        m_Sweep.Plan(*target);
        SetPhase("to_target");
    }
    m_Sweep.Play(*this, view, finger, tip, FaceUvs(view));
}

LipStickPlayer::LipStickPlayer() : StagePlayer(ToolType::Tool8), m_Sweep(Sweep(0.1f, 0.2f, kLipStickFeel, 26.f)) {}

void LipStickPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* stick = ShownTool<LipStick>(view);
    if (!stick || !stick->m_PaintPoint)
        return;
    const Vector2 tip = view.Screen(*stick->m_PaintPoint);
    if (!m_Sweep.Planned())
    {
        // The shade on the lips, in their own UVs; the camera has moved in when the stick stops.
        const engine::Texture2D* target = TextureOf(CustomerFaceParts::LipsMaterial(), "_MainTex");
        if (!Arrived(tip, m_Last, m_Still) || !target)
            return;
        m_Sweep.Plan(*target);
        SetPhase("to_target");
    }
    m_Sweep.Play(*this, view, finger, tip,
                 [view](Vector2 lips) { return FaceMap::ToScreen(view, FaceLayout::LipsToFaceUv(lips)); });
}

namespace
{
// The colourable hair she wears now.
const engine::MeshRenderer* WornHair(const StageView& view)
{
    const CharacterHairRefs* refs = view.customer ? view.customer->m_CharacterHairRefs.Get() : nullptr;
    if (refs)
        for (const auto& renderer : refs->m_CharacterHairMeshRenderer)
            if (renderer && renderer->GetGameObject()->ActiveInHierarchy())
                return renderer.Get();
    return nullptr;
}
} // namespace

void HairColorPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* can = ShownTool<HairColor>(view);
    const engine::MeshRenderer* hair = WornHair(view);
    if (!can || !can->m_PaintPoint || !hair || !view.customer || !view.customer->m_Face || !view.customer->characterTransform)
        return;
    const Vector2 nozzle = view.Screen(*can->m_PaintPoint);
    // Her hair from its top to its ends, down the middle of her head: the shell the spray's rays
    // hit where there is one (a bun above it takes no paint).
    const engine::MeshCollider* shell = view.customer->hairMeshCollider.Get();
    const engine::Bounds bounds = shell && shell->GetGameObject()->ActiveInHierarchy() ? shell->GetBounds() : hair->GetBounds();
    // Seen on the axis she turns about, which stays put while she turns (the face and the bounds'
    // corners swing round with her, and a chase after them turns her further).
    const Vector3 axis = view.customer->characterTransform->Position();
    const auto onAxis = [&](float height) { return view.Screen(Vector3(axis.x, height, axis.z)); };
    const float top = onAxis(bounds.Max().y).y - 30.f, bottom = onAxis(bounds.Min().y).y + 40.f;
    const float x = onAxis(bounds.Center().y).x;
    const float yaw = view.customer->characterTransform->LocalEulerAngles().y;
    if (Phase() == "wait")
    {
        if (!Arrived(nozzle, m_Last, m_Still))
            return;
        SetPhase("to_target");
        PressAt(finger, nozzle);
        // Each pass starts half a row lower than the last, between its rows.
        m_Y = top - (m_Pass % 2 == 0 ? 0.f : 0.5f * kHairRow);
        return;
    }
    if (Phase() == "to_target")
    {
        if (Steer(view, finger, nozzle, Vector2(x, m_Y), kHairFeel, 1) < 8.f)
        {
            // A flick sideways sets her turning with the can; she keeps turning while it is held.
            SetPhase("turn");
            Drag(finger, Vector2(m_Pass % 2 == 0 ? kHairFlick : -kHairFlick, 0.f), kHairFlick);
        }
        return;
    }
    if (!finger.Done())
        return;
    if (Phase() == "turn")
    {
        SetPhase("spray");
        m_Turned = 0.f;
        m_Yaw = yaw;
        return;
    }
    // Held at one height while she turns a full round under the spray, then a row lower; a lift
    // after the lowest row, and the next pass from the top.
    float turn = yaw - m_Yaw;
    turn -= 360.f * std::round(turn / 360.f);
    m_Turned += std::abs(turn);
    m_Yaw = yaw;
    if (m_Turned < 360.f)
        return;
    m_Turned = 0.f;
    if (m_Y - kHairRow < bottom)
    {
        Lift(finger);
        ++m_Pass;
        m_Still = 0;
        SetPhase("wait");
        return;
    }
    // The crown shows at a slant, in a thin band: rows closer together there.
    const float step = m_Y > top - kCrownBand ? kHairRow / 4.f : kHairRow;
    m_Y -= step;
    // Straight down, so the can's sideways drag stays still and she keeps her turn.
    Drag(finger, Vector2(0.f, -step), 6.f);
}

void DiyPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* brush = ShownTool<DiyEyeMakeUp>(view);
    if (!brush || !brush->m_PaintPoint || !view.gameplay)
        return;
    const Vector2 tip = view.Screen(*brush->m_PaintPoint);
    if (Phase() == "wait")
    {
        if (!Arrived(tip, m_Last, m_Still))
            return;
        // Taps on the HUD's menu: a brush, then a shade.
        view.gameplay->ToolMenuButtonClicked(1, m_Brush);
        view.gameplay->ToolMenuButtonClicked(0, m_Shade);
        SetPhase("to_target");
        PressAt(finger, tip);
        return;
    }
    // Over the left eye's lid, held still until the bar has filled and gone.
    const Vector2 start = FaceMap::ToScreen(view, Vector2(FaceLayout::LeftEye.x - 0.07f, FaceLayout::LeftEye.y + 0.035f));
    // The bar shows from the press and goes once it has filled, on the way or held there.
    const engine::GameObject* bar = brush->m_ProgressBar ? brush->m_ProgressBar->GetGameObject() : nullptr;
    m_BarSeen = m_BarSeen || (bar && bar->ActiveSelf());
    if (Phase() == "to_target")
    {
        if (Steer(view, finger, tip, start, kDiyFeel) < 4.f)
            SetPhase("hold");
        return;
    }
    if (Phase() == "hold")
    {
        if (m_BarSeen && bar && !bar->ActiveSelf())
        {
            SetPhase("stroke");
            m_U = FaceLayout::LeftEye.x - 0.07f;
        }
        return;
    }
    if (Phase() == "stroke")
    {
        const Vector2 aim = FaceMap::ToScreen(view, Vector2(m_U, FaceLayout::LeftEye.y + 0.035f));
        if (glm::length(aim - tip) < 12.f)
            m_U += 0.012f;
        Steer(view, finger, tip, aim, kDiyFeel);
        if (m_U > FaceLayout::LeftEye.x + 0.08f)
        {
            SetPhase("lift");
            Lift(finger);
        }
    }
}

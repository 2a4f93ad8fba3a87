#include "game/content/stage/players/NailsPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/nails/HandView.h"
#include "game/tools/nails/NailCutter.h"

#include <glm/geometric.hpp>
#include <iterator>

namespace
{
// The clipper takes 0.002 world units a finger pixel.
constexpr float kFeel = 0.002f;
constexpr float kArrived = 3.f;
// Where along what is left of a tip the edge goes: a first round takes a little off every nail,
// the next takes them short.
constexpr float kFirstRound = 0.6f;
constexpr float kNextRounds = 0.3f;
// Longest finger first: middle, ring, index, little, thumb.
constexpr size_t kOrder[] = {2, 3, 1, 4, 0};
constexpr int kAfterCut = 12;
} // namespace

NailsPlayer::NailsPlayer(NailCutter& cutter, HandView& hand) : StagePlayer(ToolType::Tool6), m_Cutter(&cutter), m_Hand(&hand) {}

void NailsPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    NailCutter* cutter = m_Cutter.Get();
    const HandView* hand = m_Hand.Get();
    if (!cutter || !hand || !cutter->m_CutPoint)
        return;
    if (view.gameplay && view.gameplay->isNextOffered)
    {
        SetPhase("done");
        Lift(finger);
        return;
    }
    if (m_Wait > 0)
    {
        --m_Wait;
        return;
    }
    // The next nail whose tip still reaches past the finger.
    const engine::MeshFilter* tip = nullptr;
    for (size_t tries = 0; tries < std::size(kOrder) && !tip; ++tries)
    {
        const size_t nail = kOrder[m_Nail % std::size(kOrder)];
        const engine::MeshFilter* candidate = nail < hand->m_Nails.size() ? hand->m_Nails[nail].tipMeshView.Get() : nullptr;
        if (candidate && candidate->SharedMesh() && candidate->SharedMesh()->VertexCount() > 0)
            tip = candidate;
        else
            ++m_Nail;
    }
    if (!tip)
        return;
    const engine::Bounds bounds = tip->SharedMesh()->GetBounds();
    const engine::Transform* place = tip->GetTransform();
    // The tip runs along its own z: from where it leaves the finger to its free edge.
    const engine::Vector3 from = place->TransformPoint(engine::Vector3(bounds.Center().x, bounds.Max().y, bounds.Min().z));
    const engine::Vector3 to = place->TransformPoint(engine::Vector3(bounds.Center().x, bounds.Max().y, bounds.Max().z));
    const float into = m_Nail < std::size(kOrder) ? kFirstRound : kNextRounds;
    const engine::Vector2 target = view.Screen(from + (to - from) * into);
    const engine::Vector2 edge = view.Screen(*cutter->m_CutPoint);
    if (!finger.IsDown())
    {
        SetPhase("to_nail");
        if (finger.Done())
            PressAt(finger, view.ScreenSize() * engine::Vector2(0.5f, 0.3f));
        return;
    }
    if (Steer(view, finger, edge, target, kFeel) < kArrived)
    {
        SetPhase("cut");
        Lift(finger);
        ++m_Nail;
        m_Wait = kAfterCut;
    }
}

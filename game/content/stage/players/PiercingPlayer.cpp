/*
 * Plays an ear piercing with one finger, a frame per call. It waits for the gun to come to rest on
 * screen, presses and nudges it sideways, then steers it toward the closest active marker on the
 * near side of the head. The gun, the customer and the markers are looked up afresh on each call,
 * so only the phase, the still count and the last gun position and turn carry over.
 */
#include "game/content/stage/players/PiercingPlayer.h"

#include "engine/object/GameObject.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/piercing/PiercingGun.h"
#include "game/tools/piercing/PiercingPoint.h"

#include <glm/geometric.hpp>
#include <limits>

namespace
{
// 0.001 world units a finger pixel.
constexpr float kGunFeel = 0.001f;
constexpr float kNudge = 16.f;
} // namespace

PiercingPlayer::PiercingPlayer(bool chooseLeftEar) : StagePlayer(ToolType::Tool11), m_ChooseLeft(chooseLeftEar) {}

void PiercingPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* gun = view.procedure ? dynamic_cast<PiercingGun*>(view.procedure->CurrentTool()) : nullptr;
    CharacterControls* customer = view.customer;
    if (!gun || !gun->m_Tool || !customer || !customer->characterTransform)
        return;
    const engine::Vector2 at = view.Screen(*gun->m_Tool);
    const float turn = customer->characterTransform->LocalEulerAngles().y;
    if (Phase() == "wait")
    {
        // Until the gun has slid in and stopped.
        m_Still = glm::length(at - m_LastGun) < 0.5f ? m_Still + 1 : 0;
        m_LastGun = at;
        // Three frames in a row with under half a pixel of movement; one larger step puts the
        // count back to zero.
        if (m_Still >= 3)
        {
            SetPhase("choose");
            PressAt(finger, at);
            finger.Hold(2);
            finger.MoveBy(engine::Vector2(m_ChooseLeft ? kNudge : -kNudge, 0.f), kNudge);
            // The same counter times the customer's turn next, so it has to start from nothing.
            m_Still = 0;
        }
        return;
    }
    // While the customer turns, the player waits for the ear to come round.
    m_Still = std::abs(turn - m_LastTurn) < 0.01f ? m_Still + 1 : 0;
    m_LastTurn = turn;
    // The finger must also have finished its script, or steering would cut into the nudge.
    if (m_Still < 3 || !finger.Done())
        return;
    // The red markers on the ear that faces the camera: nearer than the head's centre.
    const float headDepth = customer->m_Face ? customer->m_Face->GetTransform()->Position().z : 0.f;
    const engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto* ear : {&customer->leftEarPoints, &customer->rightEarPoints})
        for (const engine::Ref<PiercingPoint>& spot : *ear)
        {
            const engine::GameObject* marker = spot ? spot->marker.Get() : nullptr;
            // Smaller z is nearer the camera, so a marker behind the head's centre belongs to the
            // far ear.
            if (!marker || !marker->ActiveInHierarchy() || marker->GetTransform()->Position().z > headDepth)
                continue;
            if (const float distance = glm::length(view.Screen(*marker->GetTransform()) - at); distance < best)
            {
                best = distance;
                nearest = marker;
            }
        }
    if (!nearest)
        return; // both ears done: holding on finishes the treatment
    if (Phase() != "aim")
        SetPhase("aim");
    // The target is chosen again each frame, so once a marker goes inactive the next closest takes
    // over.
    Steer(view, finger, at, view.Screen(*nearest->GetTransform()), kGunFeel);
}

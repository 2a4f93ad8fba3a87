/*
 * Plays a confetti burst at a given point with its sound, adding a second effect during VIP
 * levels.
 */
#include "game/dayloop/ui/ParticleController.h"

#include "engine/render3d/ParticleSystem.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"

void ParticleController::PlayConfetti(const engine::Vector3& pos)
{
    engine::ParticleSystem* confetti = m_Confetti.Get();
    // A playing burst is neither moved nor restarted, and the dropped call also skips the dollars
    // and the sound.
    if (!confetti || confetti->IsPlaying())
        return;
    confetti->GetTransform()->SetPosition(pos);
    confetti->Play();
    const GameManager* manager = Singleton<GameManager>::Instance();
    if (manager && manager->isVIPLevel && m_Dollars)
        m_Dollars->Play();
    SoundsController::PlaySound(SoundType::Confetti);
}

void ParticleController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Confetti);
    remap(m_Dollars);
}

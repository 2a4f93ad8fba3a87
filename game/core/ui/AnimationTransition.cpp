/*
 * Holds the animator at speed zero and moves the pose by calling Play with the wanted normalised
 * time. The animator is looked up on first use, from SetProgress or Update, whichever comes first.
 */
#include "game/core/ui/AnimationTransition.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

void AnimationTransition::SetProgress(float progress)
{
    currentProgress = progress;
    UpdateAnimatorState();
}

void AnimationTransition::Init()
{
    m_Animator = GetComponent<engine::Animator>();
    if (!m_Animator)
    {
        // While the animator is missing the lookup is repeated on each update, so the flag keeps
        // the error to one line.
        if (!m_ReportedMissing)
            engine::Debug::LogError(GetGameObject()->Name() + ": AnimationTransition needs an Animator on its object");
        m_ReportedMissing = true;
        return;
    }
    m_Animator->SetSpeed(0.f);
}

void AnimationTransition::UpdateAnimatorState()
{
    if (!m_Animator)
        Init();
    if (m_Animator && !engine::Mathf::Approximately(currentProgress, lastProgress))
        m_Animator->Play(stateName, layer, currentProgress);
    lastProgress = currentProgress;
}

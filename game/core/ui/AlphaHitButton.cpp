/*
 * Passes the alpha threshold to the Image on the same object once, at start, so changing
 * m_MinAlphaForHit later has no effect.
 */
#include "game/core/ui/AlphaHitButton.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void AlphaHitButton::Start()
{
    if (engine::Image* image = GetComponent<engine::Image>())
        image->SetAlphaHitTestMinimumThreshold(m_MinAlphaForHit);
    else
        engine::Debug::LogError(GetGameObject()->Name() + ": AlphaHitButton needs an Image on its object");
}

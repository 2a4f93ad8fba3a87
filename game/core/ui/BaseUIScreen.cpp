/*
 * Shows and hides a screen by switching its root object, while the component itself may live
 * elsewhere. A missing root is logged and the rest of the call still runs, so the close event and
 * the re-arming of the button do not depend on it.
 */
#include "game/core/ui/BaseUIScreen.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace
{
void ShowRoot(const BaseUIScreen& screen, bool shown)
{
    if (screen.m_UIObject)
        screen.m_UIObject->GetGameObject()->SetActive(shown);
    else
        engine::Debug::LogError(screen.GetGameObject()->Name() + ": the screen has no root object (m_UIObject)");
}
} // namespace

void BaseUIScreen::Display()
{
    ShowRoot(*this, true);
    AnimateOnOpen();
    isRewardedButtonClicked = false;
}

void BaseUIScreen::Hide()
{
    m_OnMenuClose.Invoke();
    ShowRoot(*this, false);
}

void BaseUIScreen::AnimateOnOpen()
{
    // The panel is optional; without one the screen opens with no punch.
    if (m_UIContainer)
        engine::DOPunchScale(*m_UIContainer, engine::Vector3(0.1f), 0.2f, 1, 1.f);
}

void BaseUIScreen::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_UIObject);
    remap(m_UIContainer);
}

/*
 * Gathers the animator, the speech bubble text and the five buttons of the help request screen in
 * one component, so that code driving the screen reaches them in one place and a RemapReferences
 * override can redirect them.
 */
#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreenRefs.h"

namespace engine
{
class Animator;
class Button;
class Text;
} // namespace engine

// The word-game help request's scene references, under the interface root.
class WordGameTutorialViewRefs : public BaseUIScreenRefs
{
    ENGINE_COMPONENT(WordGameTutorialViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Animator> m_UiAnimator;
    engine::Ref<engine::Text> m_SpeechBubbleText;
    engine::Ref<engine::Button> m_SupButton;
    engine::Ref<engine::Button> m_SupButton2;
    engine::Ref<engine::Button> m_AcceptButton;
    engine::Ref<engine::Button> m_WelcomeButton;
    engine::Ref<engine::Button> m_NoThanksButton;
};

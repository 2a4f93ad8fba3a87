#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

// The tool-unlock screen's scene references: the backdrop and the three panels of its entry,
// the Unlock (video) and Skip buttons with the spinner shown in Skip's place at first, the
// revealed entry's name and the headline, the container of the spinning model, the rays behind
// it and the pulsing "tap to continue".
class ToolsUnlockRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolsUnlockRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> m_BgImage;
    engine::Ref<engine::GameObject> m_TopSection;
    engine::Ref<engine::GameObject> m_MidSection;
    engine::Ref<engine::GameObject> m_BottomSection;
    engine::Ref<engine::Button> m_UnlockButton;
    engine::Ref<engine::Button> m_SkipButton;
    engine::Ref<engine::GameObject> m_SkipButtonTranform;
    engine::Ref<engine::Transform> m_SkipWaitLoader;
    engine::Ref<engine::Text> m_UnlockToolNameText;
    engine::Ref<engine::Text> m_NextItemUnlockText;
    engine::Ref<engine::Transform> m_IconContainer;
    engine::Ref<engine::Transform> m_Rays;
    engine::Ref<engine::Transform> tapToContinue;
};

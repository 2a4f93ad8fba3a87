#pragma once
#include "engine/events/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// The base of every screen: set up once, then displayed and hidden any number of times.
// Derived screens override any of the four steps and usually call the base one too.
class BaseUIScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(BaseUIScreen)
public:
    virtual void Initialize() {}
    // Switches the screen's root on, punches its panel and re-arms the rewarded button.
    virtual void Display();
    // Tells the listeners first, so they hear about the close even when nothing was shown.
    virtual void Hide();
    virtual void AnimateOnOpen();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_UIObject;
    engine::Ref<engine::Transform> m_UIContainer;
    engine::Event<> m_OnMenuClose;
    bool isRewardedButtonClicked = false;
};

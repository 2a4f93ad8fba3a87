#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string_view>

class CharacterControls;

// Receives the events of the customer's animation clips.
class CharacterAnimationEventHandler : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterAnimationEventHandler)

public:
    void ShowPhone();
    void HidePhone();
    // The clips' text events only leave a line with the text and the time in the log.
    void ShowPhone(std::string_view text);
    void HidePhone(std::string_view text);

    bool ReceiveMessage(std::string_view method, const std::any& argument) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The customer's hub.
    engine::Ref<::CharacterControls> CharacterControls;
};

/*
 * Passes the phone events of the animation clips on to the customer's hub, or just logs them when
 * they carry text. ReceiveMessage chooses between the two by the argument's type.
 */
#include "game/character/model/CharacterAnimationEventHandler.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/character/CharacterControls.h"

#include <string>

namespace
{
void LogEvent(std::string_view method, std::string_view text)
{
    engine::Debug::Log(std::string(method) + " " + std::string(text) + " at " + std::to_string(engine::Time::Seconds()));
}
} // namespace

void CharacterAnimationEventHandler::ShowPhone()
{
    // The member has the same name as its class and hides it here, so the type needs the leading
    // colons.
    if (::CharacterControls* hub = CharacterControls.Get())
        hub->ShowPhone();
}

void CharacterAnimationEventHandler::HidePhone()
{
    if (::CharacterControls* hub = CharacterControls.Get())
        hub->HidePhone();
}

void CharacterAnimationEventHandler::ShowPhone(std::string_view text)
{
    LogEvent("ShowPhone", text);
}

void CharacterAnimationEventHandler::HidePhone(std::string_view text)
{
    LogEvent("HidePhone", text);
}

bool CharacterAnimationEventHandler::ReceiveMessage(std::string_view method, const std::any& argument)
{
    if (method != "ShowPhone" && method != "HidePhone")
        return false;
    const bool show = method == "ShowPhone";
    // Only an argument holding exactly a std::string counts as text; an empty one, or one holding
    // another type such as a const char*, goes to the hub.
    if (const auto* text = std::any_cast<std::string>(&argument))
        show ? ShowPhone(std::string_view(*text)) : HidePhone(std::string_view(*text));
    else
        show ? ShowPhone() : HidePhone();
    return true;
}

void CharacterAnimationEventHandler::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(CharacterControls);
}

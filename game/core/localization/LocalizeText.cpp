/*
 * Puts a translated string into the text element beside it, once, until a parameter changes. The
 * _Localized flag stops repeated work, and SetParameter clears it to force a new lookup.
 */
#include "game/core/localization/LocalizeText.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace QuorvelStudios::Localization
{

void LocalizeText::Localize()
{
    if (_Localized)
        return;
    // Tested here because Strings::Get throws on an empty keyword. The flag stays unset, so a
    // later call can still succeed.
    if (keyword.empty())
    {
        engine::Debug::LogWarning("Keyword for localization is not initialized");
        return;
    }
    if (engine::Text* text = GetComponent<engine::Text>())
        text->SetText(Strings::Get(keyword, parameters));
    else
        engine::Debug::LogError("LocalizeText on " + GetGameObject()->Name() + " has no text element to write into");
    // Also set when the text element is missing, so that error is not logged again on each call.
    _Localized = true;
}

void LocalizeText::SetParameter(const std::string& name, const std::string& value)
{
    auto existing = std::find_if(parameters.begin(), parameters.end(),
                                 [&name](const Parameter& parameter) { return parameter.name == name; });
    if (existing != parameters.end())
        existing->value = value;
    else
        parameters.emplace_back(name, value);
    _Localized = false;
    Localize();
}

} // namespace QuorvelStudios::Localization

#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/localization/Strings.h"

#include <string>
#include <vector>

namespace QuorvelStudios::Localization
{

// Writes the translation of `keyword`, with its parameters filled in, into the text element of
// its object when it starts.
class LocalizeText : public engine::Behaviour
{
    ENGINE_COMPONENT(LocalizeText)
public:
    void Start() override { Localize(); }

    void Localize();
    // Adds or changes a parameter and writes the text again at once.
    void SetParameter(const std::string& name, const std::string& value);

    std::string keyword;
    std::vector<Parameter> parameters;
    bool _Localized = false;
};

} // namespace QuorvelStudios::Localization

// The localization table's parser and the lookup with parameters. The input is a table text,
// then (after a NUL) parameter names and values separated by NULs.
#include "FuzzSupport.h"

#include "game/core/localization/Strings.h"

using QuorvelStudios::Localization::Parameter;
using QuorvelStudios::Localization::Strings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const std::vector<std::string> parts = SplitAt(AsText(data, size), '\0', 9);
    Strings::Translations().clear();
    try
    {
        Strings::Instance().ParseStringsText("fuzz", parts[0]);
    }
    catch (const std::out_of_range&) // a short line or no usable column: the caller hears of it
    {
        return 0;
    }
    std::vector<Parameter> parameters;
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2)
        parameters.emplace_back(parts[i], parts[i + 1]);
    for (const auto& [id, translation] : Strings::Translations())
        if (!id.empty())
            Strings::Get(id, parameters);
    return 0;
}

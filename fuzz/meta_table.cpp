// The meta-data table's parser, and the cleaning of a downloaded table's text.
#include "FuzzSupport.h"

#include "game/core/MetaLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const std::string_view text = AsText(data, size);
    MetaLoader loader;
    try
    {
        loader.LoadDataUsingCSV(text);
    }
    catch (const MetaLoader::ParseError&)
    {
    }
    const std::string cleaned = MetaLoader::CleanDownloadedText(std::string(text));
    FUZZ_CHECK(cleaned.find('"') == std::string::npos);
    FUZZ_CHECK(MetaLoader::CleanDownloadedText(cleaned) == cleaned);
    return 0;
}

// Typed preferences read back from any stored text, the serialisable dictionaries among them.
#include "FuzzSupport.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/BKPrefs.h"
#include "game/core/DictionaryCharacterBodyPartIntFloat.h"
#include "game/core/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const std::string text(AsText(data, size));
    engine::PlayerPrefs::SetString("fuzz", text);
    BKPrefs::GetObject<DictionaryIntFloat>("fuzz");
    BKPrefs::GetObject<DictionaryCharacterBodyPartIntFloat>("fuzz");
    BKPrefs::GetObject<int>("fuzz");
    BKPrefs::GetLong("fuzz", 7);
    BKPrefs::GetDecimal("fuzz", 7.0);
    BKPrefs::GetBool("fuzz", true);
    try
    {
        BKPrefs::GetDate("fuzz", DateTime(2024, 3, 5, 14, 7, 9));
    }
    catch (const Utils::FormatError&) // the one error it promises for a stored text
    {
    }
    return 0;
}

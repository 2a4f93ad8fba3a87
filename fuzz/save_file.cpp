// The word game's save file reader: any text read as the save file, each
// level's state read, fitted to a level and written again, must never crash, and what is
// written must read back as the same state.
#include "engine/log/Debug.h"
#include "game/wordgame/data/JsonFields.h"
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "game/wordgame/framework/Utilities.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
Lexicrest::LevelData& Level()
{
    static Lexicrest::LevelData level(R"({"id":"f","type":0,"letters":"STONE","rowCount":4,"colCount":5,"words":[
        {"word":"STONE","vertical":false,"rowIndex":0,"colIndex":0},{"word":"TONE","vertical":true,"rowIndex":0,"colIndex":1},
        {"word":"NEST","vertical":true,"rowIndex":0,"colIndex":3},{"word":"SENT","vertical":false,"rowIndex":3,"colIndex":0}]})");
    return level;
}

void ReadState(const engine::Json& data)
{
    Lexicrest::LevelSaveData state(data);
    state.HasChanged();
    const std::string once = WordGame::UtilitiesCommon::ConvertToJsonString(state.Save(), false);
    const engine::Json reread = engine::Json::parse(once, nullptr, false);
    if (!reread.is_object())
        __builtin_trap();
    if (WordGame::UtilitiesCommon::ConvertToJsonString(Lexicrest::LevelSaveData(reread).Save(), false) != once)
        __builtin_trap();
    state.FitToLevel(Level());
    if (state.FitToLevel(Level()))
        __builtin_trap(); // a fitted state fits
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const engine::Json file = engine::Json::parse(reinterpret_cast<const char*>(data),
                                                  reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (!file.is_object())
        return 0;
    ReadState(file);
    namespace F = Lexicrest::JsonFields;
    for (const auto& [id, saver] : file.items())
    {
        (void)id;
        F::IntOr(saver, "version");
        F::IntOr(saver, "coins");
        if (const engine::Json* levels = F::ArrayOf(saver, "levels"))
            for (const engine::Json& element : *levels)
                if (const engine::Json* state = F::ObjectOf(element, "data"))
                    ReadState(*state);
    }
    return 0;
}

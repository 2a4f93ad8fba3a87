// The word game's level file reader: any text, parsed, checked, laid out as a
// fresh in-progress state and looked up cell by cell, must never crash.
#include "engine/log/Debug.h"
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "game/wordgame/framework/Utilities.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A static's initialiser runs once, so the echo is turned off on the first input only.
    static const bool quiet = [] {
        engine::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    Lexicrest::LevelData level(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    level.ParseLevelFile();
    // Broken levels go through this too: a state must be built and fitted whatever the parse made
    // of the text. Only the cell lookups below are kept to unbroken grids.
    Lexicrest::LevelSaveData fresh(level);
    fresh.FitToLevel(level);
    if (!level.IsBroken() && level.LevelType() == Lexicrest::LevelData::Type::Grid)
        for (int row = 0; row < level.BoardRows(); ++row)
            for (int col = 0; col < level.BoardCols(); ++col)
            {
                int letter = 0;
                // A cell that belongs to a word must give a letter position inside it: 0 to 4 for
                // a word of five.
                if (const Lexicrest::WordData* word = level.GetLevelWordData(row, col, letter))
                    if (letter < 0 || letter >= word->Length())
                        __builtin_trap();
                level.GetLevelWordData(true, row, col);
            }
    for (const Lexicrest::WordData& word : level.Words())
        level.GetLevelWordData(word.Word);
    const std::string text = WordGame::UtilitiesCommon::ConvertToJsonString(fresh.Save(), false);
    // With exceptions off, a failed parse returns a discarded value instead of throwing, so a
    // saved state that is not valid JSON ends in the trap.
    if (engine::Json::parse(text, nullptr, false).is_discarded())
        __builtin_trap();
    return 0;
}

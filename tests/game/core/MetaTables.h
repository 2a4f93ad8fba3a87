#pragma once
#include <string>
#include <vector>

// Small meta-data tables for tests: one row per section unless a test changes them.
struct MetaBlock
{
    std::string header;
    std::vector<std::string> rows;
};

inline std::vector<MetaBlock> MinimalBlocks(const std::string& name = "Amelia")
{
    return {
        {"[LEVELS]", {"1,2,3,4,5,6,7,8,9,10,11,0;4"}},
        {"[VIP LEVELS]", {"1,1,1,1,1,1,1,1,1,0,1,0"}},
        {"[FACEFIX LEVELS]", {"1,1,0,0,0,1;2"}},
        {"[TOOL UNLOCKS]", {"4,WAX STRIP,2"}},
        {"[GIFT]", {"7,0,1"}},
        {"[COMMENTS]", {"1,0,Lovely!"}},
        {"[NAMES]", {"1," + name}},
        {"[SHOP UPGRADES]", {"0,150"}},
        {"[SALON UPGRADES]", {"1,250,300,400"}},
    };
}

// Header, a title row, the rows, "[END]" for each block.
inline std::string JoinBlocks(const std::vector<MetaBlock>& blocks, const std::string& eol = "\n")
{
    std::string text;
    for (const MetaBlock& block : blocks)
    {
        text += block.header + eol + "Title,Row" + eol;
        for (const std::string& row : block.rows)
            text += row + eol;
        text += "[END]" + eol;
    }
    return text;
}

inline std::string MinimalTable(const std::string& name = "Amelia")
{
    return JoinBlocks(MinimalBlocks(name));
}

// Nine sections, but the level row has a cell that is no integer.
inline std::string BrokenTable(const std::string& name = "Broken")
{
    auto blocks = MinimalBlocks(name);
    blocks[0].rows = {"1,2,3,4,5,6,7,8,9,10,11,0;4", "2,x,3,4,5,6,7,8,9,10,11,0"};
    return JoinBlocks(blocks);
}

// Parses, but lacks the gift section.
inline std::string InvalidTable(const std::string& name = "Invalid")
{
    auto blocks = MinimalBlocks(name);
    blocks.erase(blocks.begin() + 4);
    return JoinBlocks(blocks);
}

#pragma once
#include "game/wordgame/data/PackInfo.h"

#include <memory>
#include <string>
#include <vector>

// The word game's category looks, by name ("mint", "peach", "rose", "lavender", "coral", "ocean",
// "sunset", "forest"): the theme colours and sprites drawn by code in them (rounded cells, the
// wheel's disc, the counter bar, buttons). Each theme is drawn once and shared.
class WordGameThemes
{
public:
    // An unknown name logs an error and gives the first theme.
    static std::shared_ptr<Lexicrest::PackTheme> Get(const std::string& name);
    static const std::vector<std::string>& Names();
};

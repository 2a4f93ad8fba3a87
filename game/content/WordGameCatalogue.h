#pragma once
#include "game/wordgame/data/PackInfo.h"

#include <memory>
#include <string_view>
#include <vector>

// The word game's packed catalogue, resources/Lexicrest/Catalogue.json: the packs in play order,
// each with its categories (display name, theme name, coins for finishing it, level files in
// order), and the tutorial pack apart. Level files live under Lexicrest/Levels/<pack>/<category>/.
struct WordGameCatalogue
{
    std::vector<std::shared_ptr<Lexicrest::PackInfo>> packInfos;
    std::shared_ptr<Lexicrest::PackInfo> tutorialPackInfo;

    // A missing or damaged catalogue gives no packs and an error; a level file that cannot be
    // read stays in its place as none (the controller reports it).
    static WordGameCatalogue Load(std::string_view resourcePath = "Lexicrest/Catalogue");
    // The extra-words dictionary, "Lexicrest/ExtraWords"; without it the text is empty and a
    // line is logged.
    static std::shared_ptr<const Lexicrest::TextAsset> LoadExtraWords();
};

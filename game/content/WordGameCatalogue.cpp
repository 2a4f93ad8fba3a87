/*
 * Builds the word game's packs from a JSON resource. Load parses the text and hands each pack
 * entry to ReadPack, which resolves category themes through WordGameThemes and loads the level
 * texts on the spot, so nothing is left to read once Load returns.
 */
#include "game/content/WordGameCatalogue.h"

#include "engine/log/Debug.h"
#include "engine/storage/Resources.h"
#include "game/content/WordGameThemes.h"
#include "game/wordgame/data/JsonFields.h"

namespace
{
namespace F = Lexicrest::JsonFields;
constexpr std::string_view kRoot = "Lexicrest/";

std::shared_ptr<Lexicrest::PackInfo> ReadPack(const engine::Json& json)
{
    auto pack = std::make_shared<Lexicrest::PackInfo>();
    pack->packName = F::TextOr(json, "packName");
    const engine::Json* categories = F::ArrayOf(json, "categories");
    // A pack without a category list still takes its place, with its name and no categories.
    if (!categories)
        return pack;
    for (const engine::Json& entry : *categories)
    {
        auto category = std::make_shared<Lexicrest::CategoryInfo>();
        category->displayName = F::TextOr(entry, "displayName");
        category->theme = WordGameThemes::Get(F::TextOr(entry, "theme"));
        category->coinsAwarded = F::IntOr(entry, "coinsAwarded");
        if (const engine::Json* levels = F::ArrayOf(entry, "levels"))
            for (const engine::Json& level : *levels)
            {
                // An entry that is not a string becomes an empty path and ends as null below, so
                // later levels keep their index: a bad second entry of three gives file, null,
                // file.
                const std::string path = level.is_string() ? level.get<std::string>() : std::string();
                std::optional<std::string> text =
                    path.empty() ? std::nullopt : engine::Resources::LoadText(std::string(kRoot) + path);
                // The stored path is the one from the catalogue, without `kRoot`.
                category->levelFiles.push_back(
                    text ? std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{path, std::move(*text)})
                         : nullptr);
            }
        pack->categoryInfos.push_back(std::move(category));
    }
    return pack;
}
} // namespace

WordGameCatalogue WordGameCatalogue::Load(std::string_view resourcePath)
{
    WordGameCatalogue catalogue;
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    // The last argument turns parse exceptions off. Damaged text then gives a value that is not an
    // object, and both failures meet in the check below.
    const engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!json.is_object())
    {
        engine::Debug::LogError("[WordGameCatalogue] " + std::string(resourcePath) +
                                (text ? " is not a JSON object" : " is missing") + "; the word game has no levels");
        return catalogue;
    }
    if (const engine::Json* packs = F::ArrayOf(json, "packs"))
        for (const engine::Json& pack : *packs)
            catalogue.packInfos.push_back(ReadPack(pack));
    // Without this object `tutorialPackInfo` stays null, and no error is logged for it.
    if (const engine::Json* tutorial = F::ObjectOf(json, "tutorialPack"))
        catalogue.tutorialPackInfo = ReadPack(*tutorial);
    return catalogue;
}

std::shared_ptr<const Lexicrest::TextAsset> WordGameCatalogue::LoadExtraWords()
{
    const std::string path = std::string(kRoot) + "ExtraWords";
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text)
        engine::Debug::Log("[WordGameCatalogue] No extra-words dictionary at " + path +
                           "; only level words count until one is installed");
    // The pointer is never null, so a caller tells a missing dictionary by its empty text. Nothing
    // is cached: another call reads the resource again.
    return std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{path, text.value_or(std::string())});
}

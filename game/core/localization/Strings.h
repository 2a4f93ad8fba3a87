#pragma once
#include "engine/core/SystemLanguage.h"
#include "engine/object/Behaviour.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvelStudios::Localization
{

struct Parameter
{
    Parameter() = default;
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    std::string name;
    std::string value;
};

// The process-wide table from text id to its translation in the player's language, filled from
// tab-separated text resources whose header row names the "id" column and the language columns.
class Strings : public engine::Behaviour
{
    ENGINE_COMPONENT(Strings)
public:
    static constexpr const char* kErrorText = "<err-localization>";
    static constexpr const char* kDefaultFileName = "Strings";

    static Strings& Instance();
    static std::map<std::string, std::string>& Translations();

    void Start() override;

    engine::SystemLanguage Language() const;

    void ParseStringsFile(const std::string& resourceFileName);
    void ParseStringsFile(const std::vector<engine::SystemLanguage>& languages, const std::string& resourceFileName);
    // A text resource handed over directly; no text means it could not be loaded.
    void ParseStringsText(const std::string& name, const std::optional<std::string>& text);

    // Throw std::invalid_argument for an empty keyword.
    static std::string Get(const std::string& keyword);
    static std::string Get(const std::string& keyword, const std::vector<Parameter>& parameters);
    static std::string Get(const std::string& keyword, const std::vector<std::string>& namesAndParameters);
    static bool Exists(const std::string& keyword);
    bool CheckIfEnglish() const { return Language() == engine::SystemLanguage::English; }

    bool overrideDeviceLanguage = false;
    engine::SystemLanguage languageOverride = engine::SystemLanguage::Arabic;
    bool unifyChineseLanguages = true;
    std::vector<std::string> localizationFiles{kDefaultFileName};

    int idIdx = -1;
    int translationIdx = -1;
    int englishIdx = -1;

private:
    void Parse(const std::string& name, const std::string& text);
};

} // namespace QuorvelStudios::Localization

#include "game/core/localization/Strings.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace QuorvelStudios::Localization
{
using engine::Debug;
using engine::SystemLanguage;

namespace
{
engine::Ref<Strings> g_Instance;

std::vector<std::string> SplitTabs(std::string_view line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true)
    {
        size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return cells;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

void LogIdHeaderMissing()
{
    Debug::LogError("Localization error: Your translations file does not contain the \"id\" header in the first row");
}
} // namespace

std::map<std::string, std::string>& Strings::Translations()
{
    static std::map<std::string, std::string> translations;
    return translations;
}

Strings& Strings::Instance()
{
    if (Strings* alive = g_Instance.Get())
        return *alive;
    Strings* found = engine::FindObjectOfType<Strings>(true);
    if (!found)
        found = engine::GameObject::Create("LocalizationController (generated)")->AddComponent<Strings>();
    g_Instance = found;
    return *found;
}

void Strings::Start() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

SystemLanguage Strings::Language() const
{
    if (overrideDeviceLanguage && engine::Application::IsDevelopmentBuild())
        return languageOverride;
    return engine::Application::SystemLanguage();
}

void Strings::ParseStringsFile(const std::string& resourceFileName)
{
    std::optional<std::string> text = engine::Resources::LoadText(resourceFileName);
    if (!text)
    {
        Debug::LogError("Localization error: Could not load your translation file.  Please make sure there is a "
                        "valid file located in Resources/" +
                        resourceFileName + ".txt.  Please consult the Readme in Packages/Localization for setup details.");
        return;
    }
    Instance().Parse(resourceFileName, *text);
}

void Strings::ParseStringsFile(const std::vector<SystemLanguage>&, const std::string& resourceFileName)
{
    ParseStringsFile(resourceFileName);
}

void Strings::ParseStringsText(const std::string& name, const std::optional<std::string>& text)
{
    if (!text)
    {
        Debug::LogError("Localization error: Could not load your translation file named " + name +
                        ".Please consult the Readme in Packages/Localization for setup details.");
        return;
    }
    Instance().Parse(name, *text);
}

void Strings::Parse(const std::string& name, const std::string& text)
{
    std::vector<std::string> lines = SplitLines(text);
    // Spreadsheet exports often start with a byte-order mark, which would hide the "id" cell.
    if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0)
        lines.front().erase(0, 3);
    if (lines.empty() || IsBlank(lines.front()))
    {
        Debug::LogError("Localization error: Please make sure your translation file (" + name +
                        ") is correctly formatted.  Please consult the Readme in Packages/Localization for setup details.");
        return;
    }
    // Each file finds its own columns.
    idIdx = translationIdx = englishIdx = -1;
    std::vector<std::string> header = SplitTabs(lines.front());
    std::vector<SystemLanguage> available;
    int firstLanguageIdx = -1;
    for (size_t i = 0; i < header.size(); ++i)
    {
        if (header[i] == "id")
            idIdx = int(i);
        else if (auto language = engine::ParseSystemLanguage(header[i]))
        {
            available.push_back(*language);
            if (firstLanguageIdx < 0)
                firstLanguageIdx = int(i);
        }
    }
    if (idIdx == -1)
        LogIdHeaderMissing();

    auto has = [&](SystemLanguage language) {
        return std::find(available.begin(), available.end(), language) != available.end();
    };
    SystemLanguage target = Language();
    if (unifyChineseLanguages &&
        (target == SystemLanguage::ChineseSimplified || target == SystemLanguage::ChineseTraditional) &&
        !has(target) && has(SystemLanguage::Chinese))
        target = SystemLanguage::Chinese;
    if (!has(target))
    {
        Debug::LogError("Localization error: Attempting to use language '" + std::string(engine::ToString(target)) +
                        "' but that language is not available in this translation file.  Defaulting to English.");
        target = SystemLanguage::English;
    }

    for (size_t i = 0; i < header.size(); ++i)
    {
        if (header[i] == "id")
            idIdx = int(i);
        else if (header[i] == engine::ToString(target))
            translationIdx = int(i);
        else if (header[i] == "English")
            englishIdx = int(i);
    }
    if (idIdx == -1)
    {
        LogIdHeaderMissing();
        return; // without an id column no entry can be read
    }
    if (translationIdx == -1)
    {
        std::string message = "Localization error: Your translations file may have a typo in the language header. "
                              "Language name: \"" + std::string(engine::ToString(target)) +
                              "\". Valid language names include:\n";
        for (SystemLanguage language : engine::AllSystemLanguages())
            message += std::string(engine::ToString(language)) + "\n";
        Debug::LogError(message);
        if (englishIdx == -1)
        {
            Debug::LogError("Localization error: Your Resources/Strings.txt file does not contain a column of English "
                            "translations, and the selected language has not been found.  You will be missing "
                            "localizations.");
            if (firstLanguageIdx < 0)
                return;
            // Better some language than none: the file's first language column.
            translationIdx = firstLanguageIdx;
        }
        else
            translationIdx = englishIdx;
    }

    auto& translations = Translations();
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex)
    {
        const std::string& line = lines[lineIndex];
        if (IsBlank(line))
            continue;
        std::vector<std::string> cells = SplitTabs(line);
        if (int(cells.size()) <= std::max(idIdx, translationIdx))
        {
            Debug::LogError("Localization error: line " + std::to_string(lineIndex + 1) + " of " + name +
                            " has too few cells; it is skipped");
            continue;
        }
        const std::string& id = cells[size_t(idIdx)];
        if (translations.count(id))
        {
            Debug::LogError("Localization error: Your translations file has a duplicate element: " + id +
                            ".  Each id must be unique.");
            continue;
        }
        translations.emplace(id, cells[size_t(translationIdx)]);
    }
}

std::string Strings::Get(const std::string& keyword)
{
    if (keyword.empty())
        throw std::invalid_argument("Cannot localize a null or empty keyword");
    auto& translations = Translations();
    if (auto it = translations.find(keyword); it != translations.end())
        return it->second;
    Debug::LogError("Localization error: Could not find id key for requested keyword: \"" + keyword + "\"");
    return kErrorText;
}

std::string Strings::Get(const std::string& keyword, const std::vector<Parameter>& parameters)
{
    std::string text = Get(keyword);
    for (const Parameter& parameter : parameters)
    {
        const std::string placeholder = "{" + parameter.name + "}";
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + parameter.value.size()))
            text.replace(at, placeholder.size(), parameter.value);
    }
    return text;
}

std::string Strings::Get(const std::string& keyword, const std::vector<std::string>& namesAndParameters)
{
    if (namesAndParameters.size() % 2 != 0)
        Debug::LogError("Localization error: The argument namesAndParameters expects name/value pairs, but contains "
                        "an odd number of elements. Ignoring the last element.");
    std::vector<Parameter> parameters;
    for (size_t i = 0; i + 1 < namesAndParameters.size(); i += 2)
        parameters.emplace_back(namesAndParameters[i], namesAndParameters[i + 1]);
    return Get(keyword, parameters);
}

bool Strings::Exists(const std::string& keyword)
{
    if (keyword.empty())
        throw std::invalid_argument("Cannot check if localization lookup contains a null or empty keyword");
    return Translations().count(keyword) != 0;
}

} // namespace QuorvelStudios::Localization

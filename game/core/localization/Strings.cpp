/*
 * Loads tab-separated translation files into one shared map from id to text and answers lookups
 * from it. Parsing splits the text into lines, reads the header row to find the id and language
 * columns, chooses one language column and stores that cell of each usable row. The map is static
 * and outlives the Strings object, which supplies the language settings and keeps the last file's
 * column numbers. Files add to the map and the first entry for an id wins, so load order matters.
 * Lookups see only what was parsed before them, in the language chosen at that time.
 */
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
// Caches the object found or made by Instance; it is looked up again once that object is gone.
engine::Ref<Strings> g_Instance;

// Empty cells are kept, so a cell's index matches its header column: "a", tab, tab, "b" gives "a",
// "" and "b". An empty line gives one empty cell.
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
        // getline cuts at the line feed only, so a file with Windows line ends would keep a
        // carriage return in the last cell of each line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsBlank(std::string_view line)
{
    // An empty line counts as blank too, since all_of is true for an empty range.
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

void LogIdHeaderMissing()
{
    Debug::LogError("Localization error: Your translations file does not contain the \"id\" header in the first row");
}

// The columns a file's header row names; of a repeated name the last one counts.
struct Header
{
    // In these column numbers -1 means that the header does not name the column.
    int id = -1;
    int english = -1;
    int firstLanguage = -1;
    std::vector<std::pair<SystemLanguage, int>> languages; // in column order

    int ColumnOf(SystemLanguage language) const
    {
        // The loop does not stop at a match, which is what lets a later column of the same name
        // win.
        int column = -1;
        for (const auto& [named, at] : languages)
            if (named == language)
                column = at;
        return column;
    }
    bool Has(SystemLanguage language) const { return ColumnOf(language) >= 0; }
};

Header ReadHeader(std::string_view line)
{
    Header header;
    const std::vector<std::string> cells = SplitTabs(line);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // The id cell must match exactly, including case. Cells that are neither the id nor a
        // known language are passed over, so a file may carry extra columns such as notes.
        if (cells[i] == "id")
            header.id = int(i);
        else if (auto language = engine::ParseSystemLanguage(cells[i]))
        {
            header.languages.emplace_back(*language, int(i));
            if (*language == SystemLanguage::English)
                header.english = int(i);
            // Remembers the leftmost language column as the last resort for TranslationColumn.
            if (header.firstLanguage < 0)
                header.firstLanguage = int(i);
        }
    }
    return header;
}

// The player's language, else the shared Chinese column for either script, else English (which
// the file may lack too; the column choice deals with that).
SystemLanguage ChooseLanguage(const Header& header, SystemLanguage target, bool unifyChinese)
{
    // A column for the exact script comes first; the shared column is used only when that one is
    // missing and the shared one exists.
    if (unifyChinese && (target == SystemLanguage::ChineseSimplified || target == SystemLanguage::ChineseTraditional) &&
        !header.Has(target) && header.Has(SystemLanguage::Chinese))
        target = SystemLanguage::Chinese;
    if (!header.Has(target))
    {
        Debug::LogError("Localization error: Attempting to use language '" + std::string(engine::ToString(target)) +
                        "' but that language is not available in this translation file.  Defaulting to English.");
        target = SystemLanguage::English;
    }
    return target;
}

// The column to read for `target`, else the file's first language (`target` is missing only when
// it is English, so no English column is there either); -1 when the file has no language column.
int TranslationColumn(const Header& header, SystemLanguage target)
{
    // For a header of id, French, German and a Spanish player, ChooseLanguage falls back to
    // English, no English column is found here, and the result is column 1, French.
    if (const int column = header.ColumnOf(target); column >= 0)
        return column;
    std::string message = "Localization error: Your translations file may have a typo in the language header. "
                          "Language name: \"" + std::string(engine::ToString(target)) +
                          "\". Valid language names include:\n";
    // Lists the accepted names in the log, so a misspelt header cell can be compared with them.
    for (SystemLanguage language : engine::AllSystemLanguages())
        message += std::string(engine::ToString(language)) + "\n";
    Debug::LogError(message);
    Debug::LogError("Localization error: Your Resources/Strings.txt file does not contain a column of English "
                    "translations, and the selected language has not been found.  You will be missing "
                    "localizations.");
    // Better some language than none.
    return header.firstLanguage;
}

// Every row after the header; the first of a repeated id wins.
void ReadRows(const std::string& name, const std::vector<std::string>& lines, int idColumn, int translationColumn)
{
    // The map is shared by all files, so an id already read from an earlier file counts as a
    // duplicate too.
    auto& translations = Strings::Translations();
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex)
    {
        const std::string& line = lines[lineIndex];
        if (IsBlank(line))
            continue;
        std::vector<std::string> cells = SplitTabs(line);
        // Both columns must exist in the row: with the id in column 0 and the translation in
        // column 3 a row needs at least 4 cells. The log adds 1 to the index to give the line
        // number an editor shows.
        if (int(cells.size()) <= std::max(idColumn, translationColumn))
        {
            Debug::LogError("Localization error: line " + std::to_string(lineIndex + 1) + " of " + name +
                            " has too few cells; it is skipped");
            continue;
        }
        const std::string& id = cells[size_t(idColumn)];
        if (translations.count(id))
        {
            Debug::LogError("Localization error: Your translations file has a duplicate element: " + id +
                            ".  Each id must be unique.");
            continue;
        }
        // An empty translation cell is stored as it is, so its lookup gives an empty string and
        // not the error text.
        translations.emplace(id, cells[size_t(translationColumn)]);
    }
}
} // namespace

// A local static is built on first use, so the map is ready even when called during static
// initialisation.
std::map<std::string, std::string>& Strings::Translations()
{
    static std::map<std::string, std::string> translations;
    return translations;
}

Strings& Strings::Instance()
{
    // Tries the cached object, then one already in the scene, and creates one only when both fail,
    // so settings made on a placed object are used.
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
    // The override needs a development build, so a flag left on in a scene cannot change the
    // language of a release build.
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

// The language list is ignored; Parse chooses the column from the file's header and the current
// language.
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
    // Checked before the header is read, because front() on an empty vector is undefined.
    if (lines.empty() || IsBlank(lines.front()))
    {
        Debug::LogError("Localization error: Please make sure your translation file (" + name +
                        ") is correctly formatted.  Please consult the Readme in Packages/Localization for setup details.");
        return;
    }
    // Each file finds its own columns.
    const Header header = ReadHeader(lines.front());
    // Kept in members for the file parsed last; the rows are read with these same numbers.
    idIdx = header.id;
    englishIdx = header.english;
    // Reset first, so a file that fails below does not keep the column of the file before it.
    translationIdx = -1;
    if (idIdx == -1)
    {
        LogIdHeaderMissing();
        return; // without an id column no entry can be read
    }
    // ChooseLanguage may return English without an English column existing, so its result has to
    // pass through TranslationColumn to become a real column or -1.
    translationIdx = TranslationColumn(header, ChooseLanguage(header, Language(), unifyChineseLanguages));
    if (translationIdx == -1)
        return;
    ReadRows(name, lines, idIdx, translationIdx);
}

std::string Strings::Get(const std::string& keyword)
{
    // An empty keyword is a caller's mistake and throws, while an unknown one is logged and gives
    // the error text, so a missing translation does not stop the game.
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
    // Works on a copy, so the stored translation keeps its placeholders for the next call.
    std::string text = Get(keyword);
    // Each parameter rebuilds the text in one pass; replacing in place would shift the rest of
    // the text once per placeholder.
    for (const Parameter& parameter : parameters)
    {
        // The braces make the placeholder at least two characters long, so the search moves
        // forward even for an empty name. Parameters apply in order: a value containing the
        // placeholder of a later parameter gets that one filled in as well.
        const std::string placeholder = "{" + parameter.name + "}";
        size_t at = text.find(placeholder);
        if (at == std::string::npos)
            continue;
        std::string replaced;
        replaced.reserve(text.size());
        size_t from = 0;
        for (; at != std::string::npos; at = text.find(placeholder, from))
        {
            // For "Hi {name}!" the match is at 3, so "Hi " and the value are appended and from
            // becomes 3 + 6 = 9; the final append adds the "!". The value itself is not searched
            // again for this parameter.
            replaced.append(text, from, at - from).append(parameter.value);
            from = at + placeholder.size();
        }
        replaced.append(text, from, std::string::npos);
        text = std::move(replaced);
    }
    return text;
}

std::string Strings::Get(const std::string& keyword, const std::vector<std::string>& namesAndParameters)
{
    if (namesAndParameters.size() % 2 != 0)
        Debug::LogError("Localization error: The argument namesAndParameters expects name/value pairs, but contains "
                        "an odd number of elements. Ignoring the last element.");
    std::vector<Parameter> parameters;
    // Testing i + 1 drops an unpaired last element: with three elements only the pair at 0 and 1
    // is used.
    for (size_t i = 0; i + 1 < namesAndParameters.size(); i += 2)
        parameters.emplace_back(namesAndParameters[i], namesAndParameters[i + 1]);
    return Get(keyword, parameters);
}

bool Strings::Exists(const std::string& keyword)
{
    // Throws on an empty keyword as Get does, but an unknown id just gives false and logs nothing,
    // so this suits testing for optional texts.
    if (keyword.empty())
        throw std::invalid_argument("Cannot check if localization lookup contains a null or empty keyword");
    return Translations().count(keyword) != 0;
}

} // namespace QuorvelStudios::Localization

/*
 * Turns a comma-separated table of bracketed sections into the loader's record lists. Either
 * LoadData picks the text to read, LoadDataUsingCSV walks it line by line, and each data row goes
 * to the handler that m_Sections pairs with the current section name. The cells are views into the
 * text, so handlers convert or copy what they keep. Handlers append as they go: a load that fails
 * halfway leaves the rows read before the error in the lists, and a second load on the same loader
 * would add to them.
 */
#include "game/core/MetaLoader.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StoragePaths.h"
#include "game/core/CryptoString.h"
#include "game/core/Utils.h"

#include <algorithm>
#include <bitset>
#include <optional>

namespace
{
constexpr std::string_view EndMarker = "[END]";
constexpr std::string_view DownloadedFileName = "metaData.txt";
const std::string FallbackResource = "Files/ControlMetaData";
const std::string PackedResource = "Files/metaData";

// Cuts at each separator and keeps empty pieces: "a,,b" gives "a", "" and "b". Even an empty text
// gives one empty piece, so the first cell of a line can be read without a check. The pieces point
// into the text, which must outlive them.
void Split(std::string_view text, char separator, MetaLoader::Cells& out)
{
    out.clear();
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
        {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Handlers call this before they index a row. Extra cells are accepted and ignored, so trailing
// commas do no harm.
void RequireCells(const MetaLoader::Cells& cells, size_t needed)
{
    if (cells.size() < needed)
    {
        throw MetaLoader::ParseError("the row has " + std::to_string(cells.size()) + " cells, it needs " +
                                     std::to_string(needed));
    }
}

// Tool numbers index arrays everywhere downstream, and the face fix turns each fix step into the
// face part of the same name, so a number outside its enumeration is a bad cell.
template <class Enum> Enum ToMember(std::string_view cell, Enum first, Enum last, const char* number, const char* member)
{
    const int value = Utils::ToInt(cell);
    // Both ends of the range are valid members.
    if (value < static_cast<int>(first) || value > static_cast<int>(last))
        throw MetaLoader::ParseError(std::string(number) + " " + std::to_string(value) + " is not " + member);
    return static_cast<Enum>(value);
}

ToolType ToToolType(std::string_view cell)
{
    return ToMember(cell, ToolType::Tool1, ToolType::Tool11, "tool number", "a tool");
}

FaceFixSequence ToFaceFixSequence(std::string_view cell)
{
    return ToMember(cell, FaceFixSequence::Jaw, FaceFixSequence::CheekBlow, "fix step", "a part of the face");
}

// Reads a cell such as "2;5" as a list of two, in the written order. An exception from the
// converter abandons the whole list, and with it the row.
template <class T, class Convert>
std::vector<T> ParseList(std::string_view cell, Convert convert)
{
    MetaLoader::Cells pieces;
    Split(cell, ';', pieces);
    std::vector<T> list;
    list.reserve(pieces.size());
    for (std::string_view piece : pieces)
        list.push_back(convert(piece));
    return list;
}

// Works in one pass from left to right and does not search inserted text again. The searched text
// must not be empty, or the start position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start))
    {
        result.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    result.append(text.substr(start));
    return result;
}
} // namespace

// Names are compared exactly with the first cell of a header line. The order here only fixes each
// section's bit in LoadDataUsingCSV; the table may hold the sections in another order. A section
// added or removed here needs SectionCount changed with it.
MetaLoader::MetaLoader()
    : m_Sections{{
          {"[COMMENTS]", &MetaLoader::LoadFeedbackComments},
          {"[NAMES]", &MetaLoader::LoadCharacterNames},
          {"[SHOP UPGRADES]", &MetaLoader::LoadShopUpgradePrices},
          {"[LEVELS]", &MetaLoader::LoadLevelData},
          {"[TOOL UNLOCKS]", &MetaLoader::ToolsUnlockData},
          {"[FACEFIX LEVELS]", &MetaLoader::LoadFaceFixData},
          {"[SALON UPGRADES]", &MetaLoader::LoadSaloonUpgradePrices},
          {"[GIFT]", &MetaLoader::GiftsUnlockData},
          {"[VIP LEVELS]", &MetaLoader::LoadVIPLevelData},
      }}
{
}

bool MetaLoader::LoadData(std::string_view metaFileName, bool /*unitTest*/)
{
    const std::string name(metaFileName);
    engine::Debug::Log("Loading from " + name);
    std::string resource = "Files/" + name;
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text)
    {
        engine::Debug::LogWarning("File " + name + " Not Found!");
        // Updated along with the text, so the error messages below name the table that was really
        // read.
        resource = FallbackResource;
        text = engine::Resources::LoadText(resource);
    }
    try
    {
        // When the fallback is missing too, an empty text is parsed, delivers no section and ends
        // in the same error message.
        if (LoadDataUsingCSV(text.value_or(std::string())))
            return true;
        engine::Debug::LogError(resource + ": Invalid or incomplete file");
    }
    catch (const ParseError& error)
    {
        engine::Debug::LogError(resource + ": " + error.what());
    }
    return false;
}

bool MetaLoader::LoadData(bool unitTest)
{
    // The flag is static, so it stays set for loaders created later, until the next call of this
    // overload.
    unitTesting = unitTest;
    const std::filesystem::path path = GetPathForDownloadMeta();
    const bool downloaded = engine::FileUtil::Exists(path);
    // Only a download that opened is the text being parsed; when it did not, the packed table is,
    // and the download stays for a later launch (a key may yet be configured).
    bool parsingDownload = false;
    std::string text;
    if (downloaded)
    {
        engine::Debug::Log("Reading meta from downloaded file");
        std::string failure;
        std::error_code error;
        // The error_code overload reports a file system failure as false instead of throwing, so a
        // folder or an unreadable entry at this path just leads to the packed table.
        if (!std::filesystem::is_regular_file(path, error))
            failure = path.string() + " is not a file";
        else if (const std::optional<std::string> sealed = engine::FileUtil::ReadText(path); !sealed)
            failure = "cannot read " + path.string();
        else
        {
            try
            {
                text = CryptoString::Decrypt(*sealed);
                // Set only once decryption has returned; a throw leaves it false and so keeps the
                // file from being deleted below.
                parsingDownload = true;
            }
            catch (const CryptoString::Error& decipher)
            {
                failure = decipher.what();
            }
        }
        if (!parsingDownload)
        {
            text = engine::Resources::LoadText(PackedResource).value_or(std::string());
            engine::Debug::LogWarning("Loading data from resources meta file\n" + failure);
        }
        // Also runs on the packed text when that stands in for a download that did not open.
        text = CleanDownloadedText(std::move(text));
    }
    else
    {
        text = engine::Resources::LoadText(PackedResource).value_or(std::string());
        engine::Debug::Log("Loading data from resources meta file");
    }

    try
    {
        if (text.empty())
        {
            // A download that opens to nothing fails like a broken one, so it does not fail
            // again at every launch.
            if (!parsingDownload)
            {
                engine::Debug::LogError("metaData data not found");
                return false;
            }
            throw ParseError("metaData data not found");
        }
        // An incomplete table is turned into an exception here, so that it shares the clean-up
        // below with cells that do not parse.
        if (!LoadDataUsingCSV(text))
            throw ParseError("Invalid or incomplete file");
        return true;
    }
    catch (const ParseError& error)
    {
        engine::Debug::LogError(std::string(parsingDownload ? "Downloaded meta-data table: " : PackedResource + ": ") +
                                error.what());
        if (!unitTesting && parsingDownload)
        {
            // Gone, so the next launch reads the packed table instead of failing again.
            engine::FileUtil::Delete(path);
        }
        return false;
    }
}

// Loading and deleting both use this path, so they agree on the file. The data folder serves when
// there is no cache folder.
std::filesystem::path MetaLoader::GetPathForDownloadMeta()
{
    std::filesystem::path folder = engine::StoragePaths::CacheFolder();
    if (folder.empty())
        folder = engine::StoragePaths::DataFolder();
    return folder / DownloadedFileName;
}

// Walks a small state machine: a header line names the section, the next line holds column titles,
// then rows follow up to the end marker. With "[NAMES]", "id,name", "4,abc" and "[END]", the first
// line selects LoadCharacterNames, the second is skipped, the third reaches the handler and the
// fourth makes the next line a header again.
bool MetaLoader::LoadDataUsingCSV(std::string_view text)
{
    enum class Expect
    {
        Header,
        Title,
        Row,
    };
    Expect expect = Expect::Header;
    const Section* section = nullptr;
    const Section* lastHandled = nullptr;
    int sectionRuns = 0;
    std::bitset<SectionCount> delivered;
    int lineNumber = 0;
    Cells cells;

    size_t pos = 0;
    while (pos < text.size())
    {
        const size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // A carriage return followed by a line feed counts as one break. Taken as two, it would
        // produce an empty line after each real one, which would be read as the title line and
        // would also spoil the line numbers in errors.
        if (end == std::string_view::npos)
            pos = text.size();
        else
            pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        ++lineNumber;

        // The same vector is refilled for each line, so a handler must not hold on to it.
        Split(line, ',', cells);
        const std::string_view first = cells.front();
        switch (expect)
        {
        case Expect::Header:
        {
            // An unknown name leaves the section null and its rows are skipped up to the end
            // marker. A blank line counts as such a header: the line after it is then taken for
            // titles. Sections must therefore follow each other without blank lines.
            auto found = std::find_if(m_Sections.begin(), m_Sections.end(),
                                      [first](const Section& s) { return s.name == first; });
            section = found == m_Sections.end() ? nullptr : &*found;
            expect = Expect::Title;
            break;
        }
        case Expect::Title:
            // A section may close straight after its header; otherwise this line is dropped
            // without being looked at.
            expect = first == EndMarker ? Expect::Header : Expect::Row;
            break;
        case Expect::Row:
            // Only the first cell is compared, so a marker padded with commas still ends the
            // section. A blank line among the rows of a known section is an error, because it has
            // one cell and each handler needs at least two.
            if (first == EndMarker)
            {
                expect = Expect::Header;
                break;
            }
            if (section == nullptr)
                break;
            try
            {
                (this->*section->handler)(cells);
            }
            catch (const std::runtime_error& error)
            {
                // ParseError is itself a runtime_error, so errors from RequireCells and ToMember
                // pass through here too and gain the line number and section name.
                throw ParseError("line " + std::to_string(lineNumber) + " (" + std::string(section->name) +
                                 "): " + error.what());
            }
            // Reached only after a handler has accepted a row, so a section without rows never
            // counts and makes the table invalid. Two blocks of one section in a row are a single
            // run, while blocks A, B, A are three.
            if (section != lastHandled)
            {
                ++sectionRuns;
                lastHandled = section;
                // The entry's position in m_Sections is its bit number.
                delivered.set(size_t(section - m_Sections.data()));
            }
            break;
        }
    }
    // Nine runs alone would let a repeated section stand in for a missing one.
    return sectionRuns == SectionCount && delivered.all();
}

std::string MetaLoader::CleanDownloadedText(std::string text)
{
    // Quotes go first, an escaped quote with its backslash, and the escapes after: removed last,
    // a quote between a backslash and an "n" would leave an escaped line break in the table.
    std::string unquoted;
    unquoted.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Steps over the backslash, and the loop's own increment then passes the quote. Any other
        // backslash is kept, since the replacements below look for it.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
        else if (text[i] != '"')
            unquoted += text[i];
    }
    // The two-part breaks must go before the single one. Replacing "\\n" first would split
    // "\\r\\n" and leave its "\\r" behind as text at the end of a cell.
    unquoted = ReplaceAll(unquoted, "\\n\\r", "\n");
    unquoted = ReplaceAll(unquoted, "\\r\\n", "\n");
    return ReplaceAll(unquoted, "\\n", "\n");
}

// Shared by normal and VIP levels, which have the same columns. The column order differs from the
// field order in LevelData: the final eyebrow comes before the raw one, for example. Fields
// without a column, such as nails and diyEyeMakeup, keep their defaults.
LevelDataPtr MetaLoader::ParseLevelRow(const Cells& cells)
{
    RequireCells(cells, 12);
    auto level = std::make_shared<LevelData>();
    level->m_LevelNumber = Utils::ToInt(cells[0]);
    level->finalEyebrow = Utils::ToInt(cells[1]);
    level->rawEyebrow = Utils::ToInt(cells[2]);
    level->tweezerEyebrows = Utils::ToInt(cells[3]);
    level->eyeMakeup = Utils::ToInt(cells[4]);
    level->eyeLiner = Utils::ToInt(cells[5]);
    level->pimple = Utils::ToInt(cells[6]);
    level->facemask = Utils::ToInt(cells[7]);
    level->faceHair = Utils::ToInt(cells[8]);
    level->faceIndexes = Utils::ToInt(cells[9]);
    level->lipstick = Utils::ToInt(cells[10]);
    level->m_Tools = ParseList<ToolType>(cells[11], ToToolType);
    return level;
}

void MetaLoader::LoadLevelData(const Cells& cells)
{
    // The row is parsed completely before it is added, so a bad cell leaves no half-filled level
    // in the list.
    m_LevelModel.push_back(ParseLevelRow(cells));
}

void MetaLoader::LoadVIPLevelData(const Cells& cells)
{
    m_VIPLevelModel.push_back(ParseLevelRow(cells));
}

// The last cell lists the fix steps separated by semicolons, and their order is kept.
void MetaLoader::LoadFaceFixData(const Cells& cells)
{
    RequireCells(cells, 6);
    FaceFixLevel level;
    level.m_LevelNumber = Utils::ToInt(cells[0]);
    level.m_Jaw = Utils::ToInt(cells[1]);
    level.m_Nose = Utils::ToInt(cells[2]);
    level.m_CheekLeft = Utils::ToInt(cells[3]);
    level.m_CheekRight = Utils::ToInt(cells[4]);
    level.m_FaceFix = ParseList<FaceFixSequence>(cells[5], ToFaceFixSequence);
    m_FaceFixLevel.push_back(std::move(level));
}

void MetaLoader::ToolsUnlockData(const Cells& cells)
{
    RequireCells(cells, 3);
    // The values are placed by position, so they must follow the field order of ToolUnlockData.
    // The middle cell is copied into a string because the view ends with the table text.
    m_ToolsUnlockModel.push_back({ToToolType(cells[0]), std::string(cells[1]), Utils::ToInt(cells[2])});
}

void MetaLoader::GiftsUnlockData(const Cells& cells)
{
    RequireCells(cells, 3);
    m_GiftsUnlockModel.push_back({Utils::ToInt(cells[0]), Utils::ToInt(cells[1]), Utils::ToInt(cells[2])});
}

void MetaLoader::LoadFeedbackComments(const Cells& cells)
{
    RequireCells(cells, 3);
    CommentsModel comment;
    comment.m_commentId = Utils::ToInt(cells[0]);
    comment.m_commentType = static_cast<CommentType>(Utils::ToInt(cells[1]));
    // Lines are cut at each comma, so a comment has to be written without one; only the text
    // before it would arrive here.
    comment.m_comment = std::string(cells[2]);
    m_CommentsModel.push_back(std::move(comment));
}

void MetaLoader::LoadCharacterNames(const Cells& cells)
{
    RequireCells(cells, 2);
    CharacterInfoModel info;
    info.m_characterId = Utils::ToInt(cells[0]);
    info.m_characterName = std::string(cells[1]);
    m_CharacterInfoModel.push_back(std::move(info));
}

void MetaLoader::LoadShopUpgradePrices(const Cells& cells)
{
    RequireCells(cells, 2);
    ShopModel shop;
    shop.m_shopId = Utils::ToInt(cells[0]);
    shop.m_shopPrice = Utils::ToInt(cells[1]);
    m_ShopUpgrade.push_back(shop);
}

// One row can feed three price lists, one for each of the cells after the first. The first cell is
// not read.
void MetaLoader::LoadSaloonUpgradePrices(const Cells& cells)
{
    RequireCells(cells, 4);
    // The groups are created with the first row, in the order of the columns, because the loop
    // below uses the column position as the index.
    if (m_SaloonUpgrades.empty())
    {
        m_SaloonUpgrades = {{SaloonDecorationGroupType::Station, {}},
                            {SaloonDecorationGroupType::Furniture, {}},
                            {SaloonDecorationGroupType::Decor, {}}};
    }
    for (size_t group = 0; group < 3; ++group)
    {
        const std::string_view cell = cells[group + 1];
        if (cell.empty())
            continue;
        const int price = Utils::ToInt(cell);
        // An empty cell and -1 both mean no price. The row "3,200,,-1" adds 200 to Station and
        // nothing to the others, so the lists can differ in length and a position in them is not a
        // row number.
        if (price != -1)
            m_SaloonUpgrades[group].prices.push_back(price);
    }
}

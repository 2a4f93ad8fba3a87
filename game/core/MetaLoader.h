#pragma once
#include "game/core/CharacterInfoModel.h"
#include "game/core/CommentsModel.h"
#include "game/core/FaceFixLevel.h"
#include "game/core/GiftData.h"
#include "game/core/LevelData.h"
#include "game/core/SaloonUpgradePriceModel.h"
#include "game/core/ShopModel.h"
#include "game/core/ToolUnlockData.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads one meta-data table (levels, unlocks, gifts, comments, names and prices) into its nine
// record lists. A loader is used once; its lists are meant to be taken over afterwards.
class MetaLoader
{
public:
    using Cells = std::vector<std::string_view>;

    // A cell that is not an integer, a short row, a bad tool or fix-step number; the text names the line.
    class ParseError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    MetaLoader();

    // The packed table "Files/<metaFileName>" ("Files/ControlMetaData" when that is missing).
    // False for an invalid table or one whose cells do not parse; never throws.
    bool LoadData(std::string_view metaFileName, bool unitTest);
    // The downloaded copy when there is one, else the packed "Files/metaData". A downloaded copy
    // that opens but is empty or does not parse as valid is deleted (unless unitTest); one that
    // does not open stays, and the packed table is read. False on any failure.
    bool LoadData(bool unitTest);

    static std::filesystem::path GetPathForDownloadMeta();

    // Parses a whole table; true when it is valid. Throws ParseError on a cell that does not parse.
    bool LoadDataUsingCSV(std::string_view text);

    // The downloaded text's double quotes removed (an escaped quote with its backslash), then its
    // escaped line breaks made real; the result holds neither, so cleaning it again changes nothing.
    static std::string CleanDownloadedText(std::string text);

    void LoadLevelData(const Cells& cells);
    void LoadVIPLevelData(const Cells& cells);
    void LoadFaceFixData(const Cells& cells);
    void ToolsUnlockData(const Cells& cells);
    void GiftsUnlockData(const Cells& cells);
    void LoadFeedbackComments(const Cells& cells);
    void LoadCharacterNames(const Cells& cells);
    void LoadShopUpgradePrices(const Cells& cells);
    void LoadSaloonUpgradePrices(const Cells& cells);

    std::vector<LevelDataPtr> m_LevelModel;
    std::vector<LevelDataPtr> m_VIPLevelModel;
    std::vector<ToolUnlockData> m_ToolsUnlockModel;
    std::vector<GiftData> m_GiftsUnlockModel;
    std::vector<CommentsModel> m_CommentsModel;
    std::vector<CharacterInfoModel> m_CharacterInfoModel;
    std::vector<ShopModel> m_ShopUpgrade;
    std::vector<FaceFixLevel> m_FaceFixLevel;
    std::vector<SaloonUpgradePriceModel> m_SaloonUpgrades;

    static inline bool unitTesting = false;

    // Valid tables deliver rows from every section, in exactly this many runs: each section once.
    static constexpr int SectionCount = 9;

private:
    using Handler = void (MetaLoader::*)(const Cells&);
    struct Section
    {
        std::string_view name;
        Handler handler;
    };

    static LevelDataPtr ParseLevelRow(const Cells& cells);
    bool ParseGuarded(std::string_view text, std::string_view source);

    std::array<Section, SectionCount> m_Sections;
};

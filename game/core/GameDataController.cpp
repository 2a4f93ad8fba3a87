/*
 * Keeps progress and money in memory beside the preference store, loads the meta-data tables and
 * picks the level to play next. Initialize has to run before money is added or spent, because
 * those methods change the total in memory and store the result. For a level, LoadNumberLevel
 * comes first and takes a replay request or the stored number; LoadLevelData then uses that number
 * and fills m_LevelData. Its choice also depends on the previous m_LevelData and on two VIP flags,
 * none of which is written to the store.
 */
#include "game/core/GameDataController.h"

#include "engine/core/EventsRecord.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/MetaLoader.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameLevelGenerator.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>
#include <limits>

using engine::PlayerPrefs;

namespace
{
// Players' progress is stored under these exact texts; after a change to one, the saved value
// would read as its default.
constexpr std::string_view VipLevelNumberKey = "GameVIPLevelNumber";
constexpr std::string_view ShopLevelKey = "ShopLevelKey";
constexpr std::string_view EarnedLevelCashKey = "EarnedLevelCash";
constexpr std::string_view DayCompleteTipCashKey = "DayCompleteTipCash";
constexpr std::string_view AdsFreeTimeKey = "EarnedAdsFreeTime";
constexpr std::string_view RatingMenuKey = "RatingMenu";

constexpr int StartLevelCash = 80;
constexpr int SkinUnlockSpacing = 10;

// Totals saturate instead of wrapping past the int range.
int SaturatingAdd(int total, int amount)
{
    // The sum is made in 64 bits because int overflow is undefined: 2147483640 + 100 gives
    // 2147483647.
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void GameDataController::Initialize()
{
    LoadMetaData();
    LoadNumberLevel();
    LoadDiamonds();
    LoadCash();
    LoadAdsFreeTime();
    LoadWordGamePrefs();
}

void GameDataController::LoadMetaData()
{
    MetaLoader control;
    if (control.LoadData(GameConst::MetaFileName, false))
    {
        TakeOver(control);
        return;
    }
    // This has to be asked before the load below, which deletes a downloaded copy that fails;
    // asked afterwards, it would miss the case that needs the third attempt.
    const bool hadDownload = engine::FileUtil::Exists(MetaLoader::GetPathForDownloadMeta());
    // Each attempt gets a fresh loader, so rows read by a failed one can't mix with the next
    // table.
    MetaLoader second;
    if (second.LoadData(false))
    {
        TakeOver(second);
        return;
    }
    // A downloaded copy that failed has been deleted, which leaves the packed table to try.
    if (hadDownload)
    {
        MetaLoader packed;
        if (packed.LoadData(false))
        {
            TakeOver(packed);
            return;
        }
    }
    engine::Debug::LogError("No valid meta-data table: every level will be generated");
    MetaLoader none;
    // Taking over an empty loader also clears the tables of an earlier load.
    TakeOver(none);
}

void GameDataController::TakeOver(MetaLoader& loader)
{
    // The lists are moved, not copied, so the loader must not be read after this call.
    m_CommentsModel = std::move(loader.m_CommentsModel);
    m_CharacterInfoModel = std::move(loader.m_CharacterInfoModel);
    m_ShopUpgrade = std::move(loader.m_ShopUpgrade);
    m_LevelsData = std::move(loader.m_LevelModel);
    m_VIPLevelsData = std::move(loader.m_VIPLevelModel);
    m_FaceFixDataModel = std::move(loader.m_FaceFixLevel);
    m_SaloonUpgrades = std::move(loader.m_SaloonUpgrades);
    m_GiftsData = std::move(loader.m_GiftsUnlockModel);
    m_toolsUnlockData = std::move(loader.m_ToolsUnlockModel);
    // AddSkinToToolsUnlock takes the last entry as the latest unlock, so the list must ascend by
    // level. The stable sort keeps table order among tools unlocked at the same level.
    std::stable_sort(m_toolsUnlockData.begin(), m_toolsUnlockData.end(),
                     [](const ToolUnlockData& a, const ToolUnlockData& b) { return a.unlockAtLevel < b.unlockAtLevel; });
}

int GameDataController::LoadNumberLevel()
{
    LoadNumberVIPLevel();
    if (GameConst::DoChangeLevel)
    {
        m_LevelNumber = GameConst::ReplayLevelNumber;
        // The request is used up here, so the next call goes back to the stored number, which a
        // replay leaves untouched.
        GameConst::DoChangeLevel = false;
        m_ReplayPending = true;
    }
    else
    {
        m_LevelNumber = PlayerPrefs::GetInt(LevelNumberKey, 1);
    }
    return m_LevelNumber;
}

int GameDataController::LoadNumberVIPLevel()
{
    m_VIPLevelNumber = PlayerPrefs::GetInt(VipLevelNumberKey, 1);
    return m_VIPLevelNumber;
}

void GameDataController::SaveNumberVIPLevel()
{
    // Counts on from the value in memory, so LoadNumberVIPLevel must have run; otherwise the
    // stored count restarts at 1.
    ++m_VIPLevelNumber;
    PlayerPrefs::SetInt(VipLevelNumberKey, m_VIPLevelNumber);
}

void GameDataController::SaveNumberLevel(int level)
{
    m_LevelNumber = level;
    PlayerPrefs::SetInt(LevelNumberKey, level);
    // Attempts are counted per level, so storing a level number starts them again from 0.
    PlayerPrefs::SetInt(AttemptNumberKey, 0);
}

void GameDataController::LoadLevelData()
{
    const int level = m_LevelNumber;
    if (m_ReplayPending)
    {
        // A replay is a played level again: it calls no VIP customer, keeps the VIP cadence
        // where the stored level has it and ends no day.
        m_ReplayPending = false;
        isReplay = true;
        engine::EventsRecord::Write("replay", {{"level", level}});
        SetVipFlag(false);
        m_LevelData = NormalLevel(level);
        m_LevelData->m_IsDayComplete = false;
        return;
    }
    isReplay = false;
    const int cadence = GameConst::LevelsBeforeVIPCustomer;
    // With a cadence of 4 the customer is due at levels 5, 9, 13 and so on. A call that was put
    // off is due at once, whatever the level number.
    const bool vipDue =
        callVIPCustomerNextTime || (canCallVIPCustomer && level >= 2 && cadence > 0 && (level - 1) % cadence == 0);
    // Must be read before m_LevelData is replaced below, as it still describes the level played
    // before this one.
    const bool lastEndedDay = m_LevelData != nullptr && m_LevelData->m_IsDayComplete;
    if (vipDue && !lastEndedDay)
    {
        SetVipFlag(true);
        LoadVIPLevelData();
        // The VIP visit doesn't advance m_LevelNumber here. Without this, loading level 5 again
        // after the visit would call another customer instead of playing level 5.
        canCallVIPCustomer = false;
        callVIPCustomerNextTime = false;
        return;
    }
    // The customer doesn't follow directly on a day's end. Level 24 ends a day, so the visit due
    // at level 25 is remembered and comes at the next load that is not a replay.
    if (vipDue)
        callVIPCustomerNextTime = true;

    SetVipFlag(false);
    // An ordinary level allows the cadence to call again. The flag starts false, so the first
    // level loaded after launch is an ordinary one unless a call is pending.
    canCallVIPCustomer = true;
    m_LevelData = NormalLevel(level);
    m_LevelData->m_IsDayComplete = GetLevelsCompletedForDay(level) == 0;
}

LevelDataPtr GameDataController::NormalLevel(int level)
{
    TotalLevels = static_cast<int>(m_LevelsData.size());
    // Levels count from 1 and rows from 0. An authored level is the table's own object, so the
    // sorting, the number and the day flag set by the caller stay in the table; that is why both
    // callers set the day flag every time. A generated level belongs to no table and is made anew
    // on each load.
    LevelDataPtr chosen = level >= 1 && level <= TotalLevels ? m_LevelsData[static_cast<size_t>(level - 1)]
                                                             : std::make_shared<LevelData>(GenerateLevel());
    GameLevelGenerator::SortByPlayOrder(chosen->m_Tools);
    chosen->m_LevelNumber = level;
    return chosen;
}

LevelData GameDataController::GenerateLevel() const
{
    return GameLevelGenerator::GenerateLevel();
}

LevelData GameDataController::GenerateVIPLevel()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    // Written on each VIP level, so the answer for an earlier customer can't linger; without a
    // game manager it is false.
    GameConst::IsMaleCharacter = manager != nullptr && manager->IsMaleVipLevel(m_VIPLevelNumber);
    return GameLevelGenerator::GenerateVIPLevel(m_LevelNumber, m_VIPLevelNumber, m_toolsUnlockData,
                                                GameConst::IsMaleCharacter);
}

void GameDataController::LoadVIPLevelData()
{
    m_LevelData = std::make_shared<LevelData>(GenerateVIPLevel());
    // The level data carries the VIP count, while m_LevelNumber keeps the player's ordinary level.
    m_LevelData->m_LevelNumber = m_VIPLevelNumber;
}

void GameDataController::SetVipFlag(bool isVip)
{
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->isVIPLevel = isVip;
}

int GameDataController::GetLevelsCompletedForDay(int levelNumber)
{
    int remaining = levelNumber;
    const std::vector<int>& days = GameConst::LevelsCountForDayCompleteList;
    for (int length : days)
    {
        // Whole days are taken off until the rest fits. Level 7 is 7 - 2 - 3 = 2, the second level
        // of day three; level 5 leaves 0 after two days, and 0 is below the next length, so it
        // returns 0.
        if (remaining < length)
            return remaining;
        remaining -= length;
    }
    // Past the list every day keeps its last length.
    const int length = GameConst::DayLength(static_cast<int>(days.size()));
    // The list covers 314 levels, so level 316 leaves 2 and 2 % 5 gives 2. The check keeps a zero
    // length from dividing.
    return length > 0 ? remaining % length : remaining;
}

int GameDataController::LoadCash()
{
    m_Cash = PlayerPrefs::GetInt(CashKey, 0);
    return m_Cash;
}

namespace
{
void RecordMoney(int cash, int diamonds, std::string_view reason, int cashTotal, int diamondTotal)
{
    // A change that came to nothing, such as a deduction at 0 diamonds, leaves no record.
    if (cash == 0 && diamonds == 0)
        return;
    engine::EventsRecord::Write(cash < 0 || diamonds < 0 ? "spend" : "payout",
                                {{"cash", cash}, {"diamonds", diamonds}, {"reason", reason},
                                 {"cash_total", cashTotal}, {"diamonds_total", diamondTotal}});
}
} // namespace

int GameDataController::SaveCash(int amount, std::string_view reason)
{
    const int before = m_Cash;
    m_Cash = SaturatingAdd(m_Cash, amount);
    PlayerPrefs::SetInt(CashKey, m_Cash);
    // The difference is recorded rather than the requested amount, so the records add up to the
    // total even when it saturates.
    RecordMoney(m_Cash - before, 0, reason, m_Cash, m_Diamonds);
    return m_Cash;
}

int GameDataController::LoadDiamonds()
{
    m_Diamonds = PlayerPrefs::GetInt(DiamondsKey, StartDiamonds);
    return m_Diamonds;
}

void GameDataController::AddDiamonds(int amount, std::string_view reason)
{
    const int before = m_Diamonds;
    m_Diamonds = SaturatingAdd(m_Diamonds, amount);
    PlayerPrefs::SetInt(DiamondsKey, m_Diamonds);
    RecordMoney(0, m_Diamonds - before, reason, m_Cash, m_Diamonds);
}

void GameDataController::DeductDiamonds(int amount, std::string_view reason)
{
    const int before = m_Diamonds;
    // Taking 5 from 3 diamonds leaves 0, and the record below shows -3.
    m_Diamonds = std::max(0, SaturatingAdd(m_Diamonds, -amount));
    PlayerPrefs::SetInt(DiamondsKey, m_Diamonds);
    RecordMoney(0, m_Diamonds - before, reason, m_Cash, m_Diamonds);
}

void GameDataController::LoadCurrency()
{
    LoadDiamonds();
    LoadCash();
}

int GameDataController::LoadShopLevel()
{
    m_ShopLevel = PlayerPrefs::GetInt(ShopLevelKey, 0);
    return m_ShopLevel;
}

void GameDataController::SaveShopLevel(int shopLevel)
{
    m_ShopLevel = shopLevel;
    PlayerPrefs::SetInt(ShopLevelKey, shopLevel);
}

int GameDataController::EarnedLevelCash() const
{
    return PlayerPrefs::GetInt(EarnedLevelCashKey, StartLevelCash);
}

void GameDataController::SetEarnedLevelCash(int cash)
{
    PlayerPrefs::SetInt(EarnedLevelCashKey, cash);
}

int GameDataController::DayCompleteTipCash() const
{
    return PlayerPrefs::GetInt(DayCompleteTipCashKey, 0);
}

void GameDataController::SetDayCompleteTipCash(int cash)
{
    PlayerPrefs::SetInt(DayCompleteTipCashKey, cash);
}

int GameDataController::VIPCustomerDiamondBonus() const
{
    const int count = static_cast<int>(GameConst::VIPDiamondRewards.size());
    // VIP level 1 gives index 0 and 12 diamonds, level 9 gives 31 and later ones stay at 31. The
    // lower bound covers a count of 0, before the VIP level is loaded.
    const int index = std::clamp(std::min(m_VIPLevelNumber, count) - 1, 0, count - 1);
    return GameConst::VIPDiamondRewards[static_cast<size_t>(index)];
}

int GameDataController::GetAttemptNumber() const
{
    return PlayerPrefs::GetInt(AttemptNumberKey, 0);
}

void GameDataController::IncrementAttemptNumber()
{
    PlayerPrefs::SetInt(AttemptNumberKey, GetAttemptNumber() + 1);
}

int GameDataController::LoadAdsFreeTime()
{
    m_EarnedAdsFreeTime = PlayerPrefs::GetInt(AdsFreeTimeKey, 0);
    return m_EarnedAdsFreeTime;
}

void GameDataController::SetAdsFreeTime(int seconds)
{
    m_EarnedAdsFreeTime = std::max(0, seconds);
    PlayerPrefs::SetInt(AdsFreeTimeKey, m_EarnedAdsFreeTime);
}

void GameDataController::LoadWordGamePrefs()
{
    // A missing key keeps the value already in memory; of the stored values, only 1 counts as
    // true.
    m_WordGameUnlocked = PlayerPrefs::GetInt(WordGameUnlockedKey, m_WordGameUnlocked ? 1 : 0) == 1;
    m_WordGameSkipped = PlayerPrefs::GetInt(WordGameSkippedKey, m_WordGameSkipped ? 1 : 0) == 1;
}

void GameDataController::SaveWordGameUnlocked(bool unlocked)
{
    m_WordGameUnlocked = unlocked;
    PlayerPrefs::SetInt(WordGameUnlockedKey, unlocked ? 1 : 0);
}

void GameDataController::SaveWordGameSkipped(bool skipped)
{
    m_WordGameSkipped = skipped;
    PlayerPrefs::SetInt(WordGameSkippedKey, skipped ? 1 : 0);
}

int GameDataController::CanShowRatings() const
{
    return PlayerPrefs::GetInt(RatingMenuKey, 1);
}

int GameDataController::GetFaceFixLevelIndex() const
{
    return m_LevelData != nullptr ? m_LevelData->faceIndexes : 0;
}

bool GameDataController::UpdateEnvBG()
{
    ++updateBGCounter;
    // The threshold is drawn again on each call and the counter must exceed it, so a draw of 3
    // passes at counter 4.
    const int threshold = engine::Random::Range(3, 7);
    if (updateBGCounter > threshold)
    {
        updateBGCounter = 0;
        return true;
    }
    return false;
}

void GameDataController::AddSkinToToolsUnlock(ToolType type, std::string_view /*name*/, int lastUnlockAt)
{
    // -1 means no level was given. Otherwise the last entry is moved to that level, so the new one
    // is spaced from it.
    if (lastUnlockAt != -1 && !m_toolsUnlockData.empty())
        m_toolsUnlockData.back().unlockAtLevel = lastUnlockAt;
    // Without a table (none loaded) the entries count from the given level, or from 0.
    const int last = m_toolsUnlockData.empty() ? std::max(lastUnlockAt, 0) : m_toolsUnlockData.back().unlockAtLevel;
    m_toolsUnlockData.push_back({type, GetNameForTool(type), last + SkinUnlockSpacing});
    // The base level is stored, not that of the new entry. With 52 given, the entry unlocks at 62
    // and 52 is stored; passing 52 in again after a reload gives 62 once more.
    PlayerPrefs::SetInt(GameConst::SKIN_LAST_UNLOCKED_AT, last);
}

std::string GameDataController::GetNameForTool(ToolType tool) const
{
    // The first match wins, so a skin entry added later takes the name of the tool's earlier row.
    for (const ToolUnlockData& entry : m_toolsUnlockData)
    {
        if (entry.toolType == tool)
            return entry.toolName;
    }
    return tool == ToolType::Tool1 ? "TRIMMERS" : "";
}

#pragma once
#include "engine/object/Component.h"
#include "game/core/CharacterInfoModel.h"
#include "game/core/CommentsModel.h"
#include "game/core/FaceFixLevel.h"
#include "game/core/GiftData.h"
#include "game/core/LevelData.h"
#include "game/core/SaloonUpgradePriceModel.h"
#include "game/core/ShopModel.h"
#include "game/core/ToolUnlockData.h"

#include <string>
#include <string_view>
#include <vector>

class MetaLoader;

// The player's progress in the preference store, the meta-data tables, and the choice of each
// next level: authored row, generated level or VIP customer.
class GameDataController : public engine::Component
{
    ENGINE_COMPONENT(GameDataController)

public:
    // Preference keys the developer panels write, or the analytics read, too.
    static constexpr std::string_view LevelNumberKey = "GameLevelNumber";
    static constexpr std::string_view AttemptNumberKey = "AttempNumber";
    static constexpr std::string_view CashKey = "Cash";
    static constexpr std::string_view DiamondsKey = "UserDiamondsKey";
    static constexpr int StartDiamonds = 5; // before any are stored
    static constexpr std::string_view WordGameUnlockedKey = "WordGameUnlocked";
    static constexpr std::string_view WordGameSkippedKey = "WordGameSkipped";

    void Initialize();
    // Packed "ControlMetaData" first; the downloaded copy (else packed "metaData") only when that
    // table is invalid; empty lists, so every level is generated, when no table is valid.
    void LoadMetaData();

    int LoadNumberLevel();
    int LoadNumberVIPLevel();
    void SaveNumberVIPLevel();
    void SaveNumberLevel(int level);
    int ReturnLevelVar() const { return m_LevelNumber; }

    void LoadLevelData();
    LevelData GenerateLevel() const;
    // Asks the game manager whether the VIP customer is male and keeps the answer in GameConst.
    LevelData GenerateVIPLevel();
    void LoadVIPLevelData();

    // 1-based position of the level within its day; 0 for the last level of a day.
    static int GetLevelsCompletedForDay(int levelNumber);

    int LoadCash();
    // Adds (negative to spend, no lower bound), stores and returns the new total.
    // Every change is written to the events record as "payout" (or "spend" below 0) with `reason`.
    int SaveCash(int amount, std::string_view reason = "cash");
    int LoadDiamonds();
    void AddDiamonds(int amount, std::string_view reason = "diamonds");
    // Never below 0.
    void DeductDiamonds(int amount, std::string_view reason = "diamonds");
    void LoadCurrency();
    int Diamonds() const { return m_Diamonds; }

    int LoadShopLevel();
    void SaveShopLevel(int shopLevel);

    // Read from and written to the store on every access.
    int EarnedLevelCash() const;
    void SetEarnedLevelCash(int cash);
    int DayCompleteTipCash() const;
    void SetDayCompleteTipCash(int cash);

    int VIPCustomerDiamondBonus() const;

    int GetAttemptNumber() const;
    void IncrementAttemptNumber();

    int LoadAdsFreeTime();
    // A negative time is stored as 0.
    void SetAdsFreeTime(int seconds);
    int EarnedAdsFreeTime() const { return m_EarnedAdsFreeTime; }

    void LoadWordGamePrefs();
    void SaveWordGameUnlocked(bool unlocked);
    void SaveWordGameSkipped(bool skipped);
    bool WordGameUnlocked() const { return m_WordGameUnlocked; }
    bool WordGameSkipped() const { return m_WordGameSkipped; }

    // 1 while the rating prompt may still be shown.
    int CanShowRatings() const;

    std::vector<LevelDataPtr>& GetLevelsData() { return m_LevelsData; }
    std::vector<FaceFixLevel>& GetFaceFixLevelData() { return m_FaceFixDataModel; }
    std::vector<ToolUnlockData>& GetToolsUnlockData() { return m_toolsUnlockData; }
    std::vector<GiftData>& GetGiftsUnlockData() { return m_GiftsData; }
    std::vector<CommentsModel>& GetCommentsModelData() { return m_CommentsModel; }
    std::vector<CharacterInfoModel>& GetCharacterInfoModelData() { return m_CharacterInfoModel; }
    std::vector<ShopModel>& GetShopModelsData() { return m_ShopUpgrade; }
    int GetFaceFixLevelIndex() const;

    // True when the salon background should change colour now (every 3 to 6 calls).
    bool UpdateEnvBG();
    // A skin-reward entry 10 levels after the last unlock entry; in memory only.
    void AddSkinToToolsUnlock(ToolType type, std::string_view name, int lastUnlockAt);
    std::string GetNameForTool(ToolType tool) const;

    LevelDataPtr m_LevelData;
    FaceFixLevel m_FaceFixData;
    int m_LevelNumber = 0;
    int m_AttemptNumber = 0;
    int m_VIPLevelNumber = 0;
    int m_Cash = 0;
    int m_ShopLevel = 0;
    int TotalLevels = 0;
    int VIPCustomerCashBonus = 0;
    std::vector<LevelDataPtr> m_LevelsData;
    std::vector<LevelDataPtr> m_VIPLevelsData;
    std::vector<ToolUnlockData> m_toolsUnlockData;
    std::vector<CommentsModel> m_CommentsModel;
    std::vector<CharacterInfoModel> m_CharacterInfoModel;
    std::vector<ShopModel> m_ShopUpgrade;
    std::vector<FaceFixLevel> m_FaceFixDataModel;
    std::vector<SaloonUpgradePriceModel> m_SaloonUpgrades;
    std::vector<GiftData> m_GiftsData;
    bool canCallVIPCustomer = false;
    // The level number was taken from a replay request; the next level choice replays it.
    bool m_ReplayPending = false;
    // The level loaded last is a replay from the levels menu.
    bool isReplay = false;
    bool callVIPCustomerNextTime = false;
    int updateBGCounter = 0;

private:
    void TakeOver(MetaLoader& loader);
    // Authored row `level` (from 1), else a generated level, in play order and numbered.
    LevelDataPtr NormalLevel(int level);
    static void SetVipFlag(bool isVip);

    int m_Diamonds = 0;
    int m_EarnedAdsFreeTime = 0;
    bool m_WordGameUnlocked = false;
    bool m_WordGameSkipped = false;
};

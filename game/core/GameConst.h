#pragma once
#include "engine/object/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CharacterControls;
namespace engine
{
class Mesh;
class Texture2D;
} // namespace engine

// Game-wide tunables, preference key names and the flags components hand each other during one
// run. Nothing here is stored: every launch starts from the initial values.
class GameConst
{
public:
    static constexpr std::string_view GDPR_USER_CONSENT = "GDPR_HasUserConsented";
    static constexpr std::string_view GDPR_LOADGAME = "GDPR_NEXT";
    static constexpr std::string_view GDPR_ANALYTICS = "GDPR_AnalyticsOn";
    static constexpr std::string_view GDPR_ADVERT = "GDPR_AdvertOn";
    // Units of the local advert service; a deployment puts its own mediation units here.
    static constexpr std::string_view INTER_CONFIG_KEY = "5f3a9c1e7b2d4068";
    static constexpr std::string_view CONTROL_INTERS_ID = INTER_CONFIG_KEY;
    static constexpr std::string_view REWARDED_INTERS_ID = "c8e1b7f2a94d3065";

    static constexpr std::string_view SKIN_LAST_UNLOCKED_AT = "skin_last_unlocked_at";
    static constexpr std::string_view SKIN_CURRENT_UNLOCKING_TOOL = "skin_current_unlocking_tool";
    static constexpr std::string_view SKIN_CURRENT_UNLOCKING_INDEX = "skin_current_unlocking_index";

    static constexpr std::array<int, 9> VIPDiamondRewards{12, 14, 16, 18, 21, 24, 26, 28, 31};

    static constexpr int UpgradesBeforeAd = 1;
    static constexpr float g_kToolToTapGap = 0.4f;
    static constexpr std::string_view g_bodyPartTag = "BodyPart";
    // The render layer of the salon and its tools cabinet ("Salon"), named on first use.
    static int SalonLayer();

    // Levels in each day: 2, 3, 4, then 61 days of 5 (64 days, levels 1 to 314).
    static std::vector<int> LevelsCountForDayCompleteList;
    static inline int LevelsBeforeVIPCustomer = 4;
    static inline std::string MetaFileName = "ControlMetaData";
    static inline bool IsDiamondUpgradesMetaFile = false;
    static inline std::string AB_EXPERIMENT_GROUP;
    static inline int EyelinerInitialIndex = 16;
    static inline int EmoticonsRandomTimeMin = 3;
    static inline int EmoticonsRandomTimeMax = 6;
    static inline int InitialDefinedLevels = 5;
    static inline int AccessoryAvailableAfterLevels = 4;
    static inline int MaxPics = 16;
    static inline int WordGameUnlockLevel = -1;
    static inline bool IsWordEnabled = false;
    static inline std::vector<int> RingmoorCrossPromoUnlockLevels{-1};
    static inline bool DiyMakeUpEnabled = false;

    // The customer in the chair, set by the in-level controller.
    static inline engine::Ref<CharacterControls> CurrentCharacter;
    static inline std::shared_ptr<engine::Texture2D> m_CharacterSkinTexture;
    static inline int m_PickAvatar = 0;
    static inline int m_PickAvatarType = 0;
    static inline bool DoChangeLevel = false;
    static inline int ReplayLevelNumber = -1;
    static inline bool IsMaleCharacter = false;
    static inline bool IsAccessoryPhoto = false;
    static inline bool CanPlayVipParticles = false;

    static inline int LevelCashReward = 0;
    static inline int LevelsUnlocked = 0;
    static inline bool UnlockSkin = false;
    static inline int ToolSkin = 0;
    static inline float MinLevelToShowAd = 2.0f;
    static inline float InterstitialAdDelay = 15.0f;
    static inline bool SHOULD_SHOW_REWARDED_INTER = false;
    static inline bool CanLoadNewSkin = true;
    static inline int SelectedCharacterRef = 0;
    static inline std::shared_ptr<engine::Mesh> NailTipMesh;

    // Length of day `dayIndex` (0-based). The list ends with day 64; later days keep its last
    // length, so every walk of the list must read it through here.
    static int DayLength(int dayIndex);
};

// Preference key names used by the loading scene, the sound controller and the performance tiers.
class Constants
{
public:
    static constexpr std::string_view IS_FIRST_LAUNCH = "IS_FIRST_LAUNCH";
    static constexpr std::string_view PREFS_BACKGROUND_MUSIC_KEY = "PREFS_BACKGROUND_MUSIC_KEY";
    static constexpr std::string_view PREFS_SOUND_EFFECT_KEY = "PREFS_SOUND_EFFECT_KEY";
    static constexpr std::string_view DEVICE_FPS_POINTS_KEY = "DEVICE_FPS_POINTS_KEY";
};

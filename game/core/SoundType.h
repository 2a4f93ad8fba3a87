#pragma once
#include <optional>
#include <string_view>

// The game's sounds. The member names are matched as text (word-game requests, the sound table
// file), so they stay exactly as written.
enum class SoundType : int
{
    BackgroundMusic = 0,
    GameLaunch = 1,
    ButtonClick = 2,
    DisabledClick = 3,
    ImageCapture = 4,
    CashCollect = 5,
    CoinCollect = 6,
    FemaleStandUp = 7,
    FemaleOw = 8,
    FemaleMmmm = 9,
    FemaleWoohoo = 10,
    FemaleWow = 11,
    TipOpen = 12,
    GiftOpen = 13,
    LevelComplete = 14,
    SceneTransition = 15,
    ToolIn = 16,
    ToolChange = 17,
    ToolComplete = 18,
    ToolGift = 19,
    ToolProgressBar = 20,
    UpgradeButton = 21,
    UpgradeButtonIn = 22,
    HairTrimmmer = 23,
    MashApply = 24,
    MaskPeelOff = 25,
    Confetti = 26,
    FemaleOwLite = 27,
    Kaching = 28,
    LipSuckerPlace = 29,
    WaxStripRemoval = 30,
};

inline constexpr int SoundTypeCount = 31;

// The member name; "Unknown" outside the enumeration.
std::string_view SoundTypeName(SoundType sound);
// The member of that exact name, or nothing.
std::optional<SoundType> SoundTypeFromName(std::string_view name);

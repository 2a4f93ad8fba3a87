/*
 * Converts sound types to their names and back through one table indexed by the member's numeric
 * value, so both directions agree.
 */
#include "game/core/SoundType.h"

#include <array>

namespace
{
// Position is the value: "TipOpen" stands at 12 because TipOpen = 12. A list one name short would
// still compile and leave an empty name at the end, so extend it together with the enumeration.
constexpr std::array<std::string_view, SoundTypeCount> kNames{
    "BackgroundMusic", "GameLaunch",    "ButtonClick",     "DisabledClick", "ImageCapture",
    "CashCollect",     "CoinCollect",   "FemaleStandUp",   "FemaleOw",      "FemaleMmmm",
    "FemaleWoohoo",    "FemaleWow",     "TipOpen",         "GiftOpen",      "LevelComplete",
    "SceneTransition", "ToolIn",        "ToolChange",      "ToolComplete",  "ToolGift",
    "ToolProgressBar", "UpgradeButton", "UpgradeButtonIn", "HairTrimmmer",  "MashApply",
    "MaskPeelOff",     "Confetti",      "FemaleOwLite",    "Kaching",       "LipSuckerPlace",
    "WaxStripRemoval"};
} // namespace

std::string_view SoundTypeName(SoundType sound)
{
    const int value = static_cast<int>(sound);
    return value >= 0 && value < SoundTypeCount ? kNames[size_t(value)] : "Unknown";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name)
{
    for (int value = 0; value < SoundTypeCount; ++value)
        if (kNames[size_t(value)] == name)
            return static_cast<SoundType>(value);
    return std::nullopt;
}

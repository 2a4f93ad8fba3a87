#pragma once

// Which customer template a customer is; the level art's lipstick tables are indexed by it.
enum class CharacterType : int
{
    Caucasian = 0,
    Asian = 1,
    African = 2,
    VIPCharacter1 = 3,
    VIPCharacter2 = 4,
    VIPMaleCharacter1 = 5,
};

inline constexpr int CharacterTypeCount = 6;

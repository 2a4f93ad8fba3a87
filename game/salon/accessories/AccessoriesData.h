#pragma once
#include "game/salon/Accessory.h"

#include <string>
#include <vector>

// The accessory lists: one for normal customers, one for VIP customers. Each entry's "offered
// once" flag is kept in the preference store under the list's key prefix and the entry's index,
// so the lists are walked in order once over the game's life and random choices follow.
//
// Note: a VIP customer whose hair covers her ears is never offered earrings, whichever entry is
// next. When no entry can be offered (no candidate at all) the answer is none, with a log line.
class AccessoriesData
{
public:
    static constexpr const char* ACCESSORIES_NORMAL_KEY = "ACCESSORIES_NORMAL_";
    static constexpr const char* ACCESSORIES_VIP_KEY = "ACCESSORIES_VIP_";

    // Reads each stored flag (the current value when a key is absent).
    void LoadData();
    // Clears every flag in memory; the stored ones stay.
    void ClearAllUsedState();
    // The accessory for a customer, marked and stored as offered; none when no entry fits.
    Accessory* GetAccessoryForCharacter(const std::vector<int>& hairsOverEars, bool isVIPCharacter, int currentActiveHair);

    // A normal customer's: without hats on a level with hair colour.
    Accessory* NormalAccessory(bool levelHasHairColour);
    Accessory* VipAccessory(int hair, const std::vector<int>& hairsOverEars);

    std::vector<Accessory> accessories;
    std::vector<Accessory> vipAccessories;

private:
    static Accessory* Mark(std::vector<Accessory>& list, Accessory* chosen, const char* prefix);
};

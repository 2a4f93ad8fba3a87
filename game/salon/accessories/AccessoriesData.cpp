/*
 * Picks the accessory to offer a customer and remembers which entries have been offered.
 * GetAccessoryForCharacter chooses the VIP or the normal list; each picker takes the first allowed
 * entry not yet used, or a random allowed one when those have run out. Mark then sets the flag in
 * memory and in the preferences, and LoadData brings the flags back. Results point into the lists,
 * which must not be resized while a result is held.
 */
#include "game/salon/accessories/AccessoriesData.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/BKPrefs.h"
#include "game/core/GameDataController.h"
#include "game/core/LevelData.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>
#include <functional>

namespace
{
std::string Key(const char* prefix, size_t index)
{
    return prefix + std::to_string(index);
}

// A uniformly random entry among those `allowed` keeps; none when it keeps none.
Accessory* RandomOf(std::vector<Accessory>& list, const std::function<bool(const Accessory&)>& allowed)
{
    std::vector<Accessory*> candidates;
    for (Accessory& entry : list)
        if (allowed(entry))
            candidates.push_back(&entry);
    if (candidates.empty())
        return nullptr;
    // The upper bound is exclusive: 3 candidates give an index from 0 to 2.
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

Accessory* FirstOf(std::vector<Accessory>& list, const std::function<bool(const Accessory&)>& allowed)
{
    for (Accessory& entry : list)
        if (allowed(entry))
            return &entry;
    return nullptr;
}

// A level counts as having hair colour when Tool9 is among its tools. A missing manager, data
// controller or level counts as having none, which leaves hats allowed.
bool CurrentLevelHasHairColour()
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    if (!data || !data->m_LevelData)
        return false;
    const std::vector<ToolType>& tools = data->m_LevelData->m_Tools;
    return std::find(tools.begin(), tools.end(), ToolType::Tool9) != tools.end();
}
} // namespace

void AccessoriesData::LoadData()
{
    for (auto [list, prefix] : {std::pair{&accessories, ACCESSORIES_NORMAL_KEY}, std::pair{&vipAccessories, ACCESSORIES_VIP_KEY}})
        for (size_t i = 0; i < list->size(); ++i)
        {
            const std::string key = Key(prefix, i);
            if (engine::PlayerPrefs::HasKey(key))
                (*list)[i].isUsedOnce = BKPrefs::GetBool(key, (*list)[i].isUsedOnce);
        }
}

void AccessoriesData::ClearAllUsedState()
{
    for (std::vector<Accessory>* list : {&accessories, &vipAccessories})
        for (Accessory& entry : *list)
            entry.isUsedOnce = false;
}

Accessory* AccessoriesData::Mark(std::vector<Accessory>& list, Accessory* chosen, const char* prefix)
{
    if (!chosen)
    {
        engine::Debug::LogWarning(std::string("AccessoriesData: no accessory of the ") + prefix +
                                  " list fits this customer; none is offered");
        return nullptr;
    }
    // The flag is set when the entry is picked, not when the customer accepts it, so a skipped
    // offer is used up too.
    chosen->isUsedOnce = true;
    // The index is the distance from the start of the list, so `chosen` must point into `list`
    // itself and not to a copy. The third entry of the normal list is stored under
    // "ACCESSORIES_NORMAL_2".
    BKPrefs::SetBool(Key(prefix, size_t(chosen - list.data())), true);
    return chosen;
}

Accessory* AccessoriesData::NormalAccessory(bool levelHasHairColour)
{
    const auto allowed = [levelHasHairColour](const Accessory& entry) {
        return !levelHasHairColour || entry.type != AccessoryType::Hats;
    };
    // A hat passed over on a hair colour level stays unused. With an unused hat at 0, a used entry
    // at 1 and an unused non-hat at 2, such a level gets entry 2, and the next level without
    // colour gets the hat.
    Accessory* chosen = FirstOf(accessories, [&](const Accessory& entry) { return allowed(entry) && !entry.isUsedOnce; });
    if (!chosen)
        chosen = RandomOf(accessories, allowed);
    return Mark(accessories, chosen, ACCESSORIES_NORMAL_KEY);
}

Accessory* AccessoriesData::VipAccessory(int hair, const std::vector<int>& hairsOverEars)
{
    const bool earsCovered = std::find(hairsOverEars.begin(), hairsOverEars.end(), hair) != hairsOverEars.end();
    // Fits the hair, and leaves the ears alone when the hair covers them.
    const auto allowed = [&](const Accessory& entry) {
        // A hat is modelled for one hair, so its hairIndex must equal the customer's; other types
        // fit any hair.
        const bool fits = entry.type != AccessoryType::Hats || entry.hairIndex == hair;
        return fits && !(earsCovered && entry.type == AccessoryType::Earings);
    };
    Accessory* chosen = FirstOf(vipAccessories, [&](const Accessory& entry) { return allowed(entry) && !entry.isUsedOnce; });
    if (!chosen)
        chosen = RandomOf(vipAccessories, allowed);
    return Mark(vipAccessories, chosen, ACCESSORIES_VIP_KEY);
}

Accessory* AccessoriesData::GetAccessoryForCharacter(const std::vector<int>& hairsOverEars, bool isVIPCharacter,
                                                     int currentActiveHair)
{
    // The two kinds of customer follow different rules: the VIP choice ignores hair colour, and
    // the normal one ignores the hair and the ears.
    if (isVIPCharacter)
        return VipAccessory(currentActiveHair, hairsOverEars);
    return NormalAccessory(CurrentLevelHasHairColour());
}

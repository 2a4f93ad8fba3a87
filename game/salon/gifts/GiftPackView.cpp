#include "game/salon/gifts/GiftPackView.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/ToolSkinView.h"

#include <algorithm>

void GiftPackView::Initialize()
{
    if (!m_GameData)
        if (GameManager* manager = Singleton<GameManager>::Instance())
            m_GameData = manager->m_GameData;
    m_GiftData.clear();
    if (GameDataController* data = m_GameData.Get())
        for (const GiftData& row : data->m_GiftsData)
            m_GiftData.emplace(row.UnlockLevel, row);
    ShowGiftPackScreen();
}

bool GiftPackView::IsGiftLevel(int level) const
{
    return m_GiftData.contains(level);
}

bool GiftPackView::ShowGiftPackScreen()
{
    const GameDataController* data = m_GameData.Get();
    if (!data || !data->m_LevelData)
        return false;
    const int level = data->m_LevelData->m_LevelNumber;
    if (!IsGiftLevel(level))
        return false;
    rowIndex = level;
    return true;
}

bool GiftPackView::SkinsAvailable() const
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const ToolSkinView* picker = manager ? manager->m_toolSkinView.Get() : nullptr;
    const ToolSkinData* catalogue = picker ? picker->toolSkinDataObject.get() : nullptr;
    if (!catalogue)
        return false;
    const auto locked = [](const std::vector<ToolSkin>& skins) {
        return std::any_of(skins.begin(), skins.end(),
                           [](const ToolSkin& skin) { return skin.toolSkinState == ToolSkinState::Locked; });
    };
    return std::any_of(catalogue->tools.begin(), catalogue->tools.end(), [&](const Tool& family) {
        const bool met = engine::PlayerPrefs::GetInt("ToolUnlocked" + std::to_string(int(family.toolType)), 0) == 1;
        return met && (locked(family.toolSkins) || locked(family.subTool.toolSkins));
    });
}

void GiftPackView::SetButtonStatus(bool /*status*/) {}

engine::Routine GiftPackView::GiftPackOpenAnimation()
{
    co_return;
}

int GiftPackView::ToolToClosetTransition()
{
    engine::Debug::LogError("No Tool Skin Unlocked!");
    return 0;
}

void GiftPackView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_GameData);
}

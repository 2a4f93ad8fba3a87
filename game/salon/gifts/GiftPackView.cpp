#include "game/salon/gifts/GiftPackView.h"

#include "engine/log/Debug.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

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
    // The gift box and its opening come with the salon's screens; until then it gives nothing.
    return false;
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

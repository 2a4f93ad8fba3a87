#include "game/salon/unlocks/ToolsUnlockView.h"

#include "engine/log/Debug.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

void ToolsUnlockView::Initialize()
{
    ToolsUnlocked = 0;
    if (!m_GameData)
        if (GameManager* manager = Singleton<GameManager>::Instance())
            m_GameData = manager->m_GameData;
    if (GameDataController* data = m_GameData.Get())
        toolsUnlockDataList = data->m_toolsUnlockData;
}

bool ToolsUnlockView::AllToolsUnlocked() const
{
    const GameDataController* data = m_GameData.Get();
    const size_t count = data ? data->m_toolsUnlockData.size() : toolsUnlockDataList.size();
    return ToolsUnlocked >= int(count);
}

ToolUnlockData ToolsUnlockView::CurrentToolToUnlockData() const
{
    const GameDataController* data = m_GameData.Get();
    const std::vector<ToolUnlockData>& list = data ? data->m_toolsUnlockData : toolsUnlockDataList;
    if (currentToolToUnlockIndex >= 0 && currentToolToUnlockIndex < int(list.size()))
        return list[size_t(currentToolToUnlockIndex)];
    return {};
}

int ToolsUnlockView::ToolToClosetTransition()
{
    if (!currentUnlockedToolObject)
        return 0;
    engine::Debug::LogWarning("ToolsUnlockView: the tools cabinet is not built yet; the revealed tool stays");
    return 0;
}

void ToolsUnlockView::SetTextAlpha(float /*alpha*/, float /*durration*/) {}

void ToolsUnlockView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(toolViewHeader);
    remap(currentUnlockedToolObject);
    remap(m_GameData);
}

#include "game/dayloop/GameManager.h"

#include "engine/log/Debug.h"

void GameManager::Initialize()
{
    if (GameDataController* data = m_GameData.Get())
        data->Initialize();
    else
        engine::Debug::LogError("GameManager has no game data");
}

bool GameManager::IsMaleVipLevel(int /*vipLevel*/) const
{
    const GameDataController* data = m_GameData.Get();
    if (data == nullptr || m_VIPCharacterInfo == nullptr)
        return false;
    const CharacterTone* tone = m_VIPCharacterInfo->ToneForNumber(data->m_VIPLevelNumber);
    return tone != nullptr && tone->IsMale();
}

void GameManager::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GameData);
    remap(m_Gameplay);
}

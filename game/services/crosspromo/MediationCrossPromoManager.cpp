/*
 * Counts runs in the player preferences; the flag uses the count read before this run is added, so
 * 0 gives false and 1 gives true.
 */
#include "game/services/crosspromo/MediationCrossPromoManager.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"

void MediationCrossPromoManager::Init()
{
    engine::Debug::Log("CrossPromoInit");
    const int sessions = engine::PlayerPrefs::GetInt(SessionCountKey, 0);
    engine::PlayerPrefs::SetInt(SessionCountKey, sessions + 1);
    canShowCrossPromo = sessions > 0;
}

void MediationCrossPromoManager::ShowCrossPromo()
{
    engine::Debug::Log("ShowCrossPromo");
}

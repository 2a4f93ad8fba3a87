#include "game/dayloop/GameManager.h"

#include "engine/log/Debug.h"
#include "engine/render3d/MeshFilter.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/core/SoundsController.h"

void GameManager::Initialize()
{
    if (GameDataController* data = m_GameData.Get())
        data->Initialize();
    else
        engine::Debug::LogError("GameManager has no game data");
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->Initialize();
    if (ToolSkinView* skins = m_toolSkinView.Get(); skins && skins->toolSkinDataObject)
    {
        // The authored catalogue keeps the default states; the game works on its copy.
        skins->toolSkinDataObject = std::make_shared<ToolSkinData>(*skins->toolSkinDataObject);
        skins->toolSkinDataObject->LoadPrefsData();
    }
}

bool GameManager::IsMaleVipLevel(int /*vipLevel*/) const
{
    const GameDataController* data = m_GameData.Get();
    if (data == nullptr || m_VIPCharacterInfo == nullptr)
        return false;
    const CharacterTone* tone = m_VIPCharacterInfo->ToneForNumber(data->m_VIPLevelNumber);
    return tone != nullptr && tone->IsMale();
}

void GameManager::PlayConfetti()
{
    if (engine::ParticleSystem* confetti = m_ConfettiParticle.Get(); confetti && !confetti->IsPlaying())
    {
        confetti->GetTransform()->SetPosition(engine::Vector3(0.f));
        confetti->Play();
        if (engine::ParticleSystem* dollars = m_DollarParticle.Get(); dollars && isVIPLevel)
            dollars->Play();
    }
    SoundsController::PlaySound(SoundType::Confetti);
}

std::vector<engine::MeshFilter*> GameManager::GetNailMeshFilters() const
{
    engine::Transform* container = GetNailContainer();
    return container ? container->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(true)
                     : std::vector<engine::MeshFilter*>{};
}

engine::Transform* GameManager::GetNailContainer() const
{
    const GameplayController* gameplay = m_Gameplay.Get();
    const GameplayWorldRefs* world = gameplay ? gameplay->m_GameplayWorldRefs.Get() : nullptr;
    return world ? world->m_NailContainer.Get() : nullptr;
}

void GameManager::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GameData);
    remap(m_Gameplay);
    remap(m_toolSkinView);
    remap(m_toolBurshObjectPool);
    remap(m_FrontTable);
    remap(m_Chair);
    remap(m_ChairHome);
    remap(m_ConfettiParticle);
    remap(m_DollarParticle);
}

void GameManager::SetSaloonForHairSpray(bool frontTableState, engine::Transform* chairParent, bool isReseting)
{
    if (m_FrontTable)
        m_FrontTable->SetActive(frontTableState);
    if (!m_Chair)
        return;
    if (isReseting)
    {
        m_Chair->SetParent(m_ChairHome.Get(), true);
        return;
    }
    if (!m_ChairHome && m_Chair->Parent() != chairParent)
        m_ChairHome = m_Chair->Parent();
    m_Chair->SetParent(chairParent, true);
}

/*
 * Assembles the developer panels under a single root object that survives scene loads. The advert
 * and meta-file panels are children of that root, so they persist with it, and DebugUI receives
 * references to both along with the button container.
 */
#include "game/content/DeveloperPanels.h"

#include "engine/object/GameObject.h"
#include "game/core/debug/DebugAdsUI.h"
#include "game/core/debug/DebugUI.h"
#include "game/core/debug/HUDFPS.h"
#include "game/core/debug/MetaFileDebugUI.h"
#include "game/core/debug/ScreenLogger.h"
#include "game/core/debug/WordGameDebugUI.h"

using engine::GameObject;

void BuildDeveloperPanels()
{
    GameObject* root = GameObject::Create("DeveloperPanels");
    engine::Object::DontDestroyOnLoad(root);

    // The advert and meta-file panels open from the main debug panel's buttons.
    GameObject* ads = GameObject::Create("AdsDebugPanel", root->GetTransform());
    // Switched off before its component is added, so the panel is already inactive when DebugAdsUI
    // arrives. The meta panel follows the same order.
    ads->SetActive(false);
    ads->AddComponent<DebugAdsUI>();
    GameObject* meta = GameObject::Create("MetaDebugPanel", root->GetTransform());
    meta->SetActive(false);
    meta->AddComponent<MetaFileDebugUI>();

    GameObject* buttons = GameObject::Create("DebugButtons", root->GetTransform());
    DebugUI* debug = root->AddComponent<DebugUI>();
    debug->m_ButtonsContainer = buttons;
    debug->m_AdsDebugPanel = ads;
    debug->m_MetaDebugPanel = meta;

    root->AddComponent<WordGameDebugUI>();
    root->AddComponent<HUDFPS>();
    Singleton<ScreenLogger>::Instance();
}

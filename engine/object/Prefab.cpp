/*
 * Keeps templates under one inactive holder per engine and makes live copies of them on request.
 * TemplateRoot must be called before a template is built, as it supplies the parent.
 */
#include "engine/object/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"

namespace engine
{
namespace
{
struct TemplateHolder : EngineService
{
    Ref<GameObject> holder;
};
} // namespace

Transform* Prefab::TemplateRoot()
{
    TemplateHolder& state = Engine::Current().Service<TemplateHolder>();
    // Created on first use, and again if the earlier holder was destroyed, because the Ref then
    // reads as none.
    if (!state.holder)
    {
        GameObject* holder = GameObject::Create("Templates");
        holder->SetActive(false);
        Object::DontDestroyOnLoad(holder);
        state.holder = holder;
    }
    return state.holder->GetTransform();
}

Prefab::Prefab(GameObject* root) : m_Root(root)
{
    // A misplaced root is only reported; m_Root keeps it all the same.
    if (!root || root->GetTransform()->Parent() != TemplateRoot())
        Debug::LogError("Prefab: a template must be built under Prefab::TemplateRoot(), or it runs as a live object");
}

GameObject* Prefab::Instantiate(Transform* parent) const
{
    const GameObject* root = m_Root.Get();
    if (!root)
    {
        Debug::LogError("Prefab: the template is gone (it belonged to an engine that has ended)");
        return nullptr;
    }
    return engine::Instantiate(*root, parent, false);
}

} // namespace engine

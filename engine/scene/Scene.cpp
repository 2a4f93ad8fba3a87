#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace engine
{

Scene::Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::DestroyAll()
{
    // Last root first, so callbacks that look at other objects still find the earlier ones.
    while (!m_Roots.empty())
        m_Roots.back()->DestroyNow();
    m_Loaded = false;
}

} // namespace engine

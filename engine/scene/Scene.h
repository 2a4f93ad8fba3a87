/*
 * Owns the root objects of one scene and destroys them with it. GameObject and SceneManager are
 * friends, as the root list has no public way to change it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

// A loaded scene: its root objects, in order.
class Scene
{
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    int BuildIndex() const { return m_BuildIndex; }
    bool IsLoaded() const { return m_Loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return int(m_Roots.size()); }

private:
    friend class GameObject;
    friend class SceneManager;
    // Loops until m_Roots is empty, so DestroyNow has to take the root out of the list.
    void DestroyAll();

    std::string m_Name;
    int m_BuildIndex;
    bool m_Loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

} // namespace engine

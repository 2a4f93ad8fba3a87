#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine
{

// A template hierarchy built by code, from which Instantiate makes working copies; registered by
// path with AssetRegistry<Prefab>, as an editor's prefab would be.
//
// The template never runs: it is built under TemplateRoot(), an inactive object kept across
// scene loads, so none of its behaviours wakes. It belongs to the engine that built it and reads
// as none once that engine is gone. Note: finds that include inactive objects see templates.
class Prefab
{
public:
    // The current engine's holder of templates; build a template's root under it.
    static Transform* TemplateRoot();

    // `root` must sit directly under TemplateRoot().
    explicit Prefab(GameObject* root);

    GameObject* Template() const { return m_Root.Get(); }

    // A copy in the active scene (or under `parent`), waking as an object created there would.
    // Null, with a log line, when the template is gone.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    template <class T> T* Instantiate(Transform* parent = nullptr) const
    {
        GameObject* copy = Instantiate(parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

private:
    Ref<GameObject> m_Root;
};

} // namespace engine

/*
 * Moves brush stamps between two lists: the idle queue of the base pool and the handed-out ones in
 * _activeObjects. GetBrush takes a stamp from the first to the second; AddBrush and
 * ResetAllBrushes bring it back through AddBackToPool, which shrinks it to nothing before it is
 * queued.
 */
#include "game/tools/pool/ToolBurshObjectPool.h"

#include "engine/log/Debug.h"

#include <algorithm>

void ToolBurshObjectPool::Awake()
{
    if (!_objectToPool)
    {
        engine::Debug::LogError("ToolBurshObjectPool: no stamp template; stamps cannot be handed out");
        return;
    }
    PopulatePool(*_objectToPool, _initialPoolSize);
}

engine::SpriteRenderer* ToolBurshObjectPool::GetBrush(const engine::Color& brushColor)
{
    if (!_objectToPool)
        return nullptr;
    engine::SpriteRenderer* brush = GetFromPool(*_objectToPool);
    brush->SetColor(brushColor);
    _activeObjects.emplace_back(brush);
    return brush;
}

void ToolBurshObjectPool::AddBrush(engine::SpriteRenderer* brush)
{
    if (!brush)
        return;
    // A stamp that is not listed is refused, so giving the same one back twice cannot queue it
    // twice and later hand it to two users.
    const auto it = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                                 [brush](const engine::Ref<engine::SpriteRenderer>& active) { return active.Get() == brush; });
    if (it == _activeObjects.end())
        return;
    _activeObjects.erase(it);
    AddBackToPool(*brush);
}

void ToolBurshObjectPool::AddBackToPool(engine::SpriteRenderer& obj)
{
    obj.GetTransform()->SetLocalScale(engine::Vector3(0.f));
    AddToPool(obj);
}

void ToolBurshObjectPool::ResetAllBrushes()
{
    // The loop dereferences every entry, so those whose stamp was destroyed have to go first.
    DropDestroyed();
    for (const auto& brush : _activeObjects)
        AddBackToPool(*brush);
    _activeObjects.clear();
}

size_t ToolBurshObjectPool::ActiveCount()
{
    DropDestroyed();
    return _activeObjects.size();
}

void ToolBurshObjectPool::DropDestroyed()
{
    std::erase_if(_activeObjects, [](const engine::Ref<engine::SpriteRenderer>& brush) { return !brush; });
}

void ToolBurshObjectPool::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseObjectPool::RemapReferences(remap);
    remap(_objectToPool);
}

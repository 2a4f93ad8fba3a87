#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/SpriteRenderer.h"
#include "game/tools/pool/BaseObjectPool.h"

#include <vector>

// The brush stamps every painting tool lays in front of its mask camera, reached through the
// game manager. Handed-out stamps are listed until they come back; a stamp that went back has
// scale zero until its tool scales it again. Stamps are never deactivated.
class ToolBurshObjectPool : public BaseObjectPool<engine::SpriteRenderer>
{
    ENGINE_COMPONENT(ToolBurshObjectPool)

public:
    // Fills the pool with _initialPoolSize copies of the template.
    void Awake() override;

    // A stamp tinted `brushColor`; the caller parents, places, scales and sprites it.
    engine::SpriteRenderer* GetBrush(const engine::Color& brushColor);
    // Takes back a handed-out stamp; one that is not handed out is left alone.
    void AddBrush(engine::SpriteRenderer* brush);
    void AddBackToPool(engine::SpriteRenderer& obj);
    // Every handed-out stamp back, in the order they were handed out.
    void ResetAllBrushes();

    // Handed-out stamps that still exist (those destroyed with their tool drop out).
    size_t ActiveCount();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::SpriteRenderer> _objectToPool;
    int _initialPoolSize = 0;

private:
    void DropDestroyed();

    std::vector<engine::Ref<engine::SpriteRenderer>> _activeObjects;
};

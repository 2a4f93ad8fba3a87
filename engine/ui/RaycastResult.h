#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine
{

class GraphicRaycaster;

// One thing under a pointer.
struct RaycastResult
{
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    float distance = 0.f;
    int depth = 0; // place in the drawing order: higher is on top
    int sortingOrder = 0;
    Vector2 screenPosition{0.f};
    Vector3 worldPosition{0.f};
    Vector3 worldNormal{0.f};

    bool IsValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

} // namespace engine

#pragma once
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine
{

class Camera;
class Canvas;
struct PointerEventData;

// Finds the graphics of its (root) canvas under a pointer, the topmost first. A graphic counts
// when it is a raycast target, its rect holds the point and every filter above it agrees
// (masks, canvas groups, alpha thresholds). It covers the whole tree of its root canvas,
// nested canvases included.
class GraphicRaycaster : public UIBehaviour
{
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    // Graphics turned away from the camera are skipped.
    bool IgnoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_IgnoreReversedGraphics = ignore; }

    Canvas* GetCanvas() const;
    Camera* EventCamera() const;
    // Appends the hits, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IgnoreReversedGraphics = true;
};

} // namespace engine

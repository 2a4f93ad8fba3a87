#pragma once
#include "engine/render3d/StripRenderer.h"

#include <vector>

namespace engine
{

// A strip behind a moving object: while emitting, the object's world position is recorded
// every frame it has moved at least MinVertexDistance, and points older than GetTime() seconds
// are dropped. The engine samples every visible trail once a frame before the cameras render.
class TrailRenderer : public StripRenderer
{
    ENGINE_COMPONENT(TrailRenderer)
public:
    struct Point
    {
        Vector3 position;
        float time; // game time when recorded
    };

    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    // The live trails, in creation order: the frame samples them without scanning every renderer.
    static const std::vector<TrailRenderer*>& All();

    bool Emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    // Removes every point; the trail starts again from where the object is.
    void Clear();

    float GetTime() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float MinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance) { m_MinVertexDistance = distance; }

    // Oldest first.
    const std::vector<Point>& Points() const { return m_Points; }
    void Sample(float now);

    Bounds GetBounds() const override;

private:
    std::vector<Point> m_Points;
    float m_Time = 5.f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
};

} // namespace engine

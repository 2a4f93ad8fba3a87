#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render3d/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace physics_test
{

// Writes every contact callback it hears as "<kind> <other object>".
class ContactRecorder : public engine::Behaviour
{
    ENGINE_COMPONENT(ContactRecorder)
public:
    std::vector<std::string> events;
    std::vector<engine::Collision> collisions;

    int Count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == event;
        return n;
    }

    void OnTriggerEnter(engine::Collider& other) override { Add("trigger-enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("trigger-stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Add("collision-enter", *c.collider, &c); }
    void OnCollisionStay(const engine::Collision& c) override { Add("collision-stay", *c.collider, &c); }
    void OnCollisionExit(const engine::Collision& c) override { Add("collision-exit", *c.collider, &c); }

private:
    void Add(const char* kind, engine::Collider& other, const engine::Collision* collision = nullptr)
    {
        events.push_back(std::string(kind) + " " + other.GetGameObject()->Name());
        if (collision)
            collisions.push_back(*collision);
    }
};

// The engine's quad: 1 x 1 in the xy plane, facing -z, UV (0,0) at its bottom left.
inline std::shared_ptr<engine::Mesh> QuadMesh()
{
    auto mesh = std::make_shared<engine::Mesh>("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}});
    mesh->SetUv({{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}});
    mesh->SetTriangles({0, 3, 1, 3, 0, 2});
    return mesh;
}

// A UV sphere of radius 0.5: u runs with the longitude from +x toward +z, v from the south pole
// to the north pole; triangles face outward.
inline std::shared_ptr<engine::Mesh> SphereMesh(int segments, int rings)
{
    auto mesh = std::make_shared<engine::Mesh>("Sphere");
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    const float pi = 3.14159265358979f;
    for (int r = 0; r <= rings; ++r)
    {
        const float v = float(r) / float(rings);
        const float latitude = -pi / 2.f + v * pi;
        for (int s = 0; s <= segments; ++s)
        {
            const float u = float(s) / float(segments);
            const float longitude = u * 2.f * pi;
            vertices.emplace_back(0.5f * std::cos(latitude) * std::cos(longitude), 0.5f * std::sin(latitude),
                                  0.5f * std::cos(latitude) * std::sin(longitude));
            uv.emplace_back(u, v);
        }
    }
    std::vector<int> triangles;
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Clockwise seen from outside, as the engine's front faces are.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace physics_test

/*
 * Measures two separate physics costs: a fixed step with kinematic triggers moving through static
 * boxes, and raycasts against a mesh collider that return texture coordinates. Each benchmark
 * builds its own world first and keeps the building outside the timed loop. Both also report a
 * counter, touches per step or hits per ray, which shows that the timed work really met something;
 * a value near zero would make the timing meaningless.
 */
#include "engine/math/Mathf.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render3d/Mesh.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
using namespace engine;

// Counts enter and stay callbacks alike, so a tip that remains inside a box adds to the count on
// every step for which the contact is reported, not just once.
class TouchCounter : public Behaviour
{
    ENGINE_COMPONENT(TouchCounter)
public:
    int touches = 0;
    void OnTriggerEnter(Collider&) override { ++touches; }
    void OnTriggerStay(Collider&) override { ++touches; }
};

// 200 static hair-sized boxes in a 20 x 10 sheet and 10 kinematic tool tips (trigger spheres)
// sweeping back and forth through them: one fixed physics step, contacts delivered.
void BM_FixedStepKinematicThroughStatic(benchmark::State& state)
{
    TestWorld world;
    for (int i = 0; i < 200; ++i)
    {
        GameObject* hair = GameObject::Create("Hair");
        // Column i % 20, row i / 20: box 37 stands at (1.7, 0.1). The sheet's centres run from 0
        // to 1.9 across and 0 to 0.9 up.
        hair->GetTransform()->SetPosition({float(i % 20) * 0.1f, float(i / 20) * 0.1f, 0.f});
        hair->AddComponent<BoxCollider>()->SetSize({0.02f, 0.06f, 0.02f});
    }
    std::vector<Rigidbody*> tools;
    std::vector<TouchCounter*> counters;
    for (int i = 0; i < 10; ++i)
    {
        GameObject* tool = GameObject::Create("Tool");
        auto* body = tool->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        auto* tip = tool->AddComponent<SphereCollider>();
        // Tool i travels along row i. The boxes of the next row begin 0.07 from the tip's centre,
        // within this radius, so a tip touches neighbouring rows as well as its own.
        tip->SetRadius(0.08f);
        tip->SetIsTrigger(true);
        counters.push_back(tool->AddComponent<TouchCounter>());
        tools.push_back(body);
    }
    PhysicsWorld& physics = PhysicsWorld::Get();
    int step = 0;
    for (auto _ : state)
    {
        const float t = float(step++) * 0.02f;
        // x swings between -0.1 and 2.1, just past both ends of the sheet, and a full swing takes
        // about 314 steps. Adding i to the phase keeps the tools from moving in line. The targets
        // are set before the step that carries them out.
        for (size_t i = 0; i < tools.size(); ++i)
            tools[i]->MovePosition({1.f + std::sin(t + float(i)) * 1.1f, float(i) * 0.1f, 0.f});
        physics.Step(0.02f);
    }
    int touches = 0;
    for (const TouchCounter* counter : counters)
        touches += counter->touches;
    state.counters["touches/step"] = double(touches) / double(step);
}
BENCHMARK(BM_FixedStepKinematicThroughStatic)->Unit(benchmark::kMicrosecond);

// A 5,000-triangle UV sphere (50 x 50 quads) as a mesh collider; 1,000 rays aimed at it from
// all around, each reading the hit's texture coordinate.
void BM_ThousandRaysOnAMeshWithTextureCoordinates(benchmark::State& state)
{
    TestWorld world;
    const int segments = 50, rings = 50;
    auto mesh = std::make_shared<Mesh>("Head");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    const float pi = Mathf::PI;
    // Both loops include their end, giving 51 x 51 vertices. The first and last column share
    // positions but have u = 0 and u = 1, so the quad at the seam runs from 0.98 to 1 and not back
    // to 0.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s)
        {
            const float latitude = -pi / 2.f + pi * float(r) / float(rings);
            const float longitude = 2.f * pi * float(s) / float(segments);
            vertices.emplace_back(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                  std::cos(latitude) * std::sin(longitude));
            uv.emplace_back(float(s) / float(segments), float(r) / float(rings));
        }
    std::vector<int> triangles;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            // A row holds segments + 1 vertices. For r = 1, s = 2 the corners are a = 53, b = 54,
            // c = 104 and d = 105, and the triangles (53, 104, 54) and (54, 104, 105). The corner
            // order faces them outward. At the poles a whole row falls on one point, so one
            // triangle of each quad there has practically no area.
            const int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    GameObject::Create("Head")->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
    {
        // Points spread over a sphere of radius 3 (a Fibonacci lattice), aimed near the centre.
        const float y = 1.f - 2.f * (float(i) + 0.5f) / 1000.f;
        // The half step in y keeps it strictly inside -1 to 1 (0.999 for i = 0, -0.999 for i =
        // 999), so the root never gets a negative number.
        const float ring = std::sqrt(1.f - y * y);
        const float angle = float(i) * 2.39996323f;
        const Vector3 from = Vector3(ring * std::cos(angle), y, ring * std::sin(angle)) * 3.f;
        rays.emplace_back(from, Vector3(0.f, 0.1f, 0.f) - from);
    }
    // No physics step runs here, so the collider's placement is brought up to date by hand before
    // the first ray.
    Physics::SyncTransforms();
    int hits = 0;
    Vector2 sum(0.f);
    for (auto _ : state)
    {
        for (const Ray& ray : rays)
        {
            RaycastHit hit;
            // The rays start 3 from the centre of a sphere of radius 1, so a hit lies about 2
            // away, well inside the limit of 10.
            if (Physics::Raycast(ray, hit, 10.f))
            {
                ++hits;
                // Summing the coordinates gives them a use, so the compiler cannot drop reading
                // them.
                sum += hit.textureCoord;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // Hits add up over all iterations, hence the division by iterations times rays; 1 means that
    // every ray hit.
    state.counters["hits/ray"] = double(hits) / double(state.iterations() * rays.size());
}
BENCHMARK(BM_ThousandRaysOnAMeshWithTextureCoordinates)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

/*
 * Turns a held press into a world-space hit point each frame, logs it and passes it to a material.
 * Without a press, a camera or a hit, Update returns early and the material keeps its last
 * position.
 */
#include "game/character/scene/DeformerTest.h"

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"

#include <cstdio>

void DeformerTest::Update()
{
    if (!engine::Input::GetMouseButton(0) || !mainCamera)
        return;
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::MousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength))
        return;
    char point[96];
    // snprintf cuts text that is too long for the buffer instead of writing past its end.
    std::snprintf(point, sizeof(point), "(%.2f, %.2f, %.2f)", hit.point.x, hit.point.y, hit.point.z);
    engine::Debug::Log(std::string("Hit - ") + point);
    if (mat)
        mat->SetVector("_HitPosition", engine::Vector4(hit.point, 0.f));
}

void DeformerTest::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(mainCamera);
    remap(deformer);
    remap(skinnedDeformer);
}

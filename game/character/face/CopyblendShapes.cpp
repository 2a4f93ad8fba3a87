#include "game/character/face/CopyblendShapes.h"

void CopyblendShapes::Update()
{
    const engine::SkinnedMeshRenderer* source = m_Source.Get();
    engine::SkinnedMeshRenderer* target = m_Target.Get();
    if (!source || !target || !target->SharedMesh())
        return;
    const int count = target->SharedMesh()->BlendShapeCount();
    for (int i = 0; i < count; ++i)
        // An unchanged weight is not written, so an idle target keeps its deformed mesh.
        if (const float weight = source->GetBlendShapeWeight(i); weight != target->GetBlendShapeWeight(i))
            target->SetBlendShapeWeight(i, weight);
}

#include "game/content/review/ReviewTrimmer.h"

#include "engine/object/GameObject.h"
#include "game/content/character/CustomerLayout.h"
#include "game/dayloop/GameplayWorldRefs.h"

ReviewTrimmer* ReviewTrimmer::Build(GameplayWorldRefs& world)
{
    engine::GameObject* object = engine::GameObject::Create("Trimmer");
    auto* procedure = object->AddComponent<ReviewTrimmer>();
    procedure->m_ToolType = ToolType::Tool1;
    auto* tool = object->AddComponent<ReviewTrimmerTool>();
    engine::GameObject* part = engine::GameObject::Create("TrimmerPart", object->GetTransform());
    // Beside the face, where a trimmer rests between strokes.
    part->GetTransform()->SetPosition(CustomerLayout::FaceCentre + engine::Vector3(1.2f, 0.4f, -0.5f));
    tool->m_Tool = part->GetTransform();
    procedure->tool = tool;
    const size_t slot = size_t(ToolType::Tool1);
    if (world.m_Tools.size() <= slot)
        world.m_Tools.resize(slot + 1);
    world.m_Tools[slot] = procedure;
    return procedure;
}

void ReviewTrimmer::MoveTool(const engine::Vector3& offset)
{
    if (ReviewTrimmerTool* own = tool.Get())
        if (engine::Transform* part = own->m_Tool.Get())
            part->SetPosition(part->Position() + offset);
}

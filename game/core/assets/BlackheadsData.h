#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

// One set of blackhead templates.
struct BlackheadTemplateTypes
{
    std::vector<engine::Ref<engine::GameObject>> m_Types;
};

// The blackhead templates of the small and the large blackheads of a level; the gameplay scene
// holds it, nothing reads it.
struct BlackheadsData
{
    std::vector<BlackheadTemplateTypes> m_SmallLevelTemplates;
    std::vector<BlackheadTemplateTypes> m_MajorLevelTemplates;
};

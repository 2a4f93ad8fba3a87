#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <vector>

// The blackhead treatment's art: the templates the customer's blackheads are made of and the
// tweezer model its skins share. World units; a template's up axis is its axis out of the skin.
namespace BlackheadKit
{
// Three looks of small blackheads: dark brown flattened discs of about 2 mm.
const std::vector<engine::Ref<engine::GameObject>>& MinorTemplates();
// Two looks of large ones: raised dark domes of about 5 mm, each with one sphere trigger
// tagged "Blackhead".
const std::vector<engine::Ref<engine::GameObject>>& MajorTemplates();
// A tweezer model: two slim tapered blades from a rounded hinge to the tip at the origin, with
// an animator whose bool "picking" closes the blades. Its materials go to `materials`.
engine::GameObject* TweezerModel(const std::string& name, const std::shared_ptr<engine::Material>& metal);
} // namespace BlackheadKit

#include "game/content/tools/FaceFixKit.h"

#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/SpriteRenderer.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/facefix/FaceFixController.h"
#include "game/tools/framework/NormalProcedure.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace
{
constexpr int kTickPixels = 128;
// About a third of a game unit across: a clear mark over a cheek of the life-size head.
constexpr float kTickPixelsPerUnit = kTickPixels / 0.32f;

std::shared_ptr<engine::Sprite> TickSprite(const char* name, float width, const Color& color)
{
    TexturePainter painter(kTickPixels, Color(1.f, 1.f, 1.f, 0.f));
    painter.Stroke({Vector2(0.2f, 0.52f), Vector2(0.42f, 0.28f), Vector2(0.82f, 0.76f)}, width, color);
    auto texture = painter.ToTexture(name);
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(kTickPixels), float(kTickPixels)), Vector2(0.5f),
                                            kTickPixelsPerUnit);
}

GameObject* Checkmark(engine::Transform* parent)
{
    GameObject* tick = SceneParts::Child(parent, "Checkmark");
    auto* tickRenderer = tick->AddComponent<engine::SpriteRenderer>();
    tickRenderer->SetSprite(TickSprite("CheckmarkTick", 0.13f, Color(0.18f, 0.78f, 0.26f)));
    tickRenderer->SetSortingOrder(1);
    // The outline sits just behind the tick (the camera looks along +z).
    GameObject* outline = SceneParts::Child(tick->GetTransform(), "Outline", engine::Vector3(0.f, 0.f, 0.004f));
    auto* outlineRenderer = outline->AddComponent<engine::SpriteRenderer>();
    outlineRenderer->SetSprite(TickSprite("CheckmarkOutline", 0.22f, Color::white));
    tick->SetActive(false);
    return tick;
}

// Transparent, tinted by "_TintColor". The tints are faint (alpha 0.025 to 0.12), so the
// material doubles colour and triples alpha, as additive particle looks do with their tint.
std::shared_ptr<engine::Material> HighlightMaterial()
{
    auto material = SceneParts::NewMaterial(engine::BuiltinShaders::Transparent, "FaceFixHighlight", Color(2.f, 2.f, 2.f, 3.f));
    material->SetColor("_TintColor", Color(0.f, 0.f, 0.f, 0.f));
    material->SetRenderQueue(3000);
    return material;
}
} // namespace

namespace FaceFixKit
{
NormalProcedure* Build(engine::Transform* container)
{
    GameObject* procedureObject = GameObject::Create("Tool7", container);
    auto* procedure = procedureObject->AddComponent<NormalProcedure>();
    procedure->m_ToolType = ToolType::Tool7;
    GameObject* toolObject = SceneParts::Child(procedureObject->GetTransform(), "FaceFix");
    toolObject->AddComponent<FaceFixController>();
    auto* tool = toolObject->AddComponent<FaceFixCharacterController>();
    tool->m_highlightMaterial = HighlightMaterial();
    tool->m_checkmarkTemplate = Checkmark(procedureObject->GetTransform());
    procedure->m_Tool = tool;
    return procedure;
}
} // namespace FaceFixKit

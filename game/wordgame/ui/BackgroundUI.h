#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
class RectTransform;
} // namespace engine

namespace Lexicrest
{

struct PackTheme;

// A background in the category's colours, with pattern images drifting left across it.
class BackgroundUI : public engine::Behaviour
{
    ENGINE_COMPONENT(BackgroundUI)
public:
    BackgroundUI() = default;
    BackgroundUI(const BackgroundUI& other);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> patternContainer;
    std::shared_ptr<PackTheme> currentTheme;

    // A missing theme is ignored.
    void ApplyTheme(const PackTheme* theme);

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void Drift(size_t index);

    engine::Vector2 containerSize{0.f};
    std::vector<engine::Ref<engine::Image>> patternImages;
    std::vector<engine::Vector2> pattermImagePositions;
    bool collected = false;
};

} // namespace Lexicrest

#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
class Sprite;
} // namespace engine

// One cell of the HUD's progress bar: waiting (small, empty icon), current (large, filled icon,
// highlight) and done (shrunk, tick). Done is final.
class ProgressCellV2 : public engine::Behaviour
{
    ENGINE_COMPONENT(ProgressCellV2)
public:
    static constexpr float CompleteThreshold = 0.9f;

    void Initialze(std::shared_ptr<engine::Sprite> emptySprite, std::shared_ptr<engine::Sprite> filledSprite,
                   bool isActive, bool isFaceFix);
    // 0.9 or more ticks the cell; anything less makes it current; a ticked cell ignores both.
    void SetProgress(float progress);
    // true: current; false: done.
    void SetState(bool state);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> Icon;
    // BGs[1] is the highlight shown while the cell is current.
    std::vector<engine::Ref<engine::Image>> BGs;
    engine::Ref<engine::Image> tick;
    std::shared_ptr<engine::Sprite> emptySprite;
    std::shared_ptr<engine::Sprite> filledSprite;
    float smallSize = 30.f;
    float bigSize = 50.f;
    float divisorForSmallIcon = 10.f;
    float divisorForLargeIcon = 7.f;
    bool isComplete = false;
    bool isFaceFixCell = false;

private:
    void SetSize(float size);
    void ShowHighlight(bool shown);
    float CurrentScale() const { return isFaceFixCell ? 0.9f : 1.1f; }
};

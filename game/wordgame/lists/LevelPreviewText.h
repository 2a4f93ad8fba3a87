#pragma once
#include "engine/ui/Text.h"

namespace Lexicrest
{

// A text whose glyphs sit on a circle as the wheel's letters do: the first at the top, the
// others counter-clockwise, each upright at its built size.
class LevelPreviewText : public engine::Text
{
    ENGINE_COMPONENT(LevelPreviewText)
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    float radius = 40.f;
};

} // namespace Lexicrest

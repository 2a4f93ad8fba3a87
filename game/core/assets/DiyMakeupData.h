#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

// One brush of the do-it-yourself eye make-up: its stamp and how a stroke of it looks.
struct DiyMakeUpBrush
{
    std::string name;
    // The stamp takes the brush's own colour times the skin colour instead of the shade.
    bool hasColor = false;
    engine::Color color = engine::Color::white;
    std::shared_ptr<engine::Sprite> sprite;
    // Stamp scale, and stamp spacing in the container.
    float brushSize = 0.04f;
    // The stamp's alpha when it is laid.
    float brushAlpha = 1.f;
    // Seconds a stamp takes to fade out.
    float strength = 1.f;
};

// The do-it-yourself eye make-up's brushes and its eye-region masks (face UV, red where paint
// may go).
class DiyMakeupData
{
public:
    std::vector<DiyMakeUpBrush> m_MakeBrushes;
    std::vector<std::shared_ptr<engine::Texture2D>> m_Masks;
};

#pragma once
#include "engine/render3d/Texture2D.h"

#include <vector>

// A grid of heights indexed [row, column], rows from the bottom of the texture up.
struct HeightMap
{
    int rows = 0;
    int columns = 0;
    std::vector<float> values;

    bool Contains(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < rows && column < columns;
    }
    float At(int row, int column) const { return values[size_t(row * columns + column)]; }
};

// Turns a grey-scale texture into a height map.
class HeightmapFromTexture
{
public:
    // A square grid as wide as the texture, each cell the luminance (0.299 r + 0.587 g + 0.114 b)
    // of its pixel. A texture of another height is resampled to the square: bilinearly, or
    // nearest pixel with point filtering.
    static HeightMap GenerateHeightmap(const engine::Texture2D& heightmap);
};

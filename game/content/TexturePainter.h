#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render3d/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Draws the placeholder textures: a square RGBA canvas addressed in texture space (u right,
// v up, 0..1), painted in main memory and handed over as a readable Texture2D.
class TexturePainter
{
public:
    explicit TexturePainter(int size, const engine::Color& fill = engine::Color::white);

    int Size() const { return m_Size; }
    engine::Color& At(int x, int y) { return m_Pixels[size_t(y * m_Size + x)]; }
    const engine::Color& At(int x, int y) const { return m_Pixels[size_t(y * m_Size + x)]; }

    // Every texel from a function of its centre's (u, v).
    void Fill(const std::function<engine::Color(float u, float v)>& shade);
    // Lays `color` over the texels by its alpha times `coverage(u, v)` (0..1), within the
    // texture-space box from `from` to `to` (all of it by default).
    void Blend(const engine::Color& color, const std::function<float(float u, float v)>& coverage,
               engine::Vector2 from = engine::Vector2(0.f), engine::Vector2 to = engine::Vector2(1.f));
    // Sets every texel whose centre lies within the box to `shade(u, v)` where its alpha is
    // above 0; the rest keep their colour.
    void Paint(engine::Vector2 from, engine::Vector2 to, const std::function<engine::Color(float u, float v)>& shade);
    // Lays `color` over the texels as a layer of alpha `color.a` times `coverage(u, v)` would lie
    // over them, within the box: on a transparent texel it keeps its own colour.
    void Over(const engine::Color& color, const std::function<float(float u, float v)>& coverage, engine::Vector2 from,
              engine::Vector2 to);
    // A soft ellipse: full inside `inner` (a fraction of the radii), fading to nothing at the rim.
    void SoftEllipse(engine::Vector2 centre, engine::Vector2 radii, const engine::Color& color, float inner = 0.5f);
    // A soft-edged stroke through the points, `width` wide in texture units.
    void Stroke(const std::vector<engine::Vector2>& points, float width, const engine::Color& color,
                bool closed = false);

    std::shared_ptr<engine::Texture2D> ToTexture(std::string name) const;
    // A texture of `size` that `paint` paints when its pixels are first needed: for art drawn
    // for every choice a level may make, of which a run shows a few.
    static std::shared_ptr<engine::Texture2D> Later(std::string name, int size,
                                                    std::function<TexturePainter()> paint);

private:
    // Calls `texel(x, y, u, v)` for every texel whose centre lies within the box.
    void ForEachTexel(engine::Vector2 from, engine::Vector2 to,
                      const std::function<void(int x, int y, float u, float v)>& texel) const;

    int m_Size;
    std::vector<engine::Color> m_Pixels;
};

// Smooth value noise in 0..1, repeating every `period` cells, the same on every run.
float ValueNoise(float x, float y, int period, unsigned seed);

#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render3d/Mesh.h"
#include "game/content/character/CustomerLayout.h"

#include <array>
#include <memory>

// The customer's head for one head shape, life-size, in head-centre space (the ellipsoid's
// centre at the origin, the face looking along +z, +x on the side the face camera shows on its
// left). The face mesh is a skinned ellipsoid with ears whose front has the planar UV layout of
// FaceLayout, and whose lids rest shut: blink shape 100 opens an eye. Its blend shapes, by index:
// 0 "Head_EyeBlink_L", 1 "Head_EyeBlink_R", 2 "Head_Eye_Angry_LShape", 3 "Head_Eye_Angry_RShape",
// 4-7 "Jaw-Up", "Jaw-Down", "Jaw-Right", "Jaw-Left", 8 "Head_SmileShape", 9 "Head_SadShape",
// 10 "Lips-Botox", 11 "Mouth-Close", 12-15 "Nose-Up", "Nose-Down", "Nose-Right", "Nose-Left",
// 16-19 "Cheek-Left", "CheekBlow-Left", "Cheek-Right", "CheekBlow-Right". A distortion at 100
// moves its feature by about a third of its size. The meshes are built once per process, the first
// time one of them is asked for, and shared; the surface, the eyes and the ears need none.
class HeadGeometry
{
public:
    static constexpr int ShapeCount = 20;
    static const std::array<const char*, ShapeCount>& ShapeNames();

    struct Dimensions
    {
        float rx, ry, rz; // the ellipsoid's radii
        float jaw;        // how much narrower the jaw is than the temples
    };

    static const HeadGeometry& For(CustomerLayout::HeadShape shape);

    CustomerLayout::HeadShape Shape() const { return m_Shape; }
    const Dimensions& Size() const { return m_Size; }

    // The face's point at a front UV (features included), `lift` metres out along +z.
    engine::Vector3 SurfacePoint(engine::Vector2 uv, float lift = 0.f) const;
    // The face's outward normal there.
    engine::Vector3 SurfaceNormal(engine::Vector2 uv) const;
    // The front UV of a point's x and y.
    engine::Vector2 UvOf(const engine::Vector3& point) const;

    const std::shared_ptr<engine::Mesh>& FaceMesh() const { return Built().face; }
    // The same face in five sub-meshes: jaw, nose, the left cheek, the right cheek, the rest.
    const std::shared_ptr<engine::Mesh>& HighlightMesh() const { return Built().highlight; }
    // A patch over the lips whose UVs are the lips' own map (FaceLayout::FaceToLipsUv).
    const std::shared_ptr<engine::Mesh>& LipsColliderMesh() const { return Built().lips; }
    // The face's triangles over the lips, lifted by kLipsSurfaceLift, with the face's vertices,
    // UVs and blend shapes: what the lipstick colours.
    const std::shared_ptr<engine::Mesh>& LipsSurfaceMesh() const { return Built().lipsSurface; }
    static constexpr float kLipsSurfaceLift = 0.0015f;
    // A shell over the face for the mask, in face UVs.
    const std::shared_ptr<engine::Mesh>& FaceMaskMesh() const { return Built().faceMask; }
    // The dark inside of the mouth and the teeth behind the lips (neither moves with the jaw).
    const std::shared_ptr<engine::Mesh>& MouthMesh() const { return Built().mouth; }
    const std::shared_ptr<engine::Mesh>& TeethMesh() const { return Built().teeth; }

    engine::Vector3 EyeballCentre(bool left) const;
    static constexpr float EyeballRadius = 0.016f;
    // The ear's centre and the three pierceable spots on it (lobe, middle, top).
    engine::Vector3 EarCentre(bool left) const;
    std::array<engine::Vector3, 3> EarSpots(bool left) const;

private:
    explicit HeadGeometry(CustomerLayout::HeadShape shape);
    float Taper(float yNormalised) const;
    float BaseZ(float x, float y) const;
    float FeatureZ(engine::Vector2 uv) const;
    struct Meshes
    {
        std::shared_ptr<engine::Mesh> face, highlight, lipsSurface, lips, faceMask, mouth, teeth;
    };
    const Meshes& Built() const;
    void BuildFace(Meshes& meshes) const;
    void BuildPatches(Meshes& meshes) const;

    CustomerLayout::HeadShape m_Shape;
    Dimensions m_Size;
    mutable std::unique_ptr<Meshes> m_Meshes;
};

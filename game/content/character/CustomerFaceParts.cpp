/*
 * Assembles a customer's face under the head bone: the skin and the layers that follow its blend
 * shapes, then eyes, brows, guides, particles, colliders, piercing spots, blackheads and optional
 * glasses. BuildFace runs the steps, and the helpers turn face UVs into positions through
 * HeadGeometry, so one layout serves different head shapes. Finished parts are mostly handed over
 * through the CharacterControls hub and the eye controls. Order matters: the lids open before the
 * collider is baked, and the colliders exist before the blackheads ask the hub for them.
 */
#include "game/content/character/CustomerFaceParts.h"

#include "engine/math/QuaternionMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/BendModifier.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEye.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceCollider.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/face/CopyblendShapes.h"
#include "game/character/guides/CharacterEyeMakeup.h"
#include "game/character/guides/GuideLine.h"
#include "game/character/model/CharacterModel.h"
#include "game/character/outfit/CharacterGlassesControls.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/FaceTextures.h"
#include "game/content/levelart/EyebrowArt.h"
#include "game/content/character/StripSpots.h"
#include "game/content/tools/BlackheadKit.h"
#include "game/tools/blackheads/CharacterBlackheads.h"
#include "game/tools/piercing/PiercingPoint.h"

#include <cmath>
#include <map>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using SceneParts::AddMesh;
using SceneParts::Child;
using SceneParts::NewMaterial;
namespace Shaders = engine::BuiltinShaders;

namespace
{
// Keeps the ribbons off the skin so the two surfaces do not flicker through each other. The
// eyeliner's points use twice this lift, which puts its line above its own area ribbon.
constexpr float kGuideLift = 0.0016f;
constexpr float kDashLength = 0.012f; // metres of outline per dash

// A ribbon along a UV outline lying on the face: u across it, v along it in dashes.
std::shared_ptr<engine::Mesh> GuideRibbon(const HeadGeometry& head, const std::vector<Vector2>& outline, bool closed,
                                          float width, const std::string& name)
{
    // Each outline point yields a pair of vertices half a width to either side, and consecutive
    // pairs are joined by a quad. The width is in face UV units, while the dashes are measured in
    // metres. The outline must hold at least one point, since its indices are taken modulo the
    // count.
    MeshBuilder builder;
    const size_t count = outline.size();
    // A closed outline visits its first point again at the end, so 40 points give 41 pairs and 40
    // quads. The repeated pair is needed because its v is the full length travelled, not the 0 of
    // the first pair.
    const size_t steps = closed ? count : count - 1;
    float travelled = 0.f;
    int previousInner = -1, previousOuter = -1;
    for (size_t i = 0; i <= steps; ++i)
    {
        const Vector2 uv = outline[i % count];
        const Vector2 next = outline[(i + 1) % count], before = outline[(i + count - 1) % count];
        // The direction is taken from the neighbour before to the neighbour after, which mitres
        // the corners. The two ends of an open outline use their single neighbour instead, because
        // wrapping round would point them at the far end.
        Vector2 along = (closed || (i > 0 && i < count - 1)) ? next - before : (i == 0 ? next - uv : uv - before);
        // Neighbours that coincide leave a zero vector, which normalising would turn into NaN
        // positions; such a point falls back to the u direction.
        along = glm::length(along) > 1e-6f ? glm::normalize(along) : Vector2(1.f, 0.f);
        // The direction turned a quarter counter-clockwise in UV: (1, 0) gives (0, 1). Which of
        // the two vertices lies inside the outline therefore depends on the way it runs; Ellipse
        // runs counter-clockwise and LipOutline clockwise.
        const Vector2 across(-along.y, along.x);
        // Distance is summed between points on the face, not in UV, so dashes keep their length
        // where the layout is stretched. With 0.012 m per dash, 0.06 m of outline advances v by 5.
        if (i > 0)
            travelled += glm::length(head.SurfacePoint(uv) - head.SurfacePoint(outline[(i - 1) % count]));
        const float v = travelled / kDashLength;
        const int inner = builder.AddVertex(head.SurfacePoint(uv - across * width * 0.5f, kGuideLift), Vector2(0.f, v));
        const int outer = builder.AddVertex(head.SurfacePoint(uv + across * width * 0.5f, kGuideLift), Vector2(1.f, v));
        // The surface normal tells the builder which way the quad should face, so the outline's
        // direction does not matter here.
        if (previousInner >= 0)
            builder.AddQuadFacing(previousInner, previousOuter, outer, inner, head.SurfaceNormal(uv));
        previousInner = inner;
        previousOuter = outer;
    }
    return builder.Build(name);
}

// Points of an ellipse in UV, counter-clockwise from its right end and without repeating the
// first, as a closed GuideRibbon expects. The waist squeezes the height towards the middle: at the
// top sin is 1 and cos 0, so the factor is 1 - waist. The nose strip's radius 0.065 with waist
// 0.55 is thus 0.029 high at the centre but about 0.042 at 45 degrees, a bow-tie shape.
std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii, float waist = 0.f, int steps = 40)
{
    std::vector<Vector2> points;
    for (int i = 0; i < steps; ++i)
    {
        const float t = 2.f * 3.14159265f * float(i) / float(steps);
        const float pinch = 1.f - waist * std::pow(std::abs(std::sin(t)), 2.f) * (1.f - std::abs(std::cos(t)));
        points.emplace_back(centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t) * pinch);
    }
    return points;
}

// A closed outline of 42 points around the mouth: 21 along the upper lip from low u to high, then
// 21 back along the lower lip. The margin is added to the half width as well as above and below,
// so the lip edges are also sampled a little beyond the mouth's corners.
std::vector<Vector2> LipOutline(float margin)
{
    std::vector<Vector2> points;
    const float half = FaceLayout::MouthHalfWidth + margin;
    for (int i = 0; i <= 20; ++i)
    {
        const float u = 0.5f - half + 2.f * half * float(i) / 20.f;
        points.emplace_back(u, FaceLayout::UpperLipEdge(u) + margin);
    }
    for (int i = 20; i >= 0; --i)
    {
        const float u = 0.5f - half + 2.f * half * float(i) / 20.f;
        points.emplace_back(u, FaceLayout::LowerLipEdge(u) - margin);
    }
    return points;
}

// Bakes the skin as it is posed now, once for each head shape. Later calls for that shape return
// the first bake and ignore their skin, so the first caller must already have set the blend
// shapes; baked earlier, the shut lids would stay in the collider of every later customer with
// that head.
std::shared_ptr<engine::Mesh> RestFace(const HeadGeometry& head, const engine::SkinnedMeshRenderer& skin)
{
    static std::map<CustomerLayout::HeadShape, std::shared_ptr<engine::Mesh>> baked;
    auto& mesh = baked[head.Shape()];
    if (!mesh)
    {
        mesh = std::make_shared<engine::Mesh>("CustomerRestFace" + std::to_string(int(head.Shape())));
        skin.BakeMesh(*mesh);
    }
    return mesh;
}

// Returns the object it switches off, so a finished part can be hidden and stored in one
// expression.
GameObject* Hidden(GameObject* object)
{
    object->SetActive(false);
    return object;
}

// Fills the hub's iris textures first, because the eye material starts with the first of them; the
// list must not be empty. Both eyeballs and the eye controls share that one material, so a change
// of iris shows in both eyes.
void BuildEyes(GameObject* face, const HeadGeometry& head, CharacterControls& hub, CharacterEyesControls& eyes)
{
    hub.EyeTextures = FaceTextures::Irises();
    hub.EyeMaterial = NewMaterial(Shaders::Standard, "Eye", Color::white, hub.EyeTextures.front());
    hub.EyeMaterial->SetFloat("_Smoothness", 0.85f);
    eyes.m_EyeBallMaterial = hub.EyeMaterial;
    MeshBuilder ball;
    // The UVs are a flat projection along local y: the pole at y = 1 has x = z = 0 and gets (0.5,
    // 0.5), the middle of the iris texture. The socket turns that pole out of the face. The
    // opposite pole gets the same UV, but it lies inside the head.
    ball.AddSphereGrid(
        16, 24, [](const Vector3& unit) { return unit * HeadGeometry::EyeballRadius; },
        [](const Vector3& unit) { return Vector2(0.5f + 0.5f * unit.x, 0.5f + 0.5f * unit.z); }, Vector3(0.f));
    const auto eyeball = ball.Build("Eyeball");
    // The socket's local y is the gaze and its local x points up, so the eye's (10h, 0, 10v)
    // angles glance sideways and up and down.
    const engine::Quaternion socket = engine::QuaternionMath::LookRotation(Vector3(1.f, 0.f, 0.f), Vector3(0.f, 0.f, 1.f));
    // One target for both eyes, on the face's midline at eye height and 0.6 in front of the head's
    // centre, so the two gazes converge on it.
    GameObject* lookPoint = Child(face->GetTransform(), "LookPoint", Vector3(0.f, head.SurfacePoint(FaceLayout::LeftEye).y, 0.6f));
    for (bool left : {false, true}) // right first: index 0 is the right side everywhere
    {
        // The socket carries the gaze axes and the CharacterEye, while the ball is a child with no
        // rotation of its own, so it can be turned from a straight-ahead rest pose.
        GameObject* socketObject = Child(face->GetTransform(), left ? "EyeSocketL" : "EyeSocketR", head.EyeballCentre(left), socket);
        GameObject* ballObject = Child(socketObject->GetTransform(), left ? "EyeballL" : "EyeballR");
        AddMesh(ballObject, eyeball, {hub.EyeMaterial});
        auto* eye = socketObject->AddComponent<CharacterEye>();
        eye->m_Eyeball = ballObject->GetTransform();
        eye->lookPointTransform = lookPoint->GetTransform();
        eyes.m_CharacterEyes.emplace_back(eye);
    }
}

// Builds the dashed outlines shown on the skin and the containers in which the strips and the
// botox applicator are placed. Each guide is filled completely and then hidden at its root, so
// switching on that one object shows all of it.
void BuildGuides(GameObject* face, const HeadGeometry& head, CharacterControls& hub)
{
    engine::Transform* parent = face->GetTransform();
    hub.EyemakeUpGuideMaterial = NewMaterial(Shaders::Transparent, "EyeMakeupGuide", Color(1.f, 0.95f, 0.98f, 0.95f),
                                             FaceTextures::DashesAlongV());
    hub.EyelinerGuideMaterial = NewMaterial(Shaders::Transparent, "EyelinerGuide", Color(0.1f, 0.08f, 0.12f, 0.35f),
                                            FaceTextures::DashesAlongV());
    // The wax strip, nose strip and lip botox guides all use this one material, so a change of its
    // colour or texture reaches the three of them.
    hub.WaxStripGuideMaterial = NewMaterial(Shaders::Transparent, "StripGuide", Color(1.f, 1.f, 1.f, 0.95f),
                                            FaceTextures::DashesAlongV());
    for (const auto& material : {hub.EyemakeUpGuideMaterial, hub.EyelinerGuideMaterial, hub.WaxStripGuideMaterial})
        material->SetRenderQueue(3000);

    GameObject* eyeShadow = Child(parent, "EyemakeupGuide");
    for (bool left : {false, true})
    {
        GameObject* eye = Child(eyeShadow->GetTransform(), left ? "Left" : "Right");
        // Shapes are added in index order under each eye, so a child's position and the number in
        // its name both equal the shape's number in FaceLayout.
        for (int shape = 0; shape < FaceLayout::EyeShadowShapeCount; ++shape)
            AddMesh(Child(eye->GetTransform(), "Shape" + std::to_string(shape)),
                    GuideRibbon(head, FaceLayout::EyeShadowShape(shape, left), true, 0.012f,
                                "EyeShadowGuide" + std::to_string(shape)),
                    {hub.EyemakeUpGuideMaterial});
    }
    hub.EyemakeupGuide = Hidden(eyeShadow);

    GameObject* liner = Child(parent, "EyelinerGuide");
    auto* makeup = liner->AddComponent<CharacterEyeMakeup>();
    // The ribbons carry their length in v, but a line renderer carries it in u, hence the other
    // dash texture. A line has no UVs measured in metres, so the texture is repeated 12 times over
    // the whole line instead.
    makeup->m_LineMaterial = NewMaterial(Shaders::Sprite, "EyelinerGuideLine", Color(0.12f, 0.1f, 0.14f, 1.f), FaceTextures::DashesAlongU());
    makeup->m_LineMaterial->SetMainTextureScale(Vector2(12.f, 1.f));
    for (bool left : {false, true})
    {
        GameObject* eye = Child(liner->GetTransform(), left ? "Left" : "Right");
        // The same path feeds the area ribbon and the line's points, so the line runs along the
        // middle of the area. The path is open, from one end of the lid to the other.
        const std::vector<Vector2> path = FaceLayout::LinerPath(left);
        AddMesh(Child(eye->GetTransform(), "Area"), GuideRibbon(head, path, false, 0.014f, "EyelinerArea"), {hub.EyelinerGuideMaterial});
        GameObject* points = Child(eye->GetTransform(), "Points");
        for (const Vector2& uv : path)
            Child(points->GetTransform(), "Point", head.SurfacePoint(uv, kGuideLift * 2.f));
        auto* line = eye->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(makeup->m_LineMaterial);
        line->SetStartWidth(0.022f);
        line->SetEndWidth(0.016f);
        // The guide reads its course from the point container, whose children were added in path
        // order; reordering them would make the line double back.
        auto* guide = eye->AddComponent<GuideLine>();
        guide->m_Line = line;
        guide->m_PointContainer = points->GetTransform();
        makeup->m_MakeUpGuides.emplace_back(guide);
    }
    hub.EyelinerGuide = Hidden(liner);

    const Vector2 waxSpot = StripSpots::WaxStrip;
    GameObject* wax = Child(parent, "WaxStripGuide");
    AddMesh(wax, GuideRibbon(head, Ellipse(waxSpot, Vector2(0.085f, 0.05f)), true, 0.01f, "WaxStripGuide"), {hub.WaxStripGuideMaterial});
    hub.WaxStripGuide = Hidden(wax);
    GameObject* nose = Child(parent, "NoseStripGuide");
    // The waist narrows the outline where it crosses the middle of the nose.
    AddMesh(nose, GuideRibbon(head, Ellipse(Vector2(0.5f, 0.505f), Vector2(0.12f, 0.065f), 0.55f), true, 0.01f, "NoseStripGuide"),
            {hub.WaxStripGuideMaterial});
    hub.maskStripGuide = Hidden(nose);
    GameObject* lips = Child(parent, "LipBotoxGuide");
    AddMesh(lips, GuideRibbon(head, LipOutline(0.014f), true, 0.009f, "LipBotoxGuide"), {hub.WaxStripGuideMaterial});
    hub.lipBotoxGuide = Hidden(lips);

    // The strips and the botox applicator are laid into containers on their spots, in world
    // units (the model is scaled), turned so that a finger moving right moves them right on
    // screen: the wax strip and the applicator work in world space, x to the right and z into
    // the face; the nose strip works in its container's space with x mirrored, so its container
    // keeps the face's axes (x to the screen's left, z out of the face).
    const engine::Quaternion screen = engine::QuaternionMath::Euler(0.f, 180.f, 0.f);
    // The inverse of the model's scale cancels it inside the containers, so a tool's sizes there
    // need no conversion. It holds as long as no other scaled object stands between the model's
    // root and the face.
    const Vector3 worldUnits(1.f / CustomerLayout::ModelScale);
    auto container = [&](const char* name, Vector2 spot, const engine::Quaternion& rotation)
    {
        engine::Transform* made = Child(parent, name, head.SurfacePoint(spot, StripSpots::ContainerLift), rotation)->GetTransform();
        made->SetLocalScale(worldUnits);
        return made;
    };
    hub.waxStripContainer = container("WaxStripContainer", StripSpots::WaxStrip, screen);
    hub.blackheadMaskStripContainer = container("BlackheadMaskStripContainer", StripSpots::NoseStrip, engine::QuaternionIdentity);
    hub.lipBotoxContainer = container("LipBotoxContainer", StripSpots::LipBotox, screen);
}

// Places one particle burst for each finished treatment a little in front of the spot it belongs
// to, all with the same soft disc except the tick.
void BuildEffects(GameObject* face, const HeadGeometry& head, CharacterControls& hub, CharacterEyesControls& eyes)
{
    engine::Transform* parent = face->GetTransform();
    const auto disc = FaceTextures::SoftDisc();
    auto burst = [&](const char* name, Vector2 uv, const Color& color, std::shared_ptr<engine::Texture2D> texture, int count) {
        GameObject* object = Child(parent, name, head.SurfacePoint(uv, 0.02f));
        return SceneParts::AddBurst(object, color, count, 0.14f, std::move(texture));
    };
    hub.faceMaskCompletionParticle = burst("FaceMaskCompletion", Vector2(0.5f, 0.5f), Color(0.55f, 1.f, 0.75f), disc, 30);
    hub.waxStripCompletionParticle = burst("WaxStripCompletion", FaceLayout::LeftCheek, Color(1.f, 0.82f, 0.25f), disc, 24);
    hub.lipBotoxCompletionParticle = burst("LipBotoxCompletion", FaceLayout::Lips, Color(1.f, 0.35f, 0.7f), disc, 24);
    engine::ParticleSystem* tick = burst("TickParticle", Vector2(0.5f, 0.2f), Color(0.3f, 0.9f, 0.35f), FaceTextures::Tick(), 1);
    // The tick is a single particle, so it gets one fixed speed and size in place of the burst's
    // settings. The negative gravity makes it drift up instead of falling.
    tick->Main().startSpeed = engine::MinMaxFloat(0.4f);
    tick->Main().startSize = engine::MinMaxFloat(0.35f);
    tick->Main().gravityModifier = -0.05f;
    hub.tickParticle = tick;
    // Right before left, the same order in which BuildEyes filled m_CharacterEyes, so one index
    // picks an eye and its burst.
    eyes.particles = {burst("EyeCompletionR", FaceLayout::RightEye, Color(0.4f, 0.72f, 1.f), disc, 20),
                      burst("EyeCompletionL", FaceLayout::LeftEye, Color(0.78f, 0.5f, 1.f), disc, 20)};
}

// The face mask's mesh `front` metres back, once per head shape.
std::shared_ptr<engine::Mesh> FaceMaskAt(const HeadGeometry& head, float front)
{
    // The cache is keyed by head shape alone. That works because the caller derives the distance
    // from the head's own surface; a different distance for a shape already cached would be
    // ignored.
    static std::map<CustomerLayout::HeadShape, std::shared_ptr<engine::Mesh>> moved;
    auto& mesh = moved[head.Shape()];
    if (!mesh)
    {
        // Works on a copy, since the head's own mask mesh must keep its place. If front is 0.1, a
        // vertex at z = 0.1 moves to 0, and the mask object standing at z = 0.1 brings it back to
        // where it was. The bounds are recomputed because they still describe the old position.
        mesh = std::make_shared<engine::Mesh>(*head.FaceMaskMesh());
        std::vector<Vector3> vertices = mesh->Vertices();
        for (Vector3& vertex : vertices)
            vertex.z -= front;
        mesh->SetVertices(vertices);
        mesh->RecalculateBounds();
    }
    return mesh;
}

// Creates the surfaces that touches and tools hit, told apart by tag and, for the lips, also by
// layer. The face collider stays active; the lips, the mask and the spray sphere start hidden. The
// skin must already have its lids open, as its pose is baked here.
void BuildColliders(GameObject* face, const HeadGeometry& head, CharacterControls& hub, engine::SkinnedMeshRenderer& skin)
{
    engine::Transform* parent = face->GetTransform();
    // Authored with the rest face, so a bake that comes too late changes nothing.
    GameObject* faceCollider = Child(parent, "FaceCollider");
    faceCollider->SetTag(CustomerLayout::FaceTag);
    auto* mesh = faceCollider->AddComponent<engine::MeshCollider>();
    mesh->SetSharedMesh(RestFace(head, skin));
    // Keeps the renderer and the collider together so that the collider can be baked again from
    // the face's pose.
    auto* bake = faceCollider->AddComponent<CharacterFaceCollider>();
    bake->m_Face = &skin;
    bake->m_Collider = mesh;
    hub.faceCollider = faceCollider;

    GameObject* lips = Child(parent, "LipsCollider");
    lips->SetLayer(CustomerLayout::LipsLayer);
    lips->SetTag(CustomerLayout::LipsTag);
    lips->AddComponent<engine::MeshCollider>()->SetSharedMesh(head.LipsColliderMesh());
    hub.lipsCollider = Hidden(lips);

    // The mask's object sits at the front of the face with its mesh moved back by as much, so
    // the bend, which curls a sheet lying in its x-y plane, finds the mask near that plane.
    const float front = head.SurfacePoint(Vector2(0.5f)).z;
    GameObject* mask = Child(parent, "FaceMask", Vector3(0.f, 0.f, front));
    mask->SetTag(CustomerLayout::FaceMaskTag);
    hub.faceMaskMesh = FaceMaskAt(head, front);
    hub.faceMaskMaterial = NewMaterial(Shaders::Transparent, "FaceMask", Color(0.72f, 0.93f, 0.78f, 0.9f));
    hub.faceMaskMaterial->SetRenderQueue(3000);
    // The visible mask and its collider use the same moved mesh, so they coincide as long as the
    // mask lies flat.
    AddMesh(mask, hub.faceMaskMesh, {hub.faceMaskMaterial});
    mask->AddComponent<engine::MeshCollider>()->SetSharedMesh(hub.faceMaskMesh);
    // The peel: the fold line crosses the face, turned so pulling right and up lifts the mask
    // from its lower left corner on the screen (her right and down) toward the camera; the face
    // mask tool moves the line by the offset.
    auto* bend = mask->AddComponent<engine::BendModifier>();
    bend->SetGizmoRotation(Vector3(0.f, 0.f, -26.57f));
    bend->SetRadius(0.02f);
    bend->SetAngle(160.f);
    // The bend stays off until the peel, so the mask first appears flat on the face.
    bend->SetEnabled(false);
    hub.faceMask = Hidden(mask);

    GameObject* spray = Child(parent, "HairSprayFaceCollider", Vector3(0.f, 0.f, 0.02f));
    spray->SetTag(CustomerLayout::HeadTag);
    // One sphere stands in for the whole head, slightly smaller than its ry radius and moved 0.02
    // towards the face.
    spray->AddComponent<engine::SphereCollider>()->SetRadius(head.Size().ry * 0.95f);
    hub.HairSprayFaceCollider = Hidden(spray);
}

// Adds a small touch sphere for each part of the face that can be reshaped. They share one tag, so
// the part stored in CharacterModel is what tells a hit on one from a hit on another. The two
// cheek entries sit on opposite cheeks, which keeps their spheres apart.
void BuildFaceFixColliders(GameObject* face, const HeadGeometry& head)
{
    GameObject* colliders = Child(face->GetTransform(), "BlendShapeColliders");
    const struct
    {
        const char* name;
        CharacterBodyPart part;
        Vector2 uv;
    } parts[] = {{"Jaw", CharacterBodyPart::Jaw, {0.5f, 0.16f}},
                 {"Nose", CharacterBodyPart::Nose, {0.5f, 0.48f}},
                 {"Cheek", CharacterBodyPart::Cheek, FaceLayout::LeftCheek},
                 {"CheekBlow", CharacterBodyPart::CheekBlow, FaceLayout::RightCheek}};
    for (const auto& part : parts)
    {
        GameObject* object = Child(colliders->GetTransform(), part.name, head.SurfacePoint(part.uv, 0.02f));
        object->SetTag(CustomerLayout::BodyPartTag);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.03f);
        object->AddComponent<CharacterModel>()->m_characterBodyPart = part.part;
    }
    // Hiding the group disables all the spheres at once. No pointer to it is stored here, so it is
    // reached through its name or its place under the face.
    Hidden(colliders);
}

// Fills the hub's list for each ear in the order in which EarSpots gives the spots. All markers
// share one mesh and one material, so recolouring that material recolours every marker.
void BuildEarSpots(GameObject* face, const HeadGeometry& head, CharacterControls& hub)
{
    MeshBuilder dot;
    dot.AddEllipsoid(Vector3(0.f), Vector3(0.0022f), 6, 8);
    const auto dotMesh = dot.Build("PiercingMarker");
    const auto red = NewMaterial(Shaders::Unlit, "PiercingMarker", Color(0.95f, 0.1f, 0.15f));
    // The ears are named as the customer's own: her right ear is the one on the screen's left
    // (u < 0.5), which TurnPlayerLeft brings round to the camera for the right ear's piercing.
    for (bool screenLeft : {true, false})
    {
        const bool right = screenLeft;
        GameObject* ear = Child(face->GetTransform(), right ? "RightEarPoints" : "LeftEarPoints");
        const auto spots = head.EarSpots(screenLeft);
        for (size_t i = 0; i < spots.size(); ++i)
        {
            GameObject* spot = Child(ear->GetTransform(), "Spot" + std::to_string(i), spots[i]);
            spot->SetTag("PiercingPoint");
            auto* point = spot->AddComponent<PiercingPoint>();
            GameObject* marker = Child(spot->GetTransform(), "Marker");
            AddMesh(marker, dotMesh, {red});
            // Just the marker is hidden; the spot and its trigger stay active, so a spot can be
            // hit before its dot is shown.
            point->marker = Hidden(marker);
            auto* trigger = spot->AddComponent<engine::SphereCollider>();
            // The trigger's radius is nearly twice the dot's 0.0022, which makes the spot easier
            // to hit than it looks.
            trigger->SetRadius(0.004f);
            trigger->SetIsTrigger(true);
            point->collider = trigger;
            (right ? hub.rightEarPoints : hub.leftEarPoints).emplace_back(point);
        }
    }
}

// The blackheads' anchors on the nose and the inner cheeks, and the component that scatters
// them over the face collider's surface.
void BuildBlackheads(GameObject* face, const HeadGeometry& head, CharacterControls& hub)
{
    auto* blackheads = face->AddComponent<CharacterBlackheads>();
    // BuildColliders puts the face collider in the hub, so it has to run first; without it the
    // blackheads get no surface from here.
    if (GameObject* collider = hub.faceCollider.Get())
        blackheads->m_Head = collider->GetComponent<engine::MeshCollider>();
    blackheads->m_MinorBlackheadTemplate = BlackheadKit::MinorTemplates();
    blackheads->m_MajorBlackheadTemplates = BlackheadKit::MajorTemplates();
    GameObject* points = Child(face->GetTransform(), "BlackheadPoints");
    // Apart from the two on the midline, the anchors are pairs mirrored about u = 0.5, such as
    // 0.39 and 0.61 on the cheeks. A moved anchor needs its partner moved as well.
    const Vector2 anchors[] = {FaceLayout::NoseTip + Vector2(0.f, 0.015f), Vector2(0.45f, 0.455f), Vector2(0.55f, 0.455f),
                               Vector2(0.5f, 0.54f), Vector2(0.39f, 0.47f), Vector2(0.61f, 0.47f)};
    for (const Vector2& uv : anchors)
        blackheads->m_Points.emplace_back(Child(points->GetTransform(), "Point", head.SurfacePoint(uv))->GetTransform());
}

// The glasses hang on the head bone, beside the face and not under it, so hiding the face leaves
// them visible. They use the face's own offset in the bone, which lets points from HeadGeometry be
// used unchanged.
void BuildGlasses(engine::Transform* headBone, const HeadGeometry& head, CharacterEyesControls& eyes)
{
    GameObject* glasses = Child(headBone, "Glasses", CustomerLayout::HeadCentreInBone);
    MeshBuilder frame, lenses;
    const float lift = 0.012f;
    for (bool left : {true, false})
    {
        const Vector2 eyeUv = left ? FaceLayout::LeftEye : FaceLayout::RightEye;
        const Vector3 centre = head.SurfacePoint(eyeUv) + Vector3(0.f, 0.f, lift);
        std::vector<Vector3> ring;
        std::vector<Vector2> radii;
        // Runs to 24 inclusive so that the last point falls on the first and closes the rim.
        for (int i = 0; i <= 24; ++i)
        {
            const float t = 2.f * 3.14159265f * float(i) / 24.f;
            ring.push_back(centre + Vector3(0.024f * std::cos(t), 0.017f * std::sin(t), 0.f));
            radii.emplace_back(0.0016f, 0.0016f);
        }
        frame.AddTube(ring, radii, 6, false);
        // The lens is a flat ellipsoid a little larger than the rim's opening: the rim's inner
        // edge is at 0.024 - 0.0016 = 0.0224 and the lens reaches 0.023, so no gap shows between
        // them.
        lenses.AddEllipsoid(centre, Vector3(0.023f, 0.016f, 0.0008f), 6, 18);
        // The temple back to the ear.
        const Vector3 hinge = centre + Vector3((left ? 1.f : -1.f) * 0.024f, 0.004f, 0.f);
        const Vector3 ear = head.EarCentre(left) + Vector3(0.f, 0.012f, 0.f);
        // The middle point lies 4 per cent further out than the ear and just behind the hinge,
        // which bows the temple outwards round the side of the head.
        frame.AddTube({hinge, Vector3(ear.x * 1.04f, ear.y, hinge.z - 0.02f), ear}, {Vector2(0.0015f), Vector2(0.0015f), Vector2(0.0015f)}, 6);
    }
    // The bridge joins the inner edges of the two rims. The left eye is on the +x side, so its
    // inner edge is at -0.024 and the right eye's at +0.024; the middle point is raised and pushed
    // forward to arch over the nose.
    const Vector3 a = head.SurfacePoint(FaceLayout::LeftEye) + Vector3(-0.024f, 0.004f, lift);
    const Vector3 b = head.SurfacePoint(FaceLayout::RightEye) + Vector3(0.024f, 0.004f, lift);
    frame.AddTube({a, (a + b) * 0.5f + Vector3(0.f, 0.003f, 0.004f), b}, {Vector2(0.0016f), Vector2(0.0016f), Vector2(0.0016f)}, 6);
    AddMesh(Child(glasses->GetTransform(), "Frame"), frame.Build("GlassesFrame"),
            {NewMaterial(Shaders::Standard, "GlassesFrame", Color(0.12f, 0.1f, 0.12f))});
    eyes.m_GlassesMaterial = NewMaterial(Shaders::Transparent, "GlassesLens", Color(0.85f, 0.9f, 1.f, 0.18f));
    eyes.m_GlassesMaterial->SetRenderQueue(3000);
    // The normal colour repeats the lens material's starting colour, so the two must be changed
    // together or the lenses will shift in tint when it is first applied.
    eyes.m_NormalGlasses = Color(0.85f, 0.9f, 1.f, 0.18f);
    eyes.m_AbnormalGlasses = Color(0.55f, 0.7f, 0.9f, 0.3f);
    AddMesh(Child(glasses->GetTransform(), "Lenses"), lenses.Build("GlassesLenses"), {eyes.m_GlassesMaterial});
    auto* controls = glasses->AddComponent<CharacterGlassesControls>();
    // Given in the head bone's space like the glasses' resting position: 0.03 higher and 0.01
    // further forward, which clears the eyes.
    controls->positionWithLaser = CustomerLayout::HeadCentreInBone + Vector3(0.f, 0.03f, 0.01f);
    controls->rotationXWithLaser = -20.f;
}
} // namespace

namespace CustomerFaceParts
{
// One material for all living customers, held weakly: it is freed when the last user lets go, and
// the next call makes a fresh one. A property set on it shows on everyone who uses it.
std::shared_ptr<engine::Material> LipsMaterial()
{
    static std::weak_ptr<engine::Material> shared;
    if (auto live = shared.lock())
        return live;
    auto material = NewMaterial(Shaders::Lips, "Lips");
    material->SetFloat("_Smoothness", 0.45f);
    // The lips' own textures are drawn in the lips' UV map; the surface carries face UVs.
    const Vector2 scale = Vector2(1.f) / FaceLayout::LipsUvSpan;
    // Maps the lips' rectangle of the face layout onto the whole texture. With a span of 0.25
    // centred on 0.5, the scale is 4 and the offset 0.5 - 2 = -1.5, so u = 0.375 lands on 0 and u
    // = 0.625 on 1.
    const Vector2 offset = Vector2(0.5f) - FaceLayout::LipsUvCentre * scale;
    // The three textures need the same transform, or the mask would no longer line up with the
    // colour it covers.
    for (const char* property : {"_MainTex", "_BaseLips", "_Mask"})
    {
        material->SetTextureScale(property, scale);
        material->SetTextureOffset(property, offset);
    }
    shared = material;
    return material;
}

// Shared and freed in the same way as the lips' material. Its alpha of 80 / 255, about 0.31, lets
// the skin show through.
std::shared_ptr<engine::Material> HeadOverlayMaterial()
{
    static std::weak_ptr<engine::Material> shared;
    if (auto live = shared.lock())
        return live;
    auto material = NewMaterial(Shaders::EyeLinerOverlay, "HeadOverlay", Color(1.f, 1.f, 1.f, 80.f / 255.f));
    material->SetRenderQueue(3000);
    shared = material;
    return material;
}

// Builds the whole face and returns its root. The makeup material is made anew on each call, so
// one customer's makeup does not appear on another.
GameObject* BuildFace(engine::Transform* headBone, const HeadGeometry& head, CharacterControls& hub, bool glasses)
{
    GameObject* face = Child(headBone, "Face", CustomerLayout::HeadCentreInBone);
    hub.MakeupMaterial = NewMaterial(Shaders::Face, "makeup");
    hub.MakeupMaterial->SetFloat("_Smoothness", 0.22f);
    auto* skin = face->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(head.FaceMesh());
    skin->SetSharedMaterial(hub.MakeupMaterial);
    // The base mesh has the lids shut; the template keeps them open.
    skin->SetBlendShapeWeight(0, 100.f);
    skin->SetBlendShapeWeight(1, 100.f);

    auto* faceSkin = face->AddComponent<CharacterFaceSkin>();
    faceSkin->m_FaceRenderer = skin;
    auto* eyes = face->AddComponent<CharacterEyesControls>();
    eyes->m_Head = skin;

    const auto mouthMaterial = NewMaterial(Shaders::Unlit, "Mouth", Color(0.22f, 0.05f, 0.07f));
    AddMesh(Child(face->GetTransform(), "Mouth"), head.MouthMesh(), {mouthMaterial});
    auto teethMaterial = NewMaterial(Shaders::Standard, "Teeth", Color(0.96f, 0.95f, 0.9f));
    teethMaterial->SetFloat("_Smoothness", 0.6f);
    AddMesh(Child(face->GetTransform(), "Teeth"), head.TeethMesh(), {teethMaterial});

    GameObject* overlay = Child(face->GetTransform(), "HeadOverlay");
    auto* overlayRenderer = overlay->AddComponent<engine::SkinnedMeshRenderer>();
    overlayRenderer->SetSharedMesh(head.FaceMesh());
    overlayRenderer->SetSharedMaterial(HeadOverlayMaterial());
    // The overlay draws the same mesh as the skin, so it must take over the skin's blend weights;
    // otherwise its lids would stay shut while the skin's are open.
    auto* overlayCopy = overlay->AddComponent<CopyblendShapes>();
    overlayCopy->m_Source = skin;
    overlayCopy->m_Target = overlayRenderer;
    hub.HeadOverlay = overlayRenderer;
    Hidden(overlay);

    // The lips, coloured by the lipstick over the skin and the bare lips.
    GameObject* lips = Child(face->GetTransform(), "Lips");
    auto* lipsRenderer = lips->AddComponent<engine::SkinnedMeshRenderer>();
    lipsRenderer->SetSharedMesh(head.LipsSurfaceMesh());
    lipsRenderer->SetSharedMaterial(LipsMaterial());
    auto* lipsCopy = lips->AddComponent<CopyblendShapes>();
    lipsCopy->m_Source = skin;
    lipsCopy->m_Target = lipsRenderer;

    GameObject* highlight = Child(face->GetTransform(), "HighlightFace");
    auto* highlightRenderer = highlight->AddComponent<engine::SkinnedMeshRenderer>();
    highlightRenderer->SetSharedMesh(head.HighlightMesh());
    std::vector<std::shared_ptr<engine::Material>> highlights;
    // Five separate materials, so that each highlight can be coloured alone. Their alpha is 0,
    // which keeps them unseen until a colour is set, even once the object is switched on.
    for (int i = 0; i < 5; ++i)
    {
        highlights.push_back(NewMaterial(Shaders::Transparent, "Highlight" + std::to_string(i), Color(0.f, 0.f, 0.f, 0.f)));
        highlights.back()->SetRenderQueue(3000);
    }
    highlightRenderer->SetSharedMaterials(highlights);
    auto* highlightCopy = highlight->AddComponent<CopyblendShapes>();
    highlightCopy->m_Source = skin;
    highlightCopy->m_Target = highlightRenderer;
    Hidden(highlight);

    BuildEyes(face, head, hub, *eyes);

    // The eyebrow rig: origin between the brows, x along the brow line, y up, z out of the face.
    // Its parent scales the brow art, drawn on the oval head, to this head.
    GameObject* fit = Child(headBone, "EyebrowsFit",
                            CustomerLayout::HeadCentreInBone + head.SurfacePoint(Vector2(0.5f, FaceLayout::BrowV), 0.001f));
    fit->GetTransform()->SetLocalScale(EyebrowArt::FitScale(head.Shape()));
    GameObject* brows = Child(fit->GetTransform(), "Eyebrows");
    auto* rig = brows->AddComponent<CharacterEyebrow>();
    rig->m_ExtraEyebrowMaterial = EyebrowArt::ExtraHairMaterial();
    rig->m_TweezerEyebrowMaterial = EyebrowArt::StrayHairMaterial();
    faceSkin->m_Eyebrow = rig;
    hub.eyebrowsContainer = rig;
    // Both positions are local to the fit object, so its scale applies to them too. The rotating
    // position lies 0.002 higher and 0.004 further out, which keeps the turning brows clear of the
    // skin.
    hub.EyebrowsDefaultPosition = brows->GetTransform()->LocalPosition();
    hub.EyebrowsRotatingPosition = hub.EyebrowsDefaultPosition + Vector3(0.f, 0.002f, 0.004f);
    // The level's brows are drawn in this material, so the hair colour tints them.
    hub.EyebrowMaterials = {EyebrowArt::BrowMaterial()};

    // From here on the helpers depend on the work above: BuildEffects writes to the eye controls,
    // and BuildColliders bakes the skin with its lids open. BuildBlackheads has to stay after
    // BuildColliders.
    BuildGuides(face, head, hub);
    BuildEffects(face, head, hub, *eyes);
    BuildColliders(face, head, hub, *skin);
    BuildFaceFixColliders(face, head);
    BuildEarSpots(face, head, hub);
    BuildBlackheads(face, head, hub);
    // Without glasses, the lens material and the two lens colours in the eye controls are left
    // untouched here.
    if (glasses)
        BuildGlasses(headBone, head, *eyes);
    return face;
}
} // namespace CustomerFaceParts

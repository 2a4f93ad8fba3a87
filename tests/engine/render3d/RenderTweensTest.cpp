/*
 * Runs the DO shortcuts on materials, cameras, lights and sprites in a TestWorld and compares the
 * property values partway through. A tween advances when the world is stepped, so each check
 * follows a Step whose total time gives the expected fraction. The shared property is the contact
 * point: a fade has to leave colour channels alone that other code writes meanwhile, and Kill
 * finds tweens by the address of the object they drive.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine
{
namespace
{

Material MakeMaterial() { return Material(std::make_shared<Shader>("Test/Unlit")); }

TEST(RenderTweens, EachShortcutMovesItsOwnProperty)
{
    // The world comes first because the tweens are driven by its steps: 4 steps of 0.125 s are
    // half of a 1 s tween.
    TestWorld world;
    Material material = MakeMaterial();
    material.SetColor(Color::black);
    material.SetColor("_TintColor", Color::white);
    GameObject* rig = GameObject::Create("Rig");
    Camera& camera = *rig->AddComponent<Camera>();
    Light& light = *rig->AddComponent<Light>();
    camera.SetFieldOfView(60.f);
    camera.SetOrthographicSize(2.f);
    light.SetColor(Color::black);
    light.SetIntensity(0.f);

    // Linear easing makes the halfway value the plain mean of start and end, for example 60 to 15
    // degrees gives 37.5.
    DOColor(material, Color::white, 1.f).SetEase(Ease::Linear);
    DOColor(material, Color(0.7f, 0.7f, 0.7f, 0.1f), "_TintColor", 1.f).SetEase(Ease::Linear);
    // "_Detail" and "_Wind" were not set before, and the expected halves (4 of 8, 1 of 2) mean
    // that they start from zero.
    DOFloat(material, 8.f, "_Detail", 1.f).SetEase(Ease::Linear);
    DOVector(material, Vector4{2.f}, "_Wind", 1.f).SetEase(Ease::Linear);
    DOOffset(material, Vector2{0.f, 1.f}, 1.f).SetEase(Ease::Linear);
    DOFieldOfView(camera, 15.f, 1.f).SetEase(Ease::Linear);
    DOOrthoSize(camera, 1.f, 1.f).SetEase(Ease::Linear);
    DOColor(light, Color::white, 1.f).SetEase(Ease::Linear);
    DOIntensity(light, 2.f, 1.f).SetEase(Ease::Linear);

    world.Step(4, 0.125f);
    EXPECT_EQ(material.GetColor(), Color(0.5f, 0.5f, 0.5f, 1.f));
    // Compared with a tolerance because 0.7 and 0.1 have no exact float: 1 to 0.7 gives 0.85, and
    // alpha 1 to 0.1 gives 0.55.
    EXPECT_TRUE(Color::Approximately(material.GetColor("_TintColor"), Color(0.85f, 0.85f, 0.85f, 0.55f)));
    EXPECT_EQ(material.GetFloat("_Detail"), 4.f);
    EXPECT_EQ(material.GetVector("_Wind"), Vector4{1.f});
    EXPECT_EQ(material.MainTextureOffset(), (Vector2{0.f, 0.5f}));
    EXPECT_EQ(camera.FieldOfView(), 37.5f);
    EXPECT_EQ(camera.OrthographicSize(), 1.5f);
    EXPECT_EQ(light.GetColor(), Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(light.Intensity(), 1.f);

    // The material is the target of its tweens: the eyebrow pulse restart kills them this way.
    EXPECT_EQ(Tweens::Kill(&material, true), 5);
    // Killing with true completes the tweens first, so the value jumps from 4 to its end value 8
    // instead of staying halfway.
    EXPECT_EQ(material.GetFloat("_Detail"), 8.f);
    EXPECT_TRUE(Tweens::IsTweening(&camera));
}

TEST(RenderTweens, FadeMovesOnlyTheAlpha)
{
    TestWorld world;
    Material material = MakeMaterial();
    material.SetColor(Color(1.f, 0.f, 0.f, 1.f));
    DOFade(material, 0.f, 1.f).SetEase(Ease::Linear);
    world.Step(2, 0.125f);
    // Alpha is 0.75 after 0.25 s. Writing it back unchanged lets the fade run on to 0.5, while a
    // fade that wrote the whole colour would bring the red back.
    material.SetColor(Color(0.f, 1.f, 0.f, material.GetColor().a)); // recoloured mid-fade
    world.Step(2, 0.125f);
    EXPECT_EQ(material.GetColor(), Color(0.f, 1.f, 0.f, 0.5f));

    // A sprite's tint the same way, the sprite being the tweens' target.
    auto* sprite = GameObject::Create("Stamp")->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    DOFade(*sprite, 0.f, 1.f).SetEase(Ease::Linear);
    world.Step(2, 0.125f);
    sprite->SetColor(Color(0.f, 0.f, 1.f, sprite->GetColor().a));
    world.Step(2, 0.125f);
    EXPECT_EQ(sprite->GetColor(), Color(0.f, 0.f, 1.f, 0.5f));
    world.Step(4, 0.125f);
    EXPECT_EQ(sprite->GetColor(), Color(0.f, 0.f, 1.f, 0.f));
    // Starts from (0, 0, 1, 0), where the finished fade left the sprite, so halfway to white is
    // (0.5, 0.5, 1, 0.5).
    DOColor(*sprite, Color::white, 1.f).SetEase(Ease::Linear);
    world.Step(4, 0.125f);
    EXPECT_TRUE(Color::Approximately(sprite->GetColor(), Color(0.5f, 0.5f, 1.f, 0.5f)));
    // One and not two: the fade ended earlier and no longer counts.
    EXPECT_EQ(Tweens::Kill(sprite), 1);
}

} // namespace
} // namespace engine

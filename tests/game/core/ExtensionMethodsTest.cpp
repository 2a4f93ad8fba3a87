/*
 * Checks the helper functions for buttons, colours, textures, layers and logging, and those that
 * change one coordinate of a transform. The button test is driven by time: a click disables the
 * button, plays a sound and punches the scale, and the action runs when the punch ends. The other
 * tests compare results straight after the call, with inputs chosen so that a mixed-up channel,
 * axis or space gives a different number.
 */
#include "game/core/ExtensionMethods.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SoundAssets.h"
#include "game/core/SoundsController.h"
#include "game/core/TransformExtensions.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace
{
// Counts the sources under the controller that are playing the click at this moment. The clip is
// tested for null before its name is read, and each true result adds one.
int ClicksHeard(const SoundsController& sounds)
{
    int playing = 0;
    for (engine::AudioSource* source : sounds.GetGameObject()->GetComponentsInChildren<engine::AudioSource>())
        playing += source->IsPlaying() && source->Clip() && source->Clip()->Name() == "ButtonClick";
    return playing;
}
} // namespace

TEST(ExtensionMethods, ClickPunchesPlaysTheClickAndRunsTheActionAfterIt)
{
    engine::TestWorld world;
    SoundAssets::Register();
    SoundsController* sounds = GameObject::Create("Sounds")->AddComponent<SoundsController>();
    GameObject* object = GameObject::Create<engine::RectTransform>("Play");
    auto* button = object->AddComponent<engine::Button>();
    int actions = 0;
    // The returned reference is the event itself, so further calls can be chained on it.
    engine::Event<>& chained = ExtensionMethods::AddListener(
        button->onClick, *button,
        [&actions, button]
        {
            EXPECT_TRUE(button->IsEnabled()); // enabled again before the action runs
            ++actions;
        });
    EXPECT_EQ(&chained, &button->onClick);

    button->onClick.Invoke();
    // Disabled from the first moment of the click; this is the state in which the second one is
    // dropped.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(ClicksHeard(*sounds), 1);
    world.StepSeconds(0.05f);
    const int heard = ClicksHeard(*sounds); // the click itself may be over by now
    button->onClick.Invoke();               // within the punch: dropped, no second sound
    EXPECT_EQ(ClicksHeard(*sounds), heard);
    EXPECT_EQ(actions, 0);
    // Now 0.12 s after the click. The punch is over and the action has run once, although the
    // event fired twice.
    world.StepSeconds(0.07f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.f)); // the punch swings back

    // A button that is sliding in takes no taps.
    engine::DOLocalMoveX(*object->GetTransform(), 100.f, 0.5f);
    // The slide lasts 0.5 s, so this tap at 0.2 s falls inside it. The check at 0.4 s shows that
    // the tap was dropped and not kept for later. After another 0.5 s the slide is over and a tap
    // counts again.
    world.StepSeconds(0.2f);
    button->onClick.Invoke();
    EXPECT_EQ(ClicksHeard(*sounds), 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->IsEnabled());
    world.StepSeconds(0.5f);
    button->onClick.Invoke();
    world.StepSeconds(0.15f);
    EXPECT_EQ(actions, 2);
}

TEST(ExtensionMethods, ColoursTexturesAndLayers)
{
    engine::TestWorld world;
    EXPECT_EQ(ExtensionMethods::SetAlpha(Color(0.2f, 0.4f, 0.6f, 1.f), 0.25f),
              Color(0.2f, 0.4f, 0.6f, 0.25f));
    const Color tint(0.9f, 0.3f, 0.5f, 0.4f);
    // A shift of zero must survive the trip to HSV and back. The alpha of 0.4 does not: the result
    // is opaque.
    const Color same = ExtensionMethods::AddHSV(tint, 0.f, 0.f, 0.f);
    EXPECT_NEAR(same.r, 0.9f, 1e-5f);
    EXPECT_NEAR(same.g, 0.3f, 1e-5f);
    EXPECT_NEAR(same.b, 0.5f, 1e-5f);
    EXPECT_EQ(same.a, 1.f);
    // A grey of value 0.5 raised by 1 ends above 1.
    EXPECT_GT(ExtensionMethods::AddHSV(Color(0.5f, 0.5f, 0.5f, 1.f), 0.f, 0.f, 1.f).r, 1.f); // not clamped

    auto* image = GameObject::Create<engine::RectTransform>("Badge")->AddComponent<engine::Image>();
    EXPECT_EQ(ExtensionMethods::SetDisabledColor(*image).GetColor(), Color(0.8f, 0.8f, 0.8f, 0.5f));
    EXPECT_EQ(ExtensionMethods::SetEnabledColor(*image).GetColor(), Color(1.f, 1.f, 1.f, 1.f));

    const auto texture = std::make_shared<engine::Texture2D>(2, 1);
    const engine::Texture2D& source = *texture;
    texture->SetPixel(0, 0, Color(1.f, 0.f, 0.f, 1.f));
    texture->SetPixel(1, 0, Color(0.2f, 0.4f, 0.6f, 0.8f));
    const auto white = ExtensionMethods::Multiply(texture, Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(white->GetPixels32(), source.GetPixels32());
    EXPECT_FALSE(white->HasMipChain());
    const auto faded = ExtensionMethods::Multiply(texture, Color(1.f, 1.f, 1.f, 0.5f));
    // Half of 255 is 127.5, which rounds up to 128. The second pixel has 0.8 * 0.5 = 0.4, and 0.4
    // * 255 = 102. Red is multiplied by 1 and stays as it was.
    EXPECT_EQ(faded->GetPixels32()[0].a, 128);
    EXPECT_EQ(faded->GetPixels32()[1].a, 102);
    EXPECT_EQ(faded->GetPixels32()[1].r, source.GetPixels32()[1].r);
    // The source keeps its alpha because Multiply returns a new texture.
    EXPECT_EQ(source.GetPixel(0, 0).a, 1.f);

    // A chain of four levels, so setting only the direct children would leave Brow and Hair
    // behind.
    GameObject* root = GameObject::Create("Customer");
    GameObject* head = GameObject::Create("Head", root->GetTransform());
    GameObject* brow = GameObject::Create("Brow", head->GetTransform());
    GameObject* hair = GameObject::Create("Hair", brow->GetTransform());
    ExtensionMethods::SetLayerRecursively(root, 9);
    for (GameObject* object : {root, head, brow, hair})
        EXPECT_EQ(object->Layer(), 9) << object->Name();
    // A null root has to be accepted without a crash.
    ExtensionMethods::SetLayerRecursively(nullptr, 3);
}

TEST(ExtensionMethods, LogMethodCallNamesTheTypeAndTheCaller)
{
    engine::TestWorld world;
    struct Tweezer
    {
        void Pick() { ExtensionMethods::LogMethodCall(*this); }
    } tweezer;
    tweezer.Pick();
    EXPECT_TRUE(world.Log().Contains("Tweezer : Pick")) << world.Log().Lines().back().text;
    engine::Button* button = GameObject::Create("Play")->AddComponent<engine::Button>();
    // The caller is named, not the object's own method: googletest puts the code of a test into
    // TestBody. The type appears without its namespace.
    ExtensionMethods::LogMethodCall(*button);
    EXPECT_TRUE(world.Log().Contains("Button : TestBody"));

    // The name is what stands directly before the last parameter list. The cases add a template
    // argument, a trailing const, a free function, text without brackets, and a type local to a
    // function, where an earlier pair of brackets must not be taken.
    for (const auto& [signature, name] : {std::pair{"void Tool::Start()", "Start"},
                                          {"int ns::Widget<int>::Count(int) const", "Count"},
                                          {"void Free(float)", "Free"},
                                          {"main", "main"},
                                          {"void Test::TestBody()::Tweezer::Pick()", "Pick"}})
        EXPECT_EQ(ExtensionMethods::MethodName(signature), name);
}

TEST(TransformExtensions, OneCoordinateChangesTheOthersStay)
{
    engine::TestWorld world;
    // The parent stands at x = 10, so world and local x differ: local (1, 2, 3) is world (11, 2,
    // 3).
    GameObject* parent = GameObject::Create("Chair");
    parent->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    engine::Transform& t = *GameObject::Create("Tool", parent->GetTransform())->GetTransform();
    t.SetLocalPosition({1.f, 2.f, 3.f});

    TransformExtensions::SetPositionY(t, 5.f);
    EXPECT_EQ(t.Position(), Vector3(11.f, 5.f, 3.f));
    // World x goes from 11 to 10, which is local 0 under this parent.
    TransformExtensions::AddPositionX(t, -1.f);
    EXPECT_EQ(t.LocalPosition(), Vector3(0.f, 5.f, 3.f));
    TransformExtensions::SetLocalPositionX(t, 4.f);
    TransformExtensions::AddLocalPositionZ(t, 2.f);
    EXPECT_EQ(t.LocalPosition(), Vector3(4.f, 5.f, 5.f));

    // With the parent turned by 90 degrees about y, the child has world y = 90 but local y = 0, so
    // a mix-up of the two spaces would show.
    parent->GetTransform()->SetEulerAngles({0.f, 90.f, 0.f});
    TransformExtensions::SetLocalEularAngleX(t, 30.f);
    EXPECT_NEAR(t.LocalEulerAngles().x, 30.f, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().y, 90.f, 1e-3f);
    // Setting one world angle has to leave the 30 and 90 degrees of the other axes in place,
    // within the small error of the rotation maths.
    TransformExtensions::SetEularAngleZ(t, 45.f);
    EXPECT_NEAR(t.EulerAngles().z, 45.f, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().x, 30.f, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().y, 90.f, 1e-3f);
}

/*
 * Checks the camera's conversions between world, screen and viewport space, its pixel rectangle
 * and the lookup of active cameras. The fixture fixes the screen at 1080 x 1920 and puts the
 * camera at z = -10 looking along +z, so a point at z = 0 has depth 10. Converted points carry
 * that depth in z, which is what lets the way back find the same world point.
 */
#include "engine/render3d/Camera.h"
#include "engine/core/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
// Compares each axis by itself, so a failure names the coordinate that is off. The tolerance is a
// parameter because pixel values in the thousands carry a larger float error than viewport values
// near 1.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing::Test
{
protected:
    CameraTest()
    {
        // Set explicitly, because the expected pixel values and the camera's aspect follow from
        // this size.
        Screen::SetResolution(1080, 1920);
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        camera = object->AddComponent<Camera>();
    }

    TestWorld world;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveScreenPointsArePixelsFromTheBottomLeft)
{
    camera->SetFieldOfView(60.f);
    ExpectNear(camera->WorldToScreenPoint({0.f, 0.f, 0.f}), {540.f, 960.f, 10.f}, 1e-3f);
    // The field of view is vertical, so half of the 60 degrees spans 10 * tan(30°), about 5.77
    // units, from the centre to the top edge at depth 10.
    const float halfHeight = 10.f * std::tan(30.f * 3.14159265f / 180.f);
    ExpectNear(camera->WorldToScreenPoint({0.f, halfHeight, 0.f}), {540.f, 1920.f, 10.f}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({-halfHeight * 1080.f / 1920.f, -halfHeight, 0.f}),
               {0.f, 0.f, 10.f}, 1e-2f);
    // At depth 20 the view is twice as tall, so the same height reaches only halfway from the
    // centre to the top: 0.5 + 0.25 = 0.75.
    ExpectNear(camera->WorldToViewportPoint({0.f, halfHeight, 10.f}), {0.5f, 0.75f, 20.f}, 1e-5f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight)
{
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.f);
    ExpectNear(camera->WorldToScreenPoint({0.f, 2.f, 5.f}), {540.f, 1920.f, 15.f}, 1e-3f);
    // The half width is 2 * 1080 / 1920 = 1.125 units. Depth changes z but not the pixel, as the
    // projection is parallel.
    ExpectNear(camera->WorldToScreenPoint({2.f * 1080.f / 1920.f, 0.f, -5.f}), {1080.f, 960.f, 5.f}, 1e-3f);
    const Ray ray = camera->ScreenPointToRay({1080.f, 960.f, 0.f});
    ExpectNear(ray.Direction(), Vec3::forward, 1e-6f);
    // An orthographic ray starts at its own pixel's place on the near plane, not at the camera's
    // position.
    ExpectNear(ray.Origin(), {1.125f, 0.f, -10.f + camera->NearClipPlane()}, 1e-4f);
}

TEST_F(CameraTest, ConversionsRoundTripForTurnedCameras)
{
    // A turn about all three axes shows up mistakes that an unrotated camera would hide, such as a
    // swapped axis or a missing inverse.
    camera->GetTransform()->SetRotation(QuaternionMath::Euler(20.f, -35.f, 10.f));
    camera->GetTransform()->SetPosition({1.f, 2.f, -6.f});
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {1.5f, -0.5f, 2.f}, {-2.f, 3.f, 1.f}};
    for (bool orthographic : {false, true})
    {
        camera->SetOrthographic(orthographic);
        for (const Vector3& point : points)
        {
            SCOPED_TRACE(testing::Message()
                         << (orthographic ? "ortho " : "persp ") << point.x << "," << point.y);
            const Vector3 screen = camera->WorldToScreenPoint(point);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), point, 1e-3f);
            // The ray through the pixel passes through the point.
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vector3 toPoint = point - ray.Origin();
            const float along = glm::dot(toPoint, ray.Direction());
            // The point must lie in front of the ray's origin; a ray pointing backwards would
            // still pass through it.
            EXPECT_GT(along, 0.f);
            ExpectNear(ray.GetPoint(along), point, 1e-3f);
        }
    }
}

TEST_F(CameraTest, PixelRectFollowsTheTargetAndTheViewport)
{
    camera->SetViewportRect(Rect(0.5f, 0.f, 0.5f, 1.f));
    EXPECT_EQ(camera->PixelRect(), Rect(540.f, 0.f, 540.f, 1920.f));
    EXPECT_NEAR(camera->Aspect(), 540.f / 1920.f, 1e-6f);
    // The centre of the view is now the middle of the right half: 540 + 540 / 2 = 810.
    ExpectNear(camera->WorldToScreenPoint({0.f, 0.f, 0.f}), {810.f, 960.f, 10.f}, 1e-3f);

    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128, 0));
    camera->SetViewportRect(Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(camera->PixelWidth(), 256);
    EXPECT_EQ(camera->PixelHeight(), 128);
    // A set aspect replaces the one from the target's size, which would be 256 / 128 = 2.
    camera->SetAspect(1.f);
    EXPECT_EQ(camera->Aspect(), 1.f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    auto* early = GameObject::Create("Mask")->AddComponent<Camera>();
    early->SetDepth(-1.f);
    auto cameras = Camera::AllCameras();
    ASSERT_EQ(cameras.size(), 2u);
    // Cameras are listed by rising depth, so the one at -1 comes first although it was created
    // later.
    EXPECT_EQ(cameras[0], early);
    camera->SetEnabled(false);
    // The other camera is still enabled but has no MainCamera tag, so it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}
} // namespace

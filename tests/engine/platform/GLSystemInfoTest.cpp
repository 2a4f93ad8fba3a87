#include "engine/core/SystemInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

// The device tiers rate what the renderer's context reports.
TEST(GLSystemInfo, TheContextDescribesTheGraphicsDevice)
{
    TestWorld world;
    if (!Platform::Get().StartHeadless())
        GTEST_SKIP() << "no headless OpenGL here (EGL surfaceless on Mesa)";
    const std::string& version = SystemInfo::GraphicsDeviceVersion();
    EXPECT_TRUE(version.starts_with("OpenGL ")) << version;
    EXPECT_FALSE(SystemInfo::GraphicsDeviceName().empty());
    // "OpenGL <version> on <renderer>" names the same device.
    EXPECT_EQ(Platform::Get().ScreenBackend()->Description(),
              version + " on " + SystemInfo::GraphicsDeviceName());
    EXPECT_GE(SystemInfo::GraphicsShaderLevel(), 40); // a 3.3 core context at least
    EXPECT_GE(SystemInfo::GraphicsMemorySize(), 0);
}

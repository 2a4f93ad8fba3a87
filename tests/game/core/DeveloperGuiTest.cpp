/*
 * Checks that the developer panels draw in a development build only. Both tests set the build flag
 * first, then create the panels and step the world. The ImGuiLayer service serves as evidence: it
 * is absent for players, and its draw data shows how much was drawn.
 */
#include "engine/core/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/testing/TestWorld.h"
#include "game/core/debug/DebugAdsUI.h"
#include "game/core/debug/DebugOptions.h"
#include "game/core/debug/DebugUI.h"
#include "game/core/debug/HUDFPS.h"
#include "game/core/debug/MetaFileDebugUI.h"
#include "game/core/debug/SROptionsProxy.h"
#include "game/core/debug/ScreenLogger.h"
#include "game/core/debug/WordGameDebugUI.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace
{
// The returned object carries four of the panels. The screen logger and the options are started
// separately, so switching that object off does not reach them.
engine::GameObject* MakePanels()
{
    engine::GameObject* panels = engine::GameObject::Create("DeveloperPanels");
    panels->AddComponent<DebugUI>();
    panels->AddComponent<MetaFileDebugUI>();
    panels->AddComponent<WordGameDebugUI>();
    panels->AddComponent<DebugAdsUI>();
    panels->AddComponent<HUDFPS>();
    ScreenLogger::Observe([] { return std::string("ads: ready"); });
    SROptionsProxy().Initialize();
    return panels;
}

class DeveloperGuiTest : public ::testing::Test
{
protected:
    // The flag is static and would otherwise leak into later tests.
    ~DeveloperGuiTest() override { engine::Application::SetDevelopmentBuild(false); }
    engine::TestWorld world;
};

TEST_F(DeveloperGuiTest, PlayersNeverGetThePanels)
{
    engine::Application::SetDevelopmentBuild(false);
    MakePanels();
    world.Step(3);
    EXPECT_EQ(world.GetEngine().FindService<engine::ImGuiLayer>(), nullptr) << "no window was even opened";
}

TEST_F(DeveloperGuiTest, ADevelopmentBuildDrawsEveryPanelUntilItIsSwitchedOff)
{
    engine::Application::SetDevelopmentBuild(true);
    engine::GameObject* panels = MakePanels();
    world.Step(3);
    engine::ImGuiLayer* layer = world.GetEngine().FindService<engine::ImGuiLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->DrawData(), nullptr);
    EXPECT_FALSE(world.Log().Contains(engine::LogType::Error, "developer panel"));

    // Copied as a number because ImGui's draw data is only valid until the next frame begins.
    const int windowsDrawn = layer->DrawData()->CmdListsCount;

    panels->SetActive(false);
    // The logger is not on the panels object, so it needs its own switch.
    ScreenLogger::Instance()->SetEnabled(false);
    world.Step();
    ASSERT_NE(layer->DrawData(), nullptr) << "the options window stays";
    EXPECT_LT(layer->DrawData()->CmdListsCount, windowsDrawn);
}
} // namespace

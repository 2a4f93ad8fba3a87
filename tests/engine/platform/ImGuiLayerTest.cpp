#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

// The panels run every frame headless, and touches reach them as the pointer.
TEST(ImGuiLayerTest, InjectedTouchPressesAPanelButton)
{
    TestWorld world;
    int passes = 0, presses = 0;
    ImGuiLayer& layer = ImGuiLayer::Get();
    const int token = layer.AddPanel([&] {
        ++passes;
        ImGui::SetNextWindowPos(ImVec2(100.f, 100.f));
        ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize);
        if (ImGui::Button("Reset", ImVec2(200.f, 100.f)))
            ++presses;
        ImGui::End();
    });
    world.Step(2);
    EXPECT_EQ(passes, 2);

    // ImGui's y runs down from the top; the screen's up from the bottom.
    const Vector2 onButton(200.f, float(Screen::Height()) - 160.f);
    InputInjector::TouchDown(0, onButton);
    world.Step(2);
    EXPECT_TRUE(layer.WantsPointer());
    InputInjector::TouchUp(0, onButton);
    world.Step(2);
    EXPECT_EQ(presses, 1);

    layer.RemovePanel(token);
    world.Step();
    EXPECT_EQ(passes, 6);
    EXPECT_FALSE(layer.DrawData()); // nothing drew
}

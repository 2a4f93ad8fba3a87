/*
 * Averages the frame rate over a short period and draws it in a small ImGui window. Update adds
 * one rate per running frame to accum and frames, the FPS routine calls Sample to turn these into
 * text and a colour, and OnGUI draws what the last Sample left. The routine starts once in Start,
 * while the window follows enabling and disabling.
 */
#include "game/core/debug/HUDFPS.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>

void HUDFPS::OnEnable()
{
    m_Gui.Open([this] { OnGUI(); });
}

void HUDFPS::Start() { StartRoutine(FPS()); }

void HUDFPS::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    // A paused frame (time scale 0) says nothing about the frame rate.
    if (deltaTime <= 0.f)
        return;
    // The delta is scaled time, so the scale is divided out: at scale 0.5 a 1/60 s frame has a
    // delta of 1/120, and 0.5 * 120 gives 60.
    accum += engine::Time::TimeScale() / deltaTime;
    ++frames;
}

engine::Color HUDFPS::ColorFor(float fps)
{
    // 30 and above is green, above 10 and below 30 is red, and 10 or less is yellow.
    if (fps >= 30.f)
        return engine::Color::green;
    if (fps > 10.f)
        return engine::Color::red;
    return engine::Color::yellow;
}

void HUDFPS::Sample()
{
    // Nothing counted yet (the first sample comes at start): keep what is shown.
    if (frames > 0)
    {
        const float fps = accum / float(frames);
        char text[64];
        // With one decimal 29.96 prints as "30.0", which is then read back and turns green. The
        // clamp to 10 decimals keeps even the largest float within the 64 characters.
        std::snprintf(text, sizeof text, "%.*f", engine::Mathf::Clamp(nbDecimal, 0, 10), double(fps));
        sFPS = text;
        // The colour follows the rate as shown, so a steady 30 reads green, not red.
        color = ColorFor(float(std::strtod(text, nullptr)));
    }
    accum = 0.f;
    frames = 0;
}

engine::Routine HUDFPS::FPS()
{
    while (true)
    {
        Sample();
        co_await engine::WaitSeconds(frequency);
    }
}

void HUDFPS::OnGUI()
{
    const engine::Color tint = updateColor ? color : engine::Color::white;
    // Once places the window on its first draw only, so a drag is kept; Always pins it to
    // startRect.
    ImGui::SetNextWindowPos({startRect.x, startRect.y}, allowDrag ? ImGuiCond_Once : ImGuiCond_Always);
    ImGui::SetNextWindowSize({startRect.width, startRect.height}, ImGuiCond_Always);
    // Pushed before Begin because Begin paints the background, and popped after End to keep the
    // push and pop paired.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(tint.r, tint.g, tint.b, 0.6f));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (!allowDrag)
        flags |= ImGuiWindowFlags_NoMove;
    if (ImGui::Begin("HUDFPS", nullptr, flags))
    {
        const std::string label = sFPS + " FPS";
        ImGui::SetWindowFontScale(25.f / ImGui::GetFont()->FontSize);
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        ImGui::SetCursorPos({(ImGui::GetWindowWidth() - size.x) * 0.5f, (ImGui::GetWindowHeight() - size.y) * 0.5f});
        ImGui::TextColored(ImVec4(1.f, 1.f, 1.f, 1.f), "%s", label.c_str());
        const ImVec2 position = ImGui::GetWindowPos();
        // Reading the position back makes startRect follow a drag.
        startRect.x = position.x;
        startRect.y = position.y;
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIBuild.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

// A stand-in for the salon lobby for the services' captures: a camera, a pink backdrop, a title
// and a start button 300 units above the bottom.
struct StandInLobby
{
    static inline const engine::Color Backdrop{0.96f, 0.82f, 0.86f, 1.f};
    static inline const engine::Color StartColour{0.25f, 0.7f, 0.45f, 1.f};

    StandInLobby()
    {
        using namespace engine;
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.25f, 1.f));
        auto* canvas = static_cast<RectTransform*>(UIBuild::OverlayCanvas("Lobby", 0)->GetTransform());
        UIBuild::Fill(UIBuild::Stretch("Backdrop", canvas), Backdrop);
        UIBuild::Label(UIBuild::Rect("Title", canvas, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -200.f}, {900.f, 200.f}),
                       "Salon", 140, Color(0.45f, 0.2f, 0.35f, 1.f));
        start = UIBuild::Rect("Start", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 300.f}, {600.f, 180.f});
        UIBuild::Fill(start, StartColour);
        UIBuild::Label(UIBuild::Stretch("Label", start), "START", 90, Color::white);
    }

    // The frame as drawn now; with SALON_CAPTURE_DIR set, also written there as `name` to look at.
    static std::shared_ptr<engine::Texture2D> Capture(const char* name)
    {
        if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
            engine::ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }

    static bool Near(const engine::Color32& pixel, const engine::Color& expected, int tolerance = 8)
    {
        const engine::Color32 c(expected);
        return std::abs(pixel.r - c.r) <= tolerance && std::abs(pixel.g - c.g) <= tolerance &&
               std::abs(pixel.b - c.b) <= tolerance;
    }

    engine::RectTransform* start = nullptr;
};

/*
 * Builds the tuning panel as a tree of UI objects on its own overlay canvas, then hands the button
 * and the panel to the CameraConfigs component that works them. Rows, sliders and ranges share one
 * index, the tuning index.
 */
#include "game/content/camera/CameraConfigsPanel.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/character/camera/CameraConfigs.h"
#include "game/core/ui/UIBuild.h"

#include <string>

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace
{
// Slider ranges by tuning index.
constexpr Vector2 kRanges[CameraConfigs::kValueCount] = {{-1.f, 1.f}, {0.1f, 2.f},  {0.f, 5.f},   {0.f, 60.f}, {0.f, 45.f},
                                                         {0.f, 20.f}, {0.5f, 5.f}, {0.5f, 5.f}, {0.f, 10.f}};
// Both the panel's height and the rows' places come from this: nine rows give 9 * 120 + 40 = 1120,
// which leaves a margin of 20 above the first row and below the last.
constexpr float kRowHeight = 120.f;

engine::Slider* AddSlider(RectTransform* row, Vector2 range)
{
    // The track stretches with its row, so -40 makes it that much narrower than the row rather
    // than giving it a width.
    RectTransform* track = UIBuild::Rect("Slider", row, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 10.f}, {-40.f, 40.f});
    UIBuild::Fill(track, Color(0.25f, 0.25f, 0.28f, 0.9f));
    RectTransform* fill = UIBuild::Stretch("Fill", track, 6.f);
    UIBuild::Fill(fill, Color(0.95f, 0.55f, 0.62f));
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(range.x);
    slider->SetMaxValue(range.y);
    return slider;
}
} // namespace

CameraConfigs* CameraConfigsPanel::Build(engine::Transform* rig)
{
    engine::Canvas* canvas = UIBuild::OverlayCanvas("CameraConfigsCanvas", 50, rig);
    auto* root = static_cast<RectTransform*>(canvas->GetTransform());

    RectTransform* buttonRect = UIBuild::Rect("CameraButton", root, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {30.f, -30.f}, {220.f, 90.f});
    UIBuild::Fill(buttonRect, Color(0.2f, 0.2f, 0.24f, 0.85f));
    auto* button = buttonRect->GetGameObject()->AddComponent<engine::Button>();
    UIBuild::Label(UIBuild::Stretch("Label", buttonRect), "Camera", 40, Color::white);

    // The component sits on this parent and not on the panel, so hiding the panel leaves its own
    // object active.
    RectTransform* configsRect = UIBuild::Stretch("CameraConfigs", root);
    auto* configs = configsRect->GetGameObject()->AddComponent<CameraConfigs>();
    RectTransform* panel = UIBuild::Rect("Panel", configsRect, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -140.f},
                                         {-60.f, kRowHeight * float(CameraConfigs::kValueCount) + 40.f});
    UIBuild::Fill(panel, Color(0.1f, 0.1f, 0.12f, 0.8f));
    for (int i = 0; i < CameraConfigs::kValueCount; ++i)
    {
        // Row 0 starts 20 below the panel's top and row 8 starts 980 below it.
        RectTransform* row = UIBuild::Rect("Row" + std::to_string(i), panel, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f},
                                           {0.f, -20.f - kRowHeight * float(i)}, {-40.f, kRowHeight});
        RectTransform* label = UIBuild::Rect("Info", row, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 60.f});
        UIBuild::Label(label, "", 34, Color::white, engine::TextAnchor::MiddleLeft);
        // The slider is not kept here; it is reachable only through the row, so the order of the
        // rows has to stay that of the tuning indices.
        AddSlider(row, kRanges[i]);
    }
    panel->GetGameObject()->SetActive(false);
    // CameraRig calls this while the rig is still inactive, so these references are set before the
    // rig is switched on.
    configs->m_ActivationButton = button;
    configs->m_Panel = panel->GetGameObject();
    return configs;
}

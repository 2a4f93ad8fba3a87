#include "engine/input/InputInjector.h"
#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace engine;

// A screen of 300 widgets: a panel with a vertical group of 30 rows, each row a horizontal
// group of 9 buttons (image, button, layout element), every third button with a label.
struct Screen300
{
    TestWorld world;
    RectTransform* panel = nullptr;
    std::vector<LayoutElement*> elements;

    static RectTransform* Make(const char* name, RectTransform* parent)
    {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    }

    Screen300()
    {
        Screen::SetResolution(1080, 1920);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = GameObject::Create<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        panel = Make("Panel", static_cast<RectTransform*>(root->GetTransform()));
        panel->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        panel->SetSizeDelta({-40.f, -40.f});
        panel->GetGameObject()->AddComponent<Image>();
        auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(4.f);
        column->SetPadding({10, 10, 10, 10});
        for (int r = 0; r < 30; ++r)
        {
            RectTransform* row = Make("Row", panel);
            auto* line = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
            line->SetSpacing(6.f);
            line->SetChildForceExpandWidth(false);
            for (int b = 0; b < 9; ++b)
            {
                RectTransform* cell = Make("Button", row);
                cell->GetGameObject()->AddComponent<Image>();
                cell->GetGameObject()->AddComponent<Button>();
                auto* element = cell->GetGameObject()->AddComponent<LayoutElement>();
                element->SetPreferredWidth(90.f + float(b));
                element->SetMinHeight(40.f);
                elements.push_back(element);
                if (b % 3 == 0)
                {
                    RectTransform* label = Make("Label", cell);
                    label->SetAnchors({0.f, 0.f}, {1.f, 1.f});
                    label->SetSizeDelta({0.f, 0.f});
                    Text* text = label->GetGameObject()->AddComponent<Text>();
                    text->SetText("Item");
                    text->SetRaycastTarget(false);
                }
            }
        }
        world.Step(2);
    }
};

// Target: layout and ray-cast of the 300-widget screen at most 0.2 ms a frame. One layout
// input changes every frame, so the whole nested layout runs each time.
void BM_Layout300AndRaycast(benchmark::State& state)
{
    Screen300 screen;
    UISystem& system = UISystem::Get();
    PointerEventData pointer;
    pointer.position = {500.f, 990.f};
    std::vector<RaycastResult> hits;
    float width = 90.f;
    for (auto _ : state)
    {
        width = width == 90.f ? 91.f : 90.f;
        screen.elements[0]->SetPreferredWidth(width);
        system.UpdateLayout();
        EventSystem::Current()->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = double(hits.size());
}
BENCHMARK(BM_Layout300AndRaycast)->Unit(benchmark::kMicrosecond);

// The ray-cast alone, on a screen that did not change.
void BM_Raycast300(benchmark::State& state)
{
    Screen300 screen;
    PointerEventData pointer;
    pointer.position = {300.f, 1500.f};
    std::vector<RaycastResult> hits;
    for (auto _ : state)
    {
        EventSystem::Current()->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_Raycast300)->Unit(benchmark::kMicrosecond);

// A whole engine frame with a finger moving over the screen: input, pointer events, layout
// (unchanged) and the draw list of all 300 widgets.
void BM_Frame300WithTouch(benchmark::State& state)
{
    Screen300 screen;
    InputInjector::TouchDown(0, {540.f, 960.f});
    screen.world.Step();
    float x = 540.f;
    for (auto _ : state)
    {
        x = x > 900.f ? 100.f : x + 7.f;
        InputInjector::TouchMove(0, {x, 960.f});
        screen.world.GetEngine().Tick(TestWorld::kFrameTime);
    }
}
BENCHMARK(BM_Frame300WithTouch)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

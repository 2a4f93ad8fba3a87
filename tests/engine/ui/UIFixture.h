#pragma once
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace engine::test
{

// A fresh engine with a 1080 x 1920 screen, an overlay canvas at scale 1 covering it (so canvas
// units are pixels, origin of the canvas at the screen's centre), an event system, and helpers
// to make rects and touch the screen.
class UIFixture : public ::testing::Test
{
protected:
    UIFixture()
    {
        Screen::SetResolution(1080, 1920);
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas::ForceUpdateCanvases();
    }

    RectTransform* Root() const { return static_cast<RectTransform*>(canvas->GetTransform()); }

    static RectTransform* MakeRect(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot, Vector2 position, Vector2 size)
    {
        auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A rect centred on (x, y) of the canvas, which is the screen point (540 + x, 960 + y).
    RectTransform* MakeBox(const char* name, Vector2 center, Vector2 size, RectTransform* parent = nullptr) const
    {
        return MakeRect(name, parent ? parent : Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), center, size);
    }

    template <class T> static T* Add(RectTransform* rect) { return rect->GetGameObject()->AddComponent<T>(); }

    void Tap(Vector2 screen)
    {
        InputInjector::TouchDown(0, screen);
        InputInjector::TouchUp(0, screen);
        world.Step(2);
    }

    TestWorld world;
    Canvas* canvas = nullptr;
};

} // namespace engine::test

#pragma once
#include "GameFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TouchScript.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InputManager.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/DayCompletedViewRefs.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/menus/RateUsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <cmath>
#include <cstdlib>

// A stand-in treatment for the screens' tests: it follows the finger and is done once the finger
// has rubbed `Travel` pixels over the face, reporting its progress as it goes. It completes
// itself: the test only moves the finger.
class FingerTool : public AbstractTool
{
    ENGINE_COMPONENT(FingerTool)
public:
    static constexpr float Travel = 1800.f;

    void Initialize() override {}
    void LoadLevel(const LevelData&) override { m_Travelled = 0.f; }
    void ResetTool() override { m_Travelled = 0.f; }
    void OnToolStatusChanged(bool status) override
    {
        shown = status;
        InputManager::OnDrag.Remove(m_Token);
        m_Token = status ? InputManager::OnDrag.Add([this](engine::Vector2 delta) { Rub(delta); }) : 0;
    }
    void OnDestroy() override { InputManager::OnDrag.Remove(m_Token); }

    bool shown = false;
    float Travelled() const { return m_Travelled; }

private:
    void Rub(engine::Vector2 delta)
    {
        // Only the tool in the player's hand: an earlier one may still hear the finger.
        GameManager* manager = engine::FindObjectOfType<GameManager>();
        GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
        const AbstractProcedure* current = gameplay ? gameplay->m_CurrentProcedure.Get() : nullptr;
        if (!isAllSet || m_Travelled >= Travel || !current || current->CurrentTool() != this)
            return;
        m_Travelled += std::hypot(delta.x, delta.y);
        const float progress = std::min(m_Travelled / Travel, 1.f);
        gameplay->UpdateCurrentToolProgress(progress, progress >= 1.f);
        if (progress >= 1.f)
            m_OnToolCompleted.Invoke();
    }

    float m_Travelled = 0.f;
    int m_Token = 0;
};

class ScreensFixture : public GameFixture
{
protected:
    // Every tool slot gets a finger tool (the scene holds only some of the real treatments).
    void InstallFingerTools()
    {
        GameplayWorldRefs* world = World();
        std::vector<engine::Ref<AbstractProcedure>> procedures;
        for (int i = 0; i < ToolTypeCount; ++i)
        {
            engine::GameObject* object =
                engine::GameObject::Create("FingerProcedure" + std::to_string(i + 1), world->m_ToolsContainer.Get());
            auto* procedure = object->AddComponent<NormalProcedure>();
            procedure->m_ToolType = ToolType(i);
            engine::GameObject* toolObject = engine::GameObject::Create("Tool", object->GetTransform());
            auto* tool = toolObject->AddComponent<FingerTool>();
            tool->m_Tool = engine::GameObject::Create("Part", toolObject->GetTransform())->GetTransform();
            tool->m_StartPoint = engine::GameObject::Create("Rest", toolObject->GetTransform())->GetTransform();
            procedure->m_Tool = tool;
            object->SetActive(false);
            procedures.emplace_back(procedure);
        }
        world->m_Tools = procedures;
    }

    FingerTool* CurrentFingerTool() const
    {
        auto* procedure = dynamic_cast<NormalProcedure*>(Gameplay()->m_CurrentProcedure.Get());
        return procedure ? dynamic_cast<FingerTool*>(procedure->m_Tool.Get()) : nullptr;
    }

    // One frame of a finger rubbing over the customer's cheek while a tool waits for it.
    void Rub()
    {
        FingerTool* tool = CurrentFingerTool();
        if (m_Finger.Done())
        {
            if (tool && tool->shown && tool->isAllSet)
                {
                // On the cheek of a 1080 x 1920 screen, and at the same place on a smaller one.
                const float scale = float(engine::Screen::Width()) / 1080.f;
                m_Finger.Press({430.f * scale, 1000.f * scale}).MoveBy({220.f, 0.f}, 40.f).MoveBy({-220.f, 60.f}, 40.f).Release();
            }
            else
                m_Finger.Hold(1);
        }
        m_Finger.Feed();
    }

    // From the lobby's start (or a served VIP) to the post's done button, rubbing each tool
    // done; the post is left open.
    bool PlayToThePost(double seconds = 60.0)
    {
        if (!StepUntil([&] {
                Rub();
                // An accessory offered after the last tool: she skips it.
                const AccessoriesView* offer = engine::FindObjectOfType<AccessoriesView>();
                if (offer && Shown(offer->skipButton.Get()))
                    Tap(offer->skipButton.Get());
                return Shown(Post()->m_DoneButton.Get()) && !AdvertOnScreen();
            }, seconds))
            return false;
        // The rating prompt opens over the post until the player has answered it once: she
        // declines it.
        RateUsView* rating = Manager()->m_RateUsView.Get();
        if (!rating || !rating->m_UIObject || !rating->m_UIObject->GetGameObject()->ActiveSelf())
            return true;
        const engine::Button* noThanks = rating->m_Refs->m_NoThanksButton.Get();
        if (!StepUntil([&] { return Shown(noThanks); }, 5.0))
            return false;
        Tap(noThanks);
        return StepUntil([&] { return !rating->m_UIObject->GetGameObject()->ActiveSelf(); }, 2.0);
    }

    // Steps until `done`, passing what the game shows between customers as a player would: a
    // tool reveal is skipped with its skip button once that shows.
    bool StepUntilPast(const std::function<bool()>& done, double seconds)
    {
        return StepUntil([&] {
            if (done())
                return true;
            const ToolsUnlockView* reveal = Manager()->m_ToolsUnlock.Get();
            const ToolsUnlockRefs* refs = reveal ? reveal->m_Refs.Get() : nullptr;
            if (refs && Shown(refs->m_SkipButton.Get()))
                Tap(refs->m_SkipButton.Get());
            return false;
        }, seconds);
    }

    // The current frame drawn by OpenGL when it is there (else the null renderer's), written to
    // SALON_CAPTURE_DIR when set.
    std::shared_ptr<engine::Texture2D> Capture(const char* name)
    {
        const bool gl = m_Gl && engine::Platform::Get().StartHeadless(true);
        TestWorld().Step();
        if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
            engine::ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
        auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (gl && !m_KeepGl)
            engine::Platform::Get().StartHeadless(false);
        return frame;
    }

    static engine::Rect ScreenRectOf(const engine::Component* component)
    {
        const auto corners = static_cast<const engine::RectTransform*>(component->GetTransform())->GetWorldCorners();
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    engine::TouchScript m_Finger;
    bool m_Gl = false;
    bool m_KeepGl = false;
};

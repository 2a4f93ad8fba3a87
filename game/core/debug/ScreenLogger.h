#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/core/Singleton.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <functional>
#include <string>
#include <vector>

// Rows of live text over the game (advert states and the like): each row shows what its
// callback returns at every drawing pass. The newest callback takes the last row and pushes the
// oldest out.
class ScreenLogger : public Singleton<ScreenLogger>
{
    ENGINE_COMPONENT(ScreenLogger)
public:
    using LogText = std::function<std::string()>;

    struct kScreenLogger
    {
        static constexpr float topOffset = 150.f;
        static constexpr float rowOffest = 60.f;
    };
    struct Style
    {
        float fontSize = 50.f;
        engine::Color textColor = engine::Color::black;
    };
    static constexpr size_t kMaxShownCharacters = 100;

    static bool EnablGUILogs();
    static void SetEnablGUILogs(bool enabled);
    static void Observe(LogText callback);
    static void Clear();

    void Awake() override;
    void OnSingletonInitialized() override;
    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    void AddObserver(LogText callback);
    // The text of row `index` as drawn: empty for a free row, at most 100 characters.
    std::string RowText(size_t index) const;
    void OnGUI();

    std::vector<LogText> logs;
    int maxLogs = 10;
    bool enablGUILogs = true;
    engine::Rect startRect;
    Style style;

private:
    DeveloperGuiSlot m_Gui;
};

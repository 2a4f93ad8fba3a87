/*
 * Keeps a fixed set of rows of text callbacks and draws each used row in its own bare ImGui
 * window. The rows are sized by Awake or OnSingletonInitialized; after that a new callback shifts
 * the others and Clear empties the rows without removing them. The callbacks run at drawing time,
 * not when registered, so whatever a callback captures must stay valid for as long as its row
 * holds it.
 */
#include "game/core/debug/ScreenLogger.h"

#include "engine/ui/Utf8.h"

#include <imgui.h>

#include <algorithm>

namespace
{
// The static operations reach the one logger; with none (two in the scenes) they do nothing.
ScreenLogger* Logger(const char* operation)
{
    ScreenLogger* logger = ScreenLogger::Instance();
    if (!logger)
        engine::Debug::LogWarning(std::string("ScreenLogger: no single logger; ") + operation + " does nothing");
    return logger;
}
} // namespace

bool ScreenLogger::EnablGUILogs()
{
    const ScreenLogger* logger = Logger("EnablGUILogs");
    return logger && logger->enablGUILogs;
}

void ScreenLogger::SetEnablGUILogs(bool enabled)
{
    if (ScreenLogger* logger = Logger("SetEnablGUILogs"))
        logger->enablGUILogs = enabled;
}

void ScreenLogger::Observe(LogText callback)
{
    if (ScreenLogger* logger = Logger("Observe"))
        logger->AddObserver(std::move(callback));
}

void ScreenLogger::Clear()
{
    if (ScreenLogger* logger = Logger("Clear"))
        for (LogText& log : logger->logs)
            log = nullptr;
}

// A logger placed in a scene is not made by the accessor; it still needs its rows.
void ScreenLogger::Awake()
{
    // Rows that already exist are left alone, so callbacks added before this are not lost. The max
    // turns a negative maxLogs into 0 rows instead of a huge unsigned size.
    if (logs.empty())
        logs.resize(size_t(std::max(maxLogs, 0)));
}

void ScreenLogger::OnSingletonInitialized()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
    logs.assign(size_t(std::max(maxLogs, 0)), nullptr);
    startRect = engine::Rect(10.f, 0.f, 200.f, 60.f);
    style = Style{};
}

void ScreenLogger::OnEnable()
{
    m_Gui.Open([this] { OnGUI(); });
}

void ScreenLogger::AddObserver(LogText callback)
{
    // Without rows there is no last row to write to, so the callback is dropped.
    if (logs.empty())
        return;
    // Rows A, B, C become B, C, C after the shift, and the new callback D then overwrites the last
    // one: B, C, D.
    for (size_t i = 0; i + 1 < logs.size(); ++i)
        logs[i] = std::move(logs[i + 1]);
    logs.back() = std::move(callback);
}

std::string ScreenLogger::RowText(size_t index) const
{
    if (index >= logs.size() || !logs[index])
        return {};
    const std::string text = logs[index]();
    // The limit counts characters while the offset counts bytes, so the cut never falls inside a
    // multi-byte UTF-8 character.
    size_t offset = 0;
    for (size_t shown = 0; shown < kMaxShownCharacters && offset < text.size(); ++shown)
        engine::Utf8::Next(text, offset);
    return text.substr(0, offset);
}

void ScreenLogger::OnGUI()
{
    if (!enablGUILogs)
        return;
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    for (size_t i = 0; i < logs.size(); ++i)
    {
        if (!logs[i])
            continue;
        const std::string text = RowText(i);
        // The row's index sets its height, so free rows leave a gap: row 2 is drawn at 150 + 60 *
        // 2 = 270.
        const float y = kScreenLogger::topOffset + kScreenLogger::rowOffest * float(i);
        ImGui::SetNextWindowPos({startRect.x, y}, ImGuiCond_Always);
        ImGui::SetNextWindowSize({startRect.width, startRect.height}, ImGuiCond_Always);
        // ImGui tells windows apart by name, so each row needs its own.
        const std::string id = "##ScreenLogger" + std::to_string(i);
        if (ImGui::Begin(id.c_str(), nullptr, flags))
        {
            // The scale is relative to the loaded font: a 13 pixel font needs about 3.85 to reach
            // 50.
            ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFont()->FontSize);
            const engine::Color& c = style.textColor;
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.r, c.g, c.b, c.a));
            ImGui::TextUnformatted(text.c_str());
            ImGui::PopStyleColor();
        }
        ImGui::End();
    }
}

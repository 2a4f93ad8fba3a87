/*
 * Keeps the registered options and draws them as a window with a button for each. A click does not
 * act while drawing: it defers Invoke through DeveloperGui, which runs the action or, if the
 * option wants a confirmation, parks its name in m_Pending. While a name is parked the popup is
 * shown; Yes defers Confirm, and No clears the name at once.
 */
#include "game/core/debug/DebugOptions.h"

#include "engine/log/Debug.h"
#include "game/core/debug/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>

namespace
{
// ImGui identifies a popup by this string, so testing, opening and drawing it must use the same
// one.
constexpr const char* kConfirmPopup = "Confirm option";
}

DebugOptions::DebugOptions()
{
    m_Gui.Open([this] { OnGUI(); });
}

void DebugOptions::AddOption(Option option)
{
    auto same = std::find_if(m_Options.begin(), m_Options.end(), [&](const Option& existing) {
        return existing.name == option.name && existing.category == option.category;
    });
    // A replaced option keeps its place in the list, so adding it again does not move it in the
    // panel.
    if (same != m_Options.end())
        *same = std::move(option);
    else
        m_Options.push_back(std::move(option));
}

// The returned pointers lead into m_Options and are good only until the next AddOption, which may
// move the entries.
std::vector<const DebugOptions::Option*> DebugOptions::OptionsInOrder() const
{
    std::vector<std::string_view> categories;
    for (const Option& option : m_Options)
        if (std::find(categories.begin(), categories.end(), option.category) == categories.end())
            categories.push_back(option.category);
    std::vector<const Option*> ordered;
    for (std::string_view category : categories)
    {
        const size_t first = ordered.size();
        for (const Option& option : m_Options)
            if (option.category == category)
                ordered.push_back(&option);
        // Sorts only the stretch this category has just added. Being stable, it turns A, B, C with
        // priorities 2, 0, 2 into B, A, C.
        std::stable_sort(ordered.begin() + long(first), ordered.end(),
                         [](const Option* a, const Option* b) { return a->sortPriority < b->sortPriority; });
    }
    return ordered;
}

const DebugOptions::Option* DebugOptions::Find(std::string_view name) const
{
    for (const Option& option : m_Options)
        if (option.name == name)
            return &option;
    return nullptr;
}

void DebugOptions::Invoke(std::string_view name)
{
    const Option* option = Find(name);
    if (!option)
    {
        engine::Debug::LogWarning("Debug options: no option named " + std::string(name));
        return;
    }
    if (!option->confirmation.empty())
    {
        // The name is stored instead of the pointer, so options added before the answer cannot
        // leave it dangling.
        m_Pending = option->name;
        return;
    }
    if (option->action)
        option->action();
}

const DebugOptions::Option* DebugOptions::PendingConfirmation() const
{
    return m_Pending.empty() ? nullptr : Find(m_Pending);
}

void DebugOptions::Confirm()
{
    const Option* option = PendingConfirmation();
    // Cleared before the action runs, so that a confirmation requested by the action itself is not
    // wiped afterwards.
    m_Pending.clear();
    if (option && option->action)
    {
        engine::Debug::Log("Debug options: " + option->name + " confirmed");
        option->action();
    }
}

void DebugOptions::OnGUI()
{
    if (m_Options.empty())
        return;
    // Stacked down the left edge so the panels open side by side, not on top of each other.
    ImGui::SetNextWindowPos({10.f, 570.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Options"))
    {
        std::string_view category;
        for (const Option* option : OptionsInOrder())
        {
            // Draws a heading where the category changes, which relies on OptionsInOrder returning
            // each category as one unbroken run.
            if (option->category != category)
            {
                category = option->category;
                ImGui::Separator();
                ImGui::TextUnformatted(option->category.c_str());
            }
            // The name is captured by copy because the option pointer may no longer be good when
            // the deferred call runs.
            if (ImGui::Button(option->name.c_str()))
                DeveloperGui::Get().Defer([this, name = option->name] { Invoke(name); });
        }
        // Opens the popup once, not on each draw. The test stands before the buttons because after
        // Yes the name stays pending until the deferred Confirm clears it.
        if (PendingConfirmation() && !ImGui::IsPopupOpen(kConfirmPopup))
            ImGui::OpenPopup(kConfirmPopup);
        if (ImGui::BeginPopupModal(kConfirmPopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        {
            if (const Option* pending = PendingConfirmation())
                ImGui::TextUnformatted(pending->confirmation.c_str());
            if (ImGui::Button("Yes"))
            {
                DeveloperGui::Get().Defer([this] { Confirm(); });
                ImGui::CloseCurrentPopup();
            }
            ImGui::SameLine();
            if (ImGui::Button("No"))
            {
                Cancel();
                ImGui::CloseCurrentPopup();
            }
            ImGui::EndPopup();
        }
    }
    ImGui::End();
}

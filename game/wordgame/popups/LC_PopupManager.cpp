/*
 * Looks popups up by id and keeps the stack of those on display. Show pushes a popup, and the
 * popup takes itself off through OnPopupHiding when it hides.
 */
#include "game/wordgame/popups/LC_PopupManager.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace WrenfieldGames
{

void LC_PopupManager::RemapReferences(const engine::ReferenceRemap& remap)
{
    for (PopupInfo& info : popupInfos)
        remap(info.popup);
}

void LC_PopupManager::Awake()
{
    SingletonComponent::Awake();
    activePopups.clear();
    for (const PopupInfo& info : popupInfos)
        if (info.popup)
            info.popup->Initialize();
}

Popup* LC_PopupManager::GetPopupById(const std::string& id) const
{
    // With duplicate ids the first entry wins.
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id)
            return info.popup.Get();
    return nullptr;
}

void LC_PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed)
{
    Popup* popup = GetPopupById(id);
    if (!popup)
    {
        engine::Debug::LogError("[PopupController] Popup with id " + id + " does not exist");
        return;
    }
    const bool onStack = std::any_of(activePopups.begin(), activePopups.end(),
                                     [popup](const engine::Ref<Popup>& active) { return active.Is(popup); });
    // Pushed before Popup::Show, so a popup that hides itself while showing is already there to be
    // removed.
    if (!onStack)
        activePopups.emplace_back(popup);
    popup->Show(inData, std::move(popupClosed));
}

bool LC_PopupManager::CloseActivePopup()
{
    // Destroyed popups go first, so back() is a live one.
    std::erase_if(activePopups, [](const engine::Ref<Popup>& popup) { return !popup; });
    if (activePopups.empty())
        return false;
    Popup* top = activePopups.back().Get();
    if (top->CanAndroidBackClosePopup())
        top->Hide(true);
    // Also true when the top popup refuses to close.
    return true;
}

void LC_PopupManager::OnPopupHiding(Popup* popup)
{
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it)
        if (it->Is(popup))
        {
            // A reverse iterator's base() is one element further on, hence the next().
            activePopups.erase(std::next(it).base());
            return;
        }
}

} // namespace WrenfieldGames

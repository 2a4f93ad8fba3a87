#pragma once
#include "engine/object/Ref.h"
#include "game/wordgame/framework/SingletonComponent.h"
#include "game/wordgame/popups/Popup.h"

#include <string>
#include <vector>

namespace WrenfieldGames
{

struct PopupInfo
{
    std::string popupId;
    engine::Ref<Popup> popup;
};

// The word game's popups by id and the stack of those on display (the last is the top).
class LC_PopupManager : public SingletonComponent<LC_PopupManager>
{
    ENGINE_COMPONENT(LC_PopupManager)
public:
    LC_PopupManager() = default;
    LC_PopupManager(const LC_PopupManager& other) : SingletonComponent(other), popupInfos(other.popupInfos) {}

    std::vector<PopupInfo> popupInfos;

    void Show(const std::string& id) { Show(id, {}, nullptr); }
    void Show(const std::string& id, const PopupData& inData) { Show(id, inData, nullptr); }
    // A popup already on display keeps its place on the stack; its callback is still replaced.
    void Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed);
    // True when a popup was on display: the top one closes (cancelled) when it allows Escape.
    bool CloseActivePopup();
    void OnPopupHiding(Popup* popup);
    Popup* GetPopupById(const std::string& id) const;
    const std::vector<engine::Ref<Popup>>& ActivePopups() const { return activePopups; }

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    std::vector<engine::Ref<Popup>> activePopups;
};

} // namespace WrenfieldGames

#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace engine
{

class PointerInput;
struct PointerEventData;

// Turns touches and the mouse into pointer events on UI objects, and keeps the selected
// object. One is current at a time: the one enabled last. The UI's input hook has it handle
// the pointers every frame, right after the devices are sampled.
class EventSystem : public UIBehaviour
{
    ENGINE_COMPONENT(EventSystem)
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    static EventSystem* Current();

    // How far, in pixels, a pointer moves before a press becomes a drag.
    int PixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels; }

    GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    // Sends deselect to the old object and select to the new one.
    void SetSelectedGameObject(GameObject* selected);
    bool AlreadySelecting() const { return m_Selecting; }

    // Every UI object under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's state as handlers last saw it; none when it is not down or known.
    const PointerEventData* GetPointerData(int pointerId) const;

    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PointerInput> m_Input; // shared: it outlives an event system destroyed by a handler
    Ref<GameObject> m_Selected;
    int m_DragThreshold = 10;
    bool m_Selecting = false;
};

} // namespace engine

#pragma once
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine
{
class Button;
}
class ShotView;

// The gallery's feed of saved pictures: sixteen slots, made once per run, filled from the slot
// files. It loads on its first opening of a run and again whenever the saver has written since
// the last load; the empty notice shows while no slot file exists.
class GalleryController : public engine::Behaviour
{
    ENGINE_COMPONENT(GalleryController)
public:
    void Awake() override;
    void OnEnable() override;

    // A load is running.
    bool IsLoading() const { return m_IsLoading; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<ShotView> m_ShotTemplate;
    engine::Ref<engine::Transform> m_ContentTransform;
    std::vector<engine::Color> m_BgColors;
    engine::Ref<engine::Button> m_Close;
    engine::Ref<engine::GameObject> m_Loading;
    engine::Ref<engine::GameObject> m_EmptyNotification;
    engine::Ref<engine::GameObject> m_LowMemoryWarning;
    std::vector<engine::Ref<ShotView>> m_ImageList;
    // The ring index when the slots were last loaded.
    int imageCount = 0;

private:
    engine::Routine LoadPictures();
    void OnCloseClicked();

    bool m_IsLoading = false;
    // The saver's write count at the last load; -1 before the first.
    int m_LoadedAtWrites = -1;
};

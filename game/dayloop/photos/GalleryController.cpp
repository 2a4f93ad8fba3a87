/*
 * Shows the saved pictures in a fixed set of shot views that are created once and refilled
 * afterwards. Each time the gallery is enabled it compares the screenshot handler's write count
 * with the one noted at the last load, and starts the loading routine only when they differ. That
 * routine hides the content, creates missing views one per frame, fills them slot by slot and
 * shows the content again.
 */
#include "game/dayloop/photos/GalleryController.h"

#include "engine/object/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/photos/ShotView.h"

void GalleryController::Awake()
{
    if (engine::Button* close = m_Close.Get())
        ExtensionMethods::AddListener(close->onClick, *close, [this] { OnCloseClicked(); });
}

void GalleryController::OnEnable()
{
    ExtensionMethods::SetActive(m_EmptyNotification, false);
    // Decided by what was written, not by the ring index: it reads 0 again after every
    // sixteenth picture.
    if (m_LoadedAtWrites < 0 || m_LoadedAtWrites != ScreenshotHandler::WritesThisRun())
        StartRoutine(LoadPictures());
    ExtensionMethods::SetActive(m_EmptyNotification, ScreenshotHandler::SavedPictureCount() == 0);
}

engine::Routine GalleryController::LoadPictures()
{
    m_IsLoading = true;
    imageCount = engine::PlayerPrefs::GetInt(ScreenshotHandler::IndexKey, 0);
    // Noted before the first wait, so a picture written while this load is running makes the
    // counts differ and the next opening loads again.
    m_LoadedAtWrites = ScreenshotHandler::WritesThisRun();
    ExtensionMethods::SetActive(m_Loading, true);
    engine::Transform* content = m_ContentTransform.Get();
    if (content)
        content->GetGameObject()->SetActive(false);
    const int slots = GameConst::MaxPics;
    if (content && m_ShotTemplate && content->ChildCount() < slots)
        for (int i = int(m_ImageList.size()); i < slots; ++i)
        {
            engine::GameObject* copy = engine::Instantiate(*m_ShotTemplate->GetGameObject(), content);
            copy->SetName("Shot" + std::to_string(i));
            copy->SetActive(true);
            m_ImageList.emplace_back(copy->GetComponent<ShotView>());
            co_await engine::WaitEndOfFrame();
        }
    for (int n = 0; n < int(m_ImageList.size()); ++n)
    {
        std::shared_ptr<engine::Sprite> picture = ScreenshotHandler::LoadSprite(ScreenshotHandler::SlotPath(n));
        ShotView* shot = m_ImageList[size_t(n)].Get();
        // A slot without a picture leaves its view as it was.
        if (!picture || !shot)
            continue;
        // Colours repeat over the slots: with 3 colours, slot 4 takes colour 1.
        const engine::Color background =
            m_BgColors.empty() ? engine::Color::white : m_BgColors[size_t(n) % m_BgColors.size()];
        shot->ShowPicture(std::move(picture), background);
    }
    ExtensionMethods::SetActive(m_Loading, false);
    if (content)
        content->GetGameObject()->SetActive(true);
    m_IsLoading = false;
}

void GalleryController::OnCloseClicked()
{
    // Deactivating the object lets the next opening run OnEnable again, and with it the check for
    // new pictures.
    if (engine::GameObject* shown = GetGameObject())
        shown->SetActive(false);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->ShowCrossPromo("GalleryView Close Button Clicked");
}

void GalleryController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_ShotTemplate);
    remap(m_ContentTransform);
    remap(m_Close);
    remap(m_Loading);
    remap(m_EmptyNotification);
    remap(m_LowMemoryWarning);
    for (engine::Ref<ShotView>& shot : m_ImageList)
        remap(shot);
}

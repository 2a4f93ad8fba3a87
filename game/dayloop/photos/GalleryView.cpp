/*
 * Shows the gallery by switching on its UI object; with none assigned the call does nothing.
 */
#include "game/dayloop/photos/GalleryView.h"

#include "engine/object/GameObject.h"
#include "game/dayloop/photos/GalleryController.h"

void GalleryView::ShowGallery()
{
    if (m_UIObject)
        m_UIObject->GetGameObject()->SetActive(true);
}

void GalleryView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
}

#include "game/dayloop/photos/RenderCharacterImage.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture2D.h"

void RenderCharacterImage::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(pictureCam);
    remap(galleryCam);
    remap(m_Background);
    remap(characterContainer);
}

#include "game/wordgame/host/WordGameTutorialView.h"

#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"

void WordGameTutorialView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
    remap(m_GameManager);
    remap(m_GameData);
    remap(m_CharacterImageRenderer);
}

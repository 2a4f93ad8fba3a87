#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class GameDataController;
class GameManager;
class RenderCharacterImage;
class WordGameTutorialViewRefs;

// The customer's request for help with the word game, created by the scene start-up. The
// request itself comes with the word game's host bridge; the word game stays off meanwhile.
class WordGameTutorialView : public BaseUIScreen
{
    ENGINE_COMPONENT(WordGameTutorialView)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<WordGameTutorialViewRefs> Refs;
    engine::Ref<GameManager> m_GameManager;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<RenderCharacterImage> m_CharacterImageRenderer;
};

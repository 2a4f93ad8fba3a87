#include "game/wordgame/host/WordGameWrapper.h"

#include "engine/log/Debug.h"

void WordGameWrapper::Show(engine::Behaviour* /*mono*/, std::function<void()> onHide)
{
    engine::Debug::LogWarning("WordGameWrapper: the word game cannot open yet");
    if (onHide)
        onHide();
}

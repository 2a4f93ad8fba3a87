#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Lexicrest
{

struct PackTheme;

// The box above the wheel that shows the chain being spelled and plays the feedback the
// controller picks for a released word.
class SelectedLetters : public engine::Behaviour
{
    ENGINE_COMPONENT(SelectedLetters)
public:
    static constexpr float ShakeAmount = 10.f;
    static constexpr float ShakeAnimDuration = 0.05f;
    static constexpr float FadeAnimDuration = 0.25f;

    SelectedLetters() = default;
    SelectedLetters(const SelectedLetters& other)
        : Behaviour(other), container(other.container), backgroundImage(other.backgroundImage),
          selectedLettersText(other.selectedLettersText)
    {
    }

    engine::Ref<engine::GameObject> container; // carries the box's canvas group
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> selectedLettersText;

    // Cancels whatever feedback still runs and shows the chain, fully opaque.
    void SetSelectedLetters(const std::string& selectedLetters, const PackTheme* packColor);
    void FadeOutBackground();
    // A correct word: a copy of the text floats up and fades.
    void FadeUpText();
    // An extra word: a copy of the text flies to `animateTo`, shrinking and fading.
    void FadeTextTo(engine::RectTransform* animateTo);
    void Shake();
    void FadeOutContainer();

    void SetCorrect()
    {
        FadeOutBackground();
        FadeUpText();
    }
    void SetWrong() { Shake(); }
    void SetAlreadyFound() { FadeOutContainer(); }
    void SetExtraWord(engine::RectTransform* animateTo)
    {
        FadeOutBackground();
        FadeTextTo(animateTo);
    }

    // Copies of the text still animating (each is destroyed when its 0.25 s ends).
    int TextCopies() const { return textCopies; }

    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(container);
        remap(backgroundImage);
        remap(selectedLettersText);
    }

private:
    engine::RectTransform* MakeTextCopy();
    engine::Routine ShakeSequence();
    void DestroyAfterFade(engine::RectTransform* copy);

    int textCopies = 0;
};

} // namespace Lexicrest

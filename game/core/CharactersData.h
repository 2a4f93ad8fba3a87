#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
}

enum class CharacterGender : int
{
    Female = 0,
    Male = 1,
};

// One customer look. Its customer template is built the first time it is asked for: a look no
// one picks costs nothing but its tone.
struct CharacterTone
{
    engine::Color skinColor = engine::Color::white;
    std::shared_ptr<engine::Texture2D> skinTexture;
    CharacterGender gender = CharacterGender::Female;

    // The hair set-up the template is built with: the style it wears (indexes into its hair
    // styles) and the styles that cover the ears. The level generator reads them before a
    // template exists, so the template must be built from these.
    int hairIndex = 0;
    std::vector<int> hairsOverEarsIndexes;

    bool IsMale() const { return gender == CharacterGender::Male; }
    bool HairCoversEars() const;

    // The template `build` makes (under a holder that outlives the tone), made by the first
    // Template() of this tone or of any copy of it, which all share it then.
    void SetTemplateBuilder(std::function<engine::GameObject*()> build);
    // Builds the template on the first call; none without a builder or once it is destroyed
    // (it is never built twice).
    engine::GameObject* Template() const;
    bool IsTemplateBuilt() const { return m_Template && !m_Template->build; }

private:
    struct TemplateSlot
    {
        std::function<engine::GameObject*()> build; // emptied once it has run
        engine::Ref<engine::GameObject> object;
    };
    std::shared_ptr<TemplateSlot> m_Template;
};

// A set of customer looks: the normal customers or the VIP customers.
class CharactersData
{
public:
    std::vector<CharacterTone> characterTones;

    // Look (number - 1) modulo the count, the way VIP numbers cycle through the VIP looks;
    // none when the set is empty.
    const CharacterTone* ToneForNumber(int number) const;
};

#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/CharacterBodyPart.h"
#include "game/core/DictionaryCharacterBodyPartIntFloat.h"

#include <string>
#include <vector>

// The face regions one face-shape-fix entry distorts.
struct CharacterBody
{
    std::vector<CharacterBodyPart> bodyPartsToFix;
};

// The face-shape-fix customer asset of one customer model: parallel entries of a name, a
// template, whether the distortion is drawn at random and whether it uses the saved weights.
class FaceFixLevelData
{
public:
    std::vector<std::string> characterName;
    std::vector<engine::Ref<engine::GameObject>> characterTemplate;
    std::vector<bool> isRandomCustomization{true};
    std::vector<CharacterBody> bodyPartsToFix;
    std::vector<bool> isUserDefinedLevel;
    DictionaryCharacterBodyPartIntFloat userDefinedBlendshapeValues;

    // Keeps a copy of `values`: later changes to them do not reach the asset.
    void UpdateUserDefinedBlendshapeValues(const DictionaryCharacterBodyPartIntFloat& values);
    const DictionaryCharacterBodyPartIntFloat& GetUserDefinedBlendShapeValues() const
    {
        return userDefinedBlendshapeValues;
    }
    // Kept for the authoring panel, which calls it; it changes nothing.
    void UpdateBlendShapeValue(CharacterBodyPart /*part*/) {}
};

#pragma once
#include "game/core/CharacterBodyPart.h"
#include "game/core/DictionaryIntFloat.h"

// The blend-shape weights of each face region.
using DictionaryCharacterBodyPartIntFloat = SerializableDictionary<CharacterBodyPart, DictionaryIntFloat>;

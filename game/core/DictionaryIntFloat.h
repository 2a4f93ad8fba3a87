#pragma once
#include "game/core/SerializableDictionary.h"

// Blend-shape index to weight.
using DictionaryIntFloat = SerializableDictionary<int, float>;

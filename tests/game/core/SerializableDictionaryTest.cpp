/*
 * Checks dictionaries that are stored as two parallel lists, one of keys and one of values.
 * OnBeforeSerialize fills the lists from the entries, OnAfterDeserialize rebuilds the entries from
 * the lists, and the JSON form nests the same way.
 */
#include "game/core/DictionaryCharacterBodyPartIntFloat.h"

#include <gtest/gtest.h>

TEST(SerializableDictionary, ListsMirrorTheEntriesAndReadBackToThem)
{
    DictionaryIntFloat weights{{4, 25.f}, {1, 100.f}, {9, 0.5f}};
    weights.OnBeforeSerialize();
    ASSERT_EQ(weights.SerializedKeys().size(), 3u);
    ASSERT_EQ(weights.SerializedValues().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(*weights.Find(weights.SerializedKeys()[i]), weights.SerializedValues()[i]);

    // Through the asset's JSON, nested as the face-fix levels store it.
    DictionaryCharacterBodyPartIntFloat parts;
    parts.Add(CharacterBodyPart::Nose, weights);
    parts.Add(CharacterBodyPart::Jaw, DictionaryIntFloat{{2, 60.f}});
    const engine::Json json = parts;
    // Keys are written in ascending order, not in the order they were added: Nose went in first
    // but has the higher number, so its weights are found at values[1].
    EXPECT_EQ(json["keys"], engine::Json::parse("[9, 10]"));
    EXPECT_EQ(json["values"][1]["keys"], engine::Json::parse("[1, 4, 9]"));
    EXPECT_EQ(json.get<DictionaryCharacterBodyPartIntFloat>(), parts);
}

TEST(SerializableDictionary, MismatchedOrRepeatedKeysRaise)
{
    DictionaryIntFloat weights;
    weights.SetSerializedLists({1, 2, 3}, {10.f, 20.f});
    try
    {
        weights.OnAfterDeserialize();
        FAIL() << "a length mismatch must raise";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(),
                     "there are 3 keys and 2 values after deserialization. Make sure that both key "
                     "and value types are serializable.");
    }
    // The lengths are compared before any pair is added, so nothing is left behind.
    EXPECT_EQ(weights.Count(), 0);

    // Key 1 repeats at the third place: 1 and 2 are already in, the value 30 does not replace 10,
    // and key 5 is never reached.
    weights.SetSerializedLists({1, 2, 1, 5}, {10.f, 20.f, 30.f, 40.f});
    EXPECT_THROW(weights.OnAfterDeserialize(), std::invalid_argument);
    EXPECT_EQ(weights.Count(), 2); // the pairs before the repeat stay
    EXPECT_EQ(*weights.Find(1), 10.f);
}

/*
 * Checks the sealing of text by CryptoString and where its default key comes from. Encrypt and
 * Decrypt take a key directly or fall back to ConfiguredKey, which asks the environment first and
 * then a key file in the data folder. Failed decryption is reported by throwing
 * CryptoString::Error, whereas a missing or malformed key setting gives an empty optional or the
 * next source.
 */
#include "MetaKey.h"

#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "game/core/CryptoString.h"

#include <gtest/gtest.h>

namespace
{
TEST(CryptoStringTest, RoundTripWithARandomNonce)
{
    const CryptoString::Key key = CryptoString::GenerateKey();
    const std::string plain = "[LEVELS]\nTitle\n1,2,3\n[END]\n";
    const std::string first = CryptoString::Encrypt(plain, key);
    EXPECT_NE(first, CryptoString::Encrypt(plain, key)) << "each copy has its own nonce";
    EXPECT_EQ(first.find(plain), std::string::npos);
    EXPECT_EQ(CryptoString::Decrypt(first, key), plain);
    EXPECT_EQ(CryptoString::Decrypt(first.substr(0, 20) + "\n" + first.substr(20) + "\n", key), plain)
        << "line breaks in the file are allowed";
    EXPECT_EQ(CryptoString::Decrypt(CryptoString::Encrypt("", key), key), "");
}

TEST(CryptoStringTest, RefusesWhatItDidNotSeal)
{
    const CryptoString::Key key = CryptoString::GenerateKey();
    const std::string sealed = CryptoString::Encrypt("1,2,3", key);
    std::string tampered = sealed;
    // The swap always changes the character, and both letters are valid base64, so the text still
    // decodes and the refusal has to come from the box itself.
    tampered[30] = tampered[30] == 'A' ? 'B' : 'A';
    const std::string cases[] = {
        tampered,
        sealed.substr(0, sealed.size() - 8),
        "[LEVELS]\nplain text table\n",
        "",
        "QUJD", // base64, but too short to hold a box
    };
    for (const std::string& text : cases)
        EXPECT_THROW(CryptoString::Decrypt(text, key), CryptoString::Error) << text;
    // A wrong key gives the same error type as damaged text.
    EXPECT_THROW(CryptoString::Decrypt(sealed, CryptoString::GenerateKey()), CryptoString::Error);
}

TEST(CryptoStringTest, KeyFromTheEnvironmentOrTheDataFolder)
{
    engine::TestWorld world;
    const CryptoString::Key fileKey = CryptoString::GenerateKey();
    const CryptoString::Key envKey = CryptoString::GenerateKey();

    EXPECT_FALSE(CryptoString::ConfiguredKey().has_value());
    EXPECT_THROW(CryptoString::Decrypt("anything"), CryptoString::Error);

    // The key is written with a line end, as an editor would leave it, and must still parse.
    engine::FileUtil::WriteTextAtomic(world.DataFolder() / CryptoString::KeyFileName,
                                      CryptoString::KeyToHex(fileKey) + "\n");
    EXPECT_EQ(CryptoString::ConfiguredKey(), fileKey);
    {
        // The braces limit the environment setting to this block, so the next one starts without
        // envKey.
        ScopedMetaKey env(envKey);
        EXPECT_EQ(CryptoString::ConfiguredKey(), envKey) << "the environment comes first";
        EXPECT_EQ(CryptoString::Decrypt(CryptoString::Encrypt("x")), "x");
    }
    {
        ScopedMetaKey env("not-a-key");
        EXPECT_EQ(CryptoString::ConfiguredKey(), fileKey) << "a malformed setting is ignored";
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, CryptoString::KeyVariable));
    }
    // The first text is too short; the second fails because z is no hexadecimal digit.
    for (const char* bad : {"abc", "zz00000000000000000000000000000000000000000000000000000000000000"})
        EXPECT_FALSE(CryptoString::ParseKey(bad).has_value()) << bad;
}

TEST(CryptoStringTest, AKeyFileThatIsNoFileSaysSo)
{
    engine::TestWorld world;
    // A folder under the key file's name exists but cannot be read as text. The log has to say
    // that, and not complain about the key's digits.
    ASSERT_TRUE(engine::FileUtil::CreateDirectories(world.DataFolder() / CryptoString::KeyFileName));
    EXPECT_FALSE(CryptoString::ConfiguredKey().has_value());
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "meta.key is not a file"));
    EXPECT_FALSE(world.Log().Contains("hexadecimal"));
}
} // namespace

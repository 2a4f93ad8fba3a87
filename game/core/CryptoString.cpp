/*
 * Seals text with libsodium's secret-key box, opens it again and finds the key for both. The
 * overloads without a key go through RequireKey, which turns the empty optional of ConfiguredKey
 * into an Error. Both directions share one layout: nonce, then the box with its authentication
 * tag, all wrapped in a single base64 text. The environment variable is tried before the key file,
 * and both texts pass through ParseKey.
 */
#include "game/core/CryptoString.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/StoragePaths.h"

#include <sodium.h>

#include <cstdlib>
#include <vector>

namespace
{
void EnsureSodium()
{
    // The static runs sodium_init on the first call and keeps the result. A repeated
    // initialisation returns 1, so only a negative value means failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw CryptoString::Error("libsodium could not be initialised");
}

std::string_view TrimSpace(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    // Blank text stops here; substr would throw on a start of npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

CryptoString::Key RequireKey()
{
    std::optional<CryptoString::Key> key = CryptoString::ConfiguredKey();
    if (!key)
        throw CryptoString::Error(std::string("no meta-data key: set ") + CryptoString::KeyVariable + " or " +
                                  CryptoString::KeyFileName + " in the data folder");
    return *key;
}
} // namespace

std::string CryptoString::Encrypt(std::string_view plainText, const Key& key)
{
    EnsureSodium();
    // Room for a 24-byte nonce, a 16-byte tag and the text itself: 5 characters make 45 bytes.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plainText.size());
    unsigned char* nonce = box.data();
    // Each message needs a fresh nonce, because reusing one under the same key breaks the cipher's
    // secrecy. It need not be secret, so it travels in front of the box.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plainText.data()),
                          plainText.size(), nonce, key.data());

    // The length macro counts the terminating zero: 45 bytes need 60 characters plus 1.
    std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back(); // the terminating zero
    return text;
}

std::string CryptoString::Decrypt(std::string_view cipherText, const Key& key)
{
    EnsureSodium();
    // An upper bound, as four characters carry three bytes: 60 characters reserve 46 bytes for 45.
    // Skipped white space only lowers the need.
    std::vector<unsigned char> box(cipherText.size() * 3 / 4 + 1);
    size_t boxSize = 0;
    // With no end pointer passed, leftover characters after the base64 text count as a failure
    // too.
    if (sodium_base642bin(box.data(), box.size(), cipherText.data(), cipherText.size(), " \t\r\n", &boxSize, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        throw Error("the meta-data file is not base64 text");
    // Guards the unsigned subtractions below, which would wrap around. Exactly 40 bytes pass and
    // stand for an empty text.
    if (boxSize < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        throw Error("the meta-data file is too short to be enciphered");

    const unsigned char* nonce = box.data();
    const unsigned char* sealed = nonce + crypto_secretbox_NONCEBYTES;
    const size_t sealedSize = boxSize - crypto_secretbox_NONCEBYTES;
    std::string plain(sealedSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), sealed, sealedSize, nonce,
                                   key.data()) != 0)
        throw Error("the meta-data file does not open with this key (wrong key or altered file)");
    return plain;
}

std::string CryptoString::Encrypt(std::string_view plainText)
{
    return Encrypt(plainText, RequireKey());
}

std::string CryptoString::Decrypt(std::string_view cipherText)
{
    return Decrypt(cipherText, RequireKey());
}

std::optional<CryptoString::Key> CryptoString::ConfiguredKey()
{
    if (const char* variable = std::getenv(KeyVariable); variable != nullptr && *variable != '\0')
    {
        // A malformed variable is logged and the search goes on to the key file.
        if (auto key = ParseKey(variable))
            return key;
        engine::Debug::LogError(std::string(KeyVariable) + " is not 64 hexadecimal digits; it is ignored");
    }
    const std::filesystem::path file = engine::StoragePaths::DataFolder() / KeyFileName;
    if (!engine::FileUtil::Exists(file))
        return std::nullopt;
    std::error_code error;
    // A folder of that name ends here, while a failed query leaves the error set and is reported
    // as unreadable below.
    if (!std::filesystem::is_regular_file(file, error) && !error)
    {
        engine::Debug::LogError(file.string() + " is not a file; it is ignored");
        return std::nullopt;
    }
    const std::optional<std::string> text = error ? std::nullopt : engine::FileUtil::ReadText(file);
    if (!text)
    {
        engine::Debug::LogError("cannot read " + file.string() + "; the key file is ignored");
        return std::nullopt;
    }
    if (auto key = ParseKey(*text))
        return key;
    engine::Debug::LogError(file.string() + " does not hold 64 hexadecimal digits; it is ignored");
    return std::nullopt;
}

std::optional<CryptoString::Key> CryptoString::ParseKey(std::string_view hex)
{
    hex = TrimSpace(hex);
    if (hex.size() != KeySize * 2)
        return std::nullopt;
    Key key{};
    size_t written = 0;
    // The length test alone would let 64 characters of other text through; this call rejects
    // anything that is not hexadecimal.
    if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &written, nullptr) != 0 ||
        written != KeySize)
        return std::nullopt;
    return key;
}

CryptoString::Key CryptoString::GenerateKey()
{
    EnsureSodium();
    Key key{};
    crypto_secretbox_keygen(key.data());
    return key;
}

std::string CryptoString::KeyToHex(const Key& key)
{
    // One character more than the digits, for the zero that sodium_bin2hex writes and pop_back
    // removes.
    std::string hex(KeySize * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

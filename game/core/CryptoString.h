#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The cipher of the downloaded meta-data table: libsodium's authenticated secret-key box. The
// enciphered form is base64 text of the random nonce followed by the box. The key is a setting:
// SALON_META_KEY, else the file "meta.key" in the data folder, each 64 hexadecimal digits.
class CryptoString
{
public:
    static constexpr size_t KeySize = 32;
    using Key = std::array<unsigned char, KeySize>;

    // Wrong key, tampered or foreign text, no key configured.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string Encrypt(std::string_view plainText, const Key& key);
    static std::string Decrypt(std::string_view cipherText, const Key& key);
    // With the configured key; throw Error when none is configured.
    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view cipherText);

    // The configured key, or nothing (with a log line saying why when a setting is malformed).
    static std::optional<Key> ConfiguredKey();
    static std::optional<Key> ParseKey(std::string_view hex);
    static Key GenerateKey();
    static std::string KeyToHex(const Key& key);

    static constexpr const char* KeyVariable = "SALON_META_KEY";
    static constexpr const char* KeyFileName = "meta.key";
};

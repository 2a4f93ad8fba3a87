/*
 * Puts a CryptoString key into the process environment for as long as an object lives; the
 * destructor unsets the variable and does not bring back an earlier value.
 */
#pragma once
#include "game/core/CryptoString.h"

#include <cstdlib>

// Sets SALON_META_KEY for one test and removes it afterwards.
class ScopedMetaKey
{
public:
    explicit ScopedMetaKey(const CryptoString::Key& key)
    {
        ::setenv(CryptoString::KeyVariable, CryptoString::KeyToHex(key).c_str(), 1);
    }
    explicit ScopedMetaKey(const char* value) { ::setenv(CryptoString::KeyVariable, value, 1); }
    ~ScopedMetaKey() { ::unsetenv(CryptoString::KeyVariable); }
    // A copy's destructor would unset the variable while the other object still needs it.
    ScopedMetaKey(const ScopedMetaKey&) = delete;
    ScopedMetaKey& operator=(const ScopedMetaKey&) = delete;
};

#pragma once

// The game's placeholder sounds, made by code: each clip is registered as an
// AssetRegistry<AudioClip> asset "Sounds/<name>" whose samples are synthesised when it is first
// played or read, then the sound tables file "Data/Sounds" is read
// into the SoundsData asset of the same path. Safe to call again: it does nothing while the asset
// is registered, and registers it again after the resources were cleared.
class SoundAssets
{
public:
    static void Register();
};

#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// The word game's template object, the packed resource "Lexicrest": a camera canvas over the
// salon with its own camera, the managers (screens, popups, save, sound), the game, coin and
// screens controllers, the screens "main", "pack", "level", "game" and "phone" (only "game" is
// filled; the others are the shell's), the found-word flight, and the popups "level_complete"
// and "not_enough_coins". The template is inactive; Instantiate makes a live word game of it.
struct LexicrestPrefab
{
    engine::Ref<engine::GameObject> root;

    // The template of the current engine, built and registered on first use.
    static engine::GameObject* Template();
    // A live word game at the scene's root, as the host makes it.
    static engine::GameObject* Instantiate();
    // Builds a template under `parent` (inactive when `parent` is).
    static engine::GameObject* Build(engine::Transform* parent);
};

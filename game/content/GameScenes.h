#pragma once

// Registers the game's two scenes: the loading scene (build index 0) and the game scene (1).
void RegisterGameScenes();

#pragma once

// Registers the configuration assets the configuration loader reads ("Assets/GameConfigs"...).
void RegisterConfigAssets();

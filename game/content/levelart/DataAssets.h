#pragma once
#include "engine/object/GameObject.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/core/assets/BlackheadsData.h"
#include "game/core/assets/FaceFixLevelData.h"
#include "game/core/assets/NailLevelsRefs.h"
#include "game/core/assets/SpeechBubbleText.h"

#include <memory>
#include <string>

// The small authored data assets, made by code.
namespace DataAssets
{
// Three nails: an almond, a square and a round one, each a base and the tip the cutter takes.
std::shared_ptr<NailLevelsRefs> NailLevels();
// The start-up's backdrop cycle, and the salon's background, floor and roof.
std::shared_ptr<BackgroundColors> StartUpBackgrounds();
std::shared_ptr<BackgroundColors> SalonBackground();
std::shared_ptr<BackgroundColors> SalonFloor();
std::shared_ptr<BackgroundColors> SalonRoof();
// The photographs' backdrops; entry 2 is the normal customers', a VIP customer's is drawn.
std::shared_ptr<BackgroundColors> PhotoBackgrounds();
// What the waiting customer may say: eight lines.
std::shared_ptr<SpeechBubbleText> SpeechBubbles();
// Empty until the blackheads come.
std::shared_ptr<BlackheadsData> Blackheads();
// A customer model's face-shape-fix asset: one entry, distorted at random.
std::shared_ptr<FaceFixLevelData> FaceFixLevel(const std::string& name,
                                               engine::GameObject* characterTemplate);
} // namespace DataAssets

/*
 * Sets the scale from the width ratio each frame; the power undoes the logarithm, so a screen 1440
 * wide against 1080 gives about 1.33.
 */
#include "game/dayloop/startup/BackroundScaler.h"

#include "engine/core/Screen.h"
#include "engine/object/Transform.h"

#include <cmath>

void BackroundScaler::Update()
{
    if (m_ReferenceResolution.x <= 0.f)
        return;
    const float widthRatio = float(engine::Screen::Width()) / m_ReferenceResolution.x;
    scaleFactor = std::pow(kLogBase, std::log(widthRatio) / std::log(kLogBase));
    GetTransform()->SetLocalScale(engine::Vector3(scaleFactor));
}

#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <string>

// A small draggable window with the frame rate averaged over `frequency` seconds, tinted green,
// red or yellow by how smooth the game runs.
class HUDFPS : public engine::Behaviour
{
    ENGINE_COMPONENT(HUDFPS)
public:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    // The colour a frame rate is shown in.
    static engine::Color ColorFor(float fps);
    // Takes the average of the frames counted since the last sample and starts counting afresh.
    void Sample();
    void OnGUI();

    engine::Rect startRect{10.f, 10.f, 100.f, 75.f};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 1;

    float accum = 0.f;
    int frames = 0;
    engine::Color color = engine::Color::white;
    std::string sFPS;

private:
    engine::Routine FPS();

    DeveloperGuiSlot m_Gui;
};

#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

// Lets a horizontal row of buttons settle, once the drag ends, with the button nearest the
// centre mark in the middle. The container's first child is not a button.
class ScrollRectSnap : public engine::Behaviour
{
    ENGINE_COMPONENT(ScrollRectSnap)
public:
    void Start() override;
    void Update() override;

    // Bound to the scroll view's drag begin and end.
    void StartDrag();
    void EndDrag() { dragging = false; }

    int NearestButton() const { return minButtonNum; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<engine::GameObject>> bttn;
    engine::Ref<engine::RectTransform> center;
    int startButton = 3;
    float lerpSpeed = 5.f;
    bool dragging = false;

private:
    void LerpToButton(float position);

    std::vector<float> distance;
    int minButtonNum = 0;
};

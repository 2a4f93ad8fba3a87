#pragma once
#include "engine/object/GameObject.h"

// The salon chair the customer sits in, in game units. Like the chair decorations it is modelled
// z-up and stands under its parent at local rotation (-90, 0, 0), so resetting it after the
// hair spray leaves it upright. The characters container sits on its seat, turned so she faces
// the play camera.
class CustomerChair
{
public:
    struct Parts
    {
        engine::GameObject* chair = nullptr;
        engine::Transform* charactersContainer = nullptr;
    };
    static Parts Build(engine::Transform* chairParent);
};

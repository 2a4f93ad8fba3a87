/*
 * Changes one coordinate of a transform's position or Euler angles by reading the whole vector,
 * editing one component and writing it all back. The public methods only pick an axis (0, 1 or 2
 * for x, y or z) and whether to set or add. They pass these to a helper for the world or local
 * quantity, and each helper supplies Change with the matching getter and setter.
 */
#include "game/core/TransformExtensions.h"

#include "engine/object/Transform.h"

using engine::Transform;
using engine::Vector3;

namespace
{
// Reads the whole value, changes one component and writes the whole value back.
template <class Get, class Set> void Change(Get get, Set set, int axis, float value, bool add)
{
    Vector3 current = get();
    // With (1, 2, 3), axis 1 and value 5, adding gives (1, 7, 3) and setting gives (1, 5, 3).
    current[axis] = add ? current[axis] + value : value;
    set(current);
}

void World(Transform& t, int axis, float value, bool add)
{
    // The lambdas may hold the transform by reference because Change calls both before it returns
    // and keeps neither. Getter and setter must name the same space, or the two untouched
    // coordinates would be overwritten with values from the other one.
    Change([&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, axis, value, add);
}
void Local(Transform& t, int axis, float value, bool add)
{
    Change([&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }, axis, value,
           add);
}
// Takes no add flag, since angles are only ever replaced here.
void WorldEuler(Transform& t, int axis, float value)
{
    Change([&t] { return t.EulerAngles(); }, [&t](const Vector3& v) { t.SetEulerAngles(v); }, axis, value,
           false);
}
void LocalEuler(Transform& t, int axis, float value)
{
    Change([&t] { return t.LocalEulerAngles(); }, [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, axis,
           value, false);
}
} // namespace

void TransformExtensions::SetPositionX(Transform& t, float x)
{
    World(t, 0, x, false);
}
void TransformExtensions::SetPositionY(Transform& t, float y)
{
    World(t, 1, y, false);
}
void TransformExtensions::SetPositionZ(Transform& t, float z)
{
    World(t, 2, z, false);
}
void TransformExtensions::AddPositionX(Transform& t, float x)
{
    World(t, 0, x, true);
}
void TransformExtensions::AddPositionY(Transform& t, float y)
{
    World(t, 1, y, true);
}
void TransformExtensions::AddPositionZ(Transform& t, float z)
{
    World(t, 2, z, true);
}

void TransformExtensions::SetLocalPositionX(Transform& t, float x)
{
    Local(t, 0, x, false);
}
void TransformExtensions::SetLocalPositionY(Transform& t, float y)
{
    Local(t, 1, y, false);
}
void TransformExtensions::SetLocalPositionZ(Transform& t, float z)
{
    Local(t, 2, z, false);
}
void TransformExtensions::AddLocalPositionX(Transform& t, float x)
{
    Local(t, 0, x, true);
}
void TransformExtensions::AddLocalPositionY(Transform& t, float y)
{
    Local(t, 1, y, true);
}
void TransformExtensions::AddLocalPositionZ(Transform& t, float z)
{
    Local(t, 2, z, true);
}

void TransformExtensions::SetEularAngleX(Transform& t, float x)
{
    WorldEuler(t, 0, x);
}
void TransformExtensions::SetEularAngleY(Transform& t, float y)
{
    WorldEuler(t, 1, y);
}
void TransformExtensions::SetEularAngleZ(Transform& t, float z)
{
    WorldEuler(t, 2, z);
}
void TransformExtensions::SetLocalEularAngleX(Transform& t, float x)
{
    LocalEuler(t, 0, x);
}
void TransformExtensions::SetLocalEularAngleY(Transform& t, float y)
{
    LocalEuler(t, 1, y);
}
void TransformExtensions::SetLocalEularAngleZ(Transform& t, float z)
{
    LocalEuler(t, 2, z);
}

/*
 * Declares stateless static helpers that edit a single axis of a transform passed by reference, in
 * world or local space. Positions can be set or shifted, while Euler angles can only be set.
 */
#pragma once

namespace engine
{
// A forward declaration is enough because the methods take only references, which spares includers
// the full transform header.
class Transform;
}

// Setters of one coordinate of a position or rotation that leave the other two as they were.
class TransformExtensions
{
public:
    static void SetPositionX(engine::Transform& transform, float x);
    static void SetPositionY(engine::Transform& transform, float y);
    static void SetPositionZ(engine::Transform& transform, float z);
    // The Add forms shift the current coordinate by the argument, so a negative one moves it back.
    static void AddPositionX(engine::Transform& transform, float x);
    static void AddPositionY(engine::Transform& transform, float y);
    static void AddPositionZ(engine::Transform& transform, float z);

    static void SetLocalPositionX(engine::Transform& transform, float x);
    static void SetLocalPositionY(engine::Transform& transform, float y);
    static void SetLocalPositionZ(engine::Transform& transform, float z);
    static void AddLocalPositionX(engine::Transform& transform, float x);
    static void AddLocalPositionY(engine::Transform& transform, float y);
    static void AddLocalPositionZ(engine::Transform& transform, float z);

    // World Euler angles in degrees.
    static void SetEularAngleX(engine::Transform& transform, float x);
    static void SetEularAngleY(engine::Transform& transform, float y);
    static void SetEularAngleZ(engine::Transform& transform, float z);
    // These replace one component of the local Euler angles instead of the world ones.
    static void SetLocalEularAngleX(engine::Transform& transform, float x);
    static void SetLocalEularAngleY(engine::Transform& transform, float y);
    static void SetLocalEularAngleZ(engine::Transform& transform, float z);
};

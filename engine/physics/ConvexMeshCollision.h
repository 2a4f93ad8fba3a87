#pragma once

class btCollisionDispatcher;

namespace engine
{

// Capsules and spheres against triangle meshes. Bullet walks every triangle in the box around
// the convex shape and runs a closest-point search on each: a capsule lying across a face's
// mesh has a thousand triangles in its box and comes near a few dozen. This walks the same
// triangles in the same order and skips the search for those too far from the shape to give a
// contact, so the contacts are Bullet's, point for point.
void UseConvexMeshCollision(btCollisionDispatcher& dispatcher);

} // namespace engine

#pragma once
#include "engine/math/MathTypes.h"

// How a customer is built and where she sits. The model is life-size in metres, facing +z in its
// own frame, under a "Model" transform scaled by ModelScale, so her head is about 1.7 game units
// tall: the unit of the camera sizes, tool boxes and turn shifts. The characters container on
// the chair is turned 180 degrees about y, so she faces the play camera, which looks along +z.
namespace CustomerLayout
{
inline constexpr float ModelScale = 7.5f;

// The customer's root sits on the seat: model-space heights above it (metres).
inline constexpr float SeatHeight = 0.45f;                         // seat above the floor
inline constexpr engine::Vector3 HeadBone{0.f, 0.575f, 0.01f};      // the neck's top, where the head turns
inline constexpr engine::Vector3 HeadCentreInBone{0.f, 0.115f, 0.f}; // the head ellipsoid's centre

// World placement: the centre of the face (UV 0.5, 0.5) sits at FaceCentre, so the play
// camera's face framing (orthographic size 2.2) looks at it along +z.
inline constexpr engine::Vector3 FaceCentre{0.f, -1.7f, 6.f};
// The chair stands on the floor under her; the characters container is on its seat.
inline constexpr float FloorY = FaceCentre.y - (HeadBone.y + HeadCentreInBone.y + SeatHeight) * ModelScale;
// Turned to face -z, the head bone's forward offset moves the seat back from the face.
inline constexpr engine::Vector3 ChairPosition{0.f, FloorY, FaceCentre.z + HeadBone.z * ModelScale};
inline constexpr engine::Vector3 SeatInWorld{0.f, FloorY + SeatHeight * ModelScale, ChairPosition.z};

// The three head shapes, the digit the template names end in.
enum class HeadShape : int
{
    Oval = 1,
    Round = 2,
    Long = 3,
};

// Layers and tags the customer's colliders carry.
inline constexpr int LipsLayer = 9;
inline constexpr const char* LipsTag = "Lips";
inline constexpr const char* HeadTag = "Head";
inline constexpr const char* FaceMaskTag = "FaceMask";
inline constexpr const char* BodyPartTag = "BodyPart";
inline constexpr const char* FaceTag = "Face";
inline constexpr const char* HairTag = "Hair";
} // namespace CustomerLayout

#pragma once
// Rotations. Euler angles are in degrees and apply about Z, then X, then Y, so a rotation about
// Y turns a view edge-on (drawn as a horizontal squash) and a rotation about Z turns it on screen.

#include "engine/math/Vector.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion FromEuler(Vec3 degrees);
    // Euler angles of this rotation, each in [0, 360).
    Vec3 ToEuler() const;

    Quaternion operator*(const Quaternion& o) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;
};

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

} // namespace Engine

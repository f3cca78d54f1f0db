#pragma once
// An affine transform of 3D space (3x3 linear part and a translation): the local-to-world
// transforms of views. Drawing projects the result onto the canvas plane, which is what turns a
// rotation about Y into a horizontal squash.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

struct Affine {
    // Row-major linear part; m[r][c].
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    static Affine TRS(Vec3 translation, const Quaternion& rotation, Vec3 scale);

    Affine operator*(const Affine& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    // The inverse; a transform that flattens space (zero scale) inverts to the identity.
    Affine Inverse() const;
};

} // namespace Engine

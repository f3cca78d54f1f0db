#include "engine/math/Affine.h"

#include <cmath>

namespace Engine {

Affine Affine::TRS(Vec3 translation, const Quaternion& q, Vec3 scale) {
    Affine a;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) a.m[row][col] = r[row][col] * s[col];
    }
    a.t = translation;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine a;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            a.m[row][col] = m[row][0] * o.m[0][col] + m[row][1] * o.m[1][col] + m[row][2] * o.m[2][col];
        }
    }
    a.t = TransformPoint(o.t);
    return a;
}

Vec3 Affine::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::TransformPoint(Vec3 p) const { return TransformVector(p) + t; }

Affine Affine::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-12f) return Affine{};
    const float inv = 1.0f / det;
    Affine a;
    a.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    a.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    a.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    a.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    a.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    a.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    a.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    a.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    a.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    a.t = a.TransformVector(t) * -1.0f;
    return a;
}

} // namespace Engine

#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

} // namespace

float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0) result += 360.0f;
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

Quaternion Quaternion::FromEuler(Vec3 degrees) {
    return AxisAngle(0, 1, 0, degrees.y) * AxisAngle(1, 0, 0, degrees.x) *
           AxisAngle(0, 0, 1, degrees.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
    const Quaternion p{v.x, v.y, v.z, 0};
    const Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

Vec3 Quaternion::ToEuler() const {
    // Matrix entries of R = Ry * Rx * Rz that determine the three angles.
    const float m12 = 2 * (y * z - w * x);
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    const float m20 = 2 * (x * z - w * y);
    const float m00 = 1 - 2 * (y * y + z * z);

    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sinX);
    float ay = 0;
    float az = 0;
    if (std::abs(sinX) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        ay = std::atan2(-m20, m00);
    }
    return {NormalizeDegrees(ax * kRadToDeg), NormalizeDegrees(ay * kRadToDeg),
            NormalizeDegrees(az * kRadToDeg)};
}

} // namespace Engine

/*
 * Points the object's +z axis at the main camera. Update takes the direction from the object to
 * the camera, and LookRotation builds three perpendicular axes from it and converts them to a
 * quaternion.
 */
#include "tools/effects/billboard_sprite.h"

#include <cmath>

#include "engine/render/camera.h"

using engine::Quaternion;
using engine::Vector3;

void BillboardSprite::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 forward = cam->transform().position() - transform().position();
    // An object exactly at the camera has no direction to face, so it keeps its rotation.
    if (forward.sqrMagnitude() == 0) return;
    transform().SetRotation(LookRotation(forward));
}

Quaternion BillboardSprite::LookRotation(Vector3 forward) {
    const Vector3 f = forward.normalized();
    Vector3 r = Vector3::Cross({0, 1, 0}, f);
    // Looking straight up or down: any right axis will do.
    if (r.sqrMagnitude() < 1e-12f) r = {1, 0, 0};
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix has the columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by a root taken from the largest term, which keeps `s` well away from
    // zero. For forward (0, 0, -1) the diagonal is -1, 1, -1 and the trace -1, so the m11 branch
    // gives s = 4 and q = (0, 1, 0, 0), a half turn about y.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

/*
 * Builds, combines and applies 2D transforms that map x to a * x + c * y + tx and y to b * x + d *
 * y + ty. Translate and rotate put the new step before the given transform, so it acts in that
 * transform's own coordinates, while concat applies t1 first and then t2.
 */
#include "engine/CCAffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return CCAffineTransform{a, b, c, d, tx, ty};
}

CCAffineTransform CCAffineTransformMakeIdentity() {
    return CCAffineTransformIdentity;
}

CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t) {
    // Double precision here keeps node positions stable far from the origin.
    double x = static_cast<double>(t.a) * point.x + static_cast<double>(t.c) * point.y + t.tx;
    double y = static_cast<double>(t.b) * point.x + static_cast<double>(t.d) * point.y + t.ty;
    return CCPoint(static_cast<float>(x), static_cast<float>(y));
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t) {
    float left = rect.getMinX(), right = rect.getMaxX();
    float bottom = rect.getMinY(), top = rect.getMaxY();
    CCPoint corners[4] = {
        CCPointApplyAffineTransform(CCPoint(left, bottom), t),
        CCPointApplyAffineTransform(CCPoint(right, bottom), t),
        CCPointApplyAffineTransform(CCPoint(left, top), t),
        CCPointApplyAffineTransform(CCPoint(right, top), t),
    };
    // Seeded from a corner, not from 0, so the box need not include the origin. All four corners
    // count: a unit square turned by 45 degrees gets a box about 1.414 wide.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const CCPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty) {
    return CCAffineTransform{t.a, t.b, t.c, t.d, t.a * tx + t.c * ty + t.tx, t.b * tx + t.d * ty + t.ty};
}

// The angle is in radians; a quarter turn of the identity takes (1, 0) to (0, 1).
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle) {
    float s = std::sin(angle);
    float k = std::cos(angle);
    return CCAffineTransform{t.a * k + t.c * s, t.b * k + t.d * s, t.c * k - t.a * s, t.d * k - t.b * s, t.tx, t.ty};
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2) {
    // Moving by 5 in x and then scaling by 2 gives a = 2 and tx = 10, so x = 1 maps to 12.
    return CCAffineTransform{t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
                             t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
                             t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t) {
    // The determinant must not be 0, as it is when an axis is scaled to 0. For a scale of 2 on
    // both axes with tx = 10, q is 0.25, a becomes 0.5 and tx becomes -5.
    float q = 1.0f / (t.a * t.d - t.b * t.c);
    return CCAffineTransform{
        q * t.d, -q * t.b, -q * t.c, q * t.a, q * (t.c * t.ty - t.d * t.tx), q * (t.b * t.tx - t.a * t.ty)};
}

void affineTransformToGL(const CCAffineTransform& t, float* m) {
    // m must have room for 16 floats. OpenGL takes them column by column, so the translation sits
    // at 12 and 13; z passes through unchanged.
    std::fill(m, m + 16, 0.0f);
    m[0] = t.a;
    m[1] = t.b;
    m[4] = t.c;
    m[5] = t.d;
    m[10] = 1.0f;
    m[12] = t.tx;
    m[13] = t.ty;
    m[15] = 1.0f;
}

}  // namespace engine

// The 2-D affine transform that maps a node's space into its parent's (and,
// concatenated, into the world's). Nodes, touches and the matrix stack use it.
// A point (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty).
#pragma once

#include "engine/CCGeometry.h"

namespace engine {

struct CCAffineTransform {
    float a, b, c, d;
    float tx, ty;
};

inline constexpr CCAffineTransform CCAffineTransformIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// Creation
CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCAffineTransform CCAffineTransformMakeIdentity();

// Applying a transform
CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
// The axis-aligned bounds of the transformed corners.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t);

// Combining transforms
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle);  // radians
// t1 applied first, then t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
// A singular transform is not detected: its inverse is not finite.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

// Column-major 4x4 matrix for GL.
void affineTransformToGL(const CCAffineTransform& t, float* m);

}  // namespace engine

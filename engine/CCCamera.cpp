/*
 * Keeps the view vectors and derives the look-at matrix from them lazily. The setters only store
 * values and mark the matrix dirty; locate rebuilds it once, however many setters ran, and then
 * multiplies it onto the current matrix.
 */
#include "engine/CCCamera.h"

#include <cfloat>

namespace engine {

CCCamera::CCCamera() {
    restore();
}

void CCCamera::restore() {
    m_fEyeX = m_fEyeY = 0.0f;
    // The eye must differ from the centre, since a look-at needs a direction of non-zero length.
    m_fEyeZ = FLT_EPSILON;
    m_fCenterX = m_fCenterY = m_fCenterZ = 0.0f;
    m_fUpX = 0.0f;
    m_fUpY = 1.0f;
    m_fUpZ = 0.0f;
    kmMat4Identity(&m_lookupMatrix);
    // The identity was written directly, so locate uses it without a rebuild until a setter runs.
    m_bDirty = false;
}

void CCCamera::locate() {
    if (m_bDirty) {
        kmVec3 eye;
        kmVec3 center;
        kmVec3 up;
        kmVec3Fill(&eye, m_fEyeX, m_fEyeY, m_fEyeZ);
        kmVec3Fill(&center, m_fCenterX, m_fCenterY, m_fCenterZ);
        kmVec3Fill(&up, m_fUpX, m_fUpY, m_fUpZ);
        kmMat4LookAt(&m_lookupMatrix, &eye, &center, &up);
        m_bDirty = false;
    }
    kmGLMultMatrix(&m_lookupMatrix);
}

void CCCamera::setEyeXYZ(float x, float y, float z) {
    m_fEyeX = x;
    m_fEyeY = y;
    m_fEyeZ = z;
    m_bDirty = true;
}

void CCCamera::setCenterXYZ(float x, float y, float z) {
    m_fCenterX = x;
    m_fCenterY = y;
    m_fCenterZ = z;
    m_bDirty = true;
}

void CCCamera::setUpXYZ(float x, float y, float z) {
    m_fUpX = x;
    m_fUpY = y;
    m_fUpZ = z;
    m_bDirty = true;
}

void CCCamera::getEyeXYZ(float* x, float* y, float* z) const {
    *x = m_fEyeX;
    *y = m_fEyeY;
    *z = m_fEyeZ;
}

void CCCamera::getCenterXYZ(float* x, float* y, float* z) const {
    *x = m_fCenterX;
    *y = m_fCenterY;
    *z = m_fCenterZ;
}

void CCCamera::getUpXYZ(float* x, float* y, float* z) const {
    *x = m_fUpX;
    *y = m_fUpY;
    *z = m_fUpZ;
}

}  // namespace engine

// A node's camera: eye, centre and up vectors and the look-at matrix made
// from them. Nodes create theirs on first request; scene transitions restore
// the cameras of the scenes they swap. Nothing moves a camera in this game,
// so its matrix stays the identity.
#pragma once

#include "engine/CCMatrixStack.h"
#include "engine/CCObject.h"

namespace engine {

class CCCamera : public CCObject {
public:
    CCCamera();

    // Back to the default eye (0, 0, epsilon), centre (0, 0, 0) and up (0, 1, 0).
    void restore();
    // Multiplies the look-at matrix onto the current matrix.
    void locate();

    // Queries and changes.
    bool isDirty() const { return m_bDirty; }
    void setDirty(bool dirty) { m_bDirty = dirty; }
    void setEyeXYZ(float x, float y, float z);
    void setCenterXYZ(float x, float y, float z);
    void setUpXYZ(float x, float y, float z);
    void getEyeXYZ(float* x, float* y, float* z) const;
    void getCenterXYZ(float* x, float* y, float* z) const;
    void getUpXYZ(float* x, float* y, float* z) const;
    const kmMat4& getLookupMatrix() const { return m_lookupMatrix; }

private:
    float m_fEyeX, m_fEyeY, m_fEyeZ;
    float m_fCenterX, m_fCenterY, m_fCenterZ;
    float m_fUpX, m_fUpY, m_fUpZ;
    bool m_bDirty;          // the matrix must be rebuilt before use
    kmMat4 m_lookupMatrix;  // look-at of eye, centre and up
};

}  // namespace engine

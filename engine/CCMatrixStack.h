// The engine's own matrix stacks for OpenGL ES 2.0, which has no fixed
// function matrices: model-view, projection and texture stacks with push, pop,
// load-identity and multiply, plus the 4x4 matrix and 3-vector helpers they
// need. The director sets the projection, every node's visit pushes and pops
// the model-view matrix, and shader programs read the two top matrices.
// Matrices are 16 floats in column-major order (translation in 12, 13, 14).
#pragma once

namespace engine {

struct kmMat4 {
    float mat[16];
};

struct kmVec3 {
    float x;
    float y;
    float z;
};

struct kmVec4 {
    float x;
    float y;
    float z;
    float w;
};

// A growable stack of matrices.
struct km_mat4_stack {
    int capacity;    // slots allocated in items
    int item_count;  // matrices pushed
    kmMat4* top;     // last pushed matrix; null when empty
    kmMat4* items;   // owned storage; null when released
};

// Matrix modes: the GL enumeration values.
constexpr unsigned int KM_GL_MODELVIEW = 0x1700;
constexpr unsigned int KM_GL_PROJECTION = 0x1701;
constexpr unsigned int KM_GL_TEXTURE = 0x1702;

// Stack type.
void km_mat4_stack_initialize(km_mat4_stack* stack);
void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item);
void km_mat4_stack_pop(km_mat4_stack* stack);  // fatal on an empty stack
void km_mat4_stack_release(km_mat4_stack* stack);

// The three process-wide stacks; each call initialises them on first use.
void kmGLMatrixMode(unsigned int mode);  // fatal on an unknown mode
void kmGLPushMatrix();
void kmGLPopMatrix();  // fatal before any initialisation
void kmGLLoadIdentity();
void kmGLMultMatrix(const kmMat4* matrix);
void kmGLTranslatef(float x, float y, float z);
void kmGLGetMatrix(unsigned int mode, kmMat4* out);  // unknown mode: out untouched
// Frees the stacks; the next call of any function above starts them afresh.
void kmGLFreeAll();

// Matrix helpers; each returns out (null where noted).
kmMat4* kmMat4Identity(kmMat4* out);
kmMat4* kmMat4Assign(kmMat4* out, const kmMat4* in);                    // fatal when out == in
kmMat4* kmMat4Multiply(kmMat4* out, const kmMat4* a, const kmMat4* b);  // out may alias a or b
kmMat4* kmMat4Inverse(kmMat4* out, const kmMat4* m);                    // null for a singular matrix
kmMat4* kmMat4Translation(kmMat4* out, float x, float y, float z);
kmMat4* kmMat4OrthographicProjection(kmMat4* out, float left, float right, float bottom, float top, float nearVal,
                                     float farVal);
// Null (out untouched) for a zero aspect, an empty depth range or a zero angle.
kmMat4* kmMat4PerspectiveProjection(kmMat4* out, float fovY, float aspect, float zNear, float zFar);
kmMat4* kmMat4LookAt(kmMat4* out, const kmVec3* eye, const kmVec3* center, const kmVec3* up);

// Vector helpers.
kmVec3* kmVec3Fill(kmVec3* out, float x, float y, float z);
kmVec3* kmVec3Assign(kmVec3* out, const kmVec3* in);
kmVec3* kmVec3Subtract(kmVec3* out, const kmVec3* a, const kmVec3* b);
kmVec3* kmVec3Cross(kmVec3* out, const kmVec3* a, const kmVec3* b);
float kmVec3Length(const kmVec3* v);
kmVec3* kmVec3Normalize(kmVec3* out, const kmVec3* in);  // no test for a zero length
kmVec4* kmVec4Fill(kmVec4* out, float x, float y, float z, float w);
kmVec4* kmVec4Transform(kmVec4* out, const kmVec4* v, const kmMat4* m);
kmVec3* kmVec3TransformCoord(kmVec3* out, const kmVec3* v, const kmMat4* m);

}  // namespace engine

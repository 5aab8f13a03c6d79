/*
 * Keeps three matrix stacks, for model-view, projection and texture, and the 4x4 and vector
 * arithmetic that fills them. kmGLMatrixMode() picks the current stack, and the push, pop, load
 * and multiply calls then work on its top matrix; kmGLGetMatrix() copies a top out by mode and
 * leaves that choice alone. The stacks are shared state without a lock, so callers have to stay on
 * one thread. Pushes and pops must balance, because the other calls expect a top matrix to exist.
 */
#include "engine/CCMatrixStack.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

constexpr int kInitialStackCapacity = 30;
constexpr int kStackIncrement = 50;

// Programming errors (unbalanced pops, bad modes) stop the program at once.
[[noreturn]] void matrixFatal(const char* message) {
    std::fprintf(stderr, "Engine: %s\n", message);
    std::fflush(stderr);
    std::abort();
}

km_mat4_stack modelviewStack;
km_mat4_stack projectionStack;
km_mat4_stack textureStack;
km_mat4_stack* currentStack = nullptr;  // null until initialised
bool initialized = false;

// Builds the stacks on first use and puts one identity on each, so the first caller finds a top
// matrix to work on. The model-view stack starts as the current one.
void lazyInitialize() {
    if (initialized) {
        return;
    }
    km_mat4_stack_initialize(&modelviewStack);
    km_mat4_stack_initialize(&projectionStack);
    km_mat4_stack_initialize(&textureStack);
    currentStack = &modelviewStack;
    initialized = true;
    kmMat4 identity;
    kmMat4Identity(&identity);
    km_mat4_stack_push(&modelviewStack, &identity);
    km_mat4_stack_push(&projectionStack, &identity);
    km_mat4_stack_push(&textureStack, &identity);
}

km_mat4_stack* stackForMode(unsigned int mode) {
    switch (mode) {
    case KM_GL_MODELVIEW:
        return &modelviewStack;
    case KM_GL_PROJECTION:
        return &projectionStack;
    case KM_GL_TEXTURE:
        return &textureStack;
    default:
        return nullptr;
    }
}

// Element access in (row, column) terms over column-major storage.
float& at(kmMat4* m, int row, int col) {
    return m->mat[row + 4 * col];
}

// Gauss-Jordan elimination with full pivoting: a is replaced by its inverse.
bool gaussJordanInvert(kmMat4* a) {
    int indxc[4] = {};
    int indxr[4] = {};
    int ipiv[4] = {};
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        float big = 0.0f;
        int irow = 0;
        int icol = 0;
        for (int j = 0; j < n; ++j) {
            // Each pivot is moved to the diagonal, so ipiv marks its row and its column alike as
            // done.
            if (ipiv[j] == 1) {
                continue;
            }
            for (int k = 0; k < n; ++k) {
                // With >= instead of >, a remainder of zeros still yields a free place; the zero
                // test on the pivot below then reports the matrix as singular.
                if (ipiv[k] == 0 && std::fabs(at(a, j, k)) >= big) {
                    big = std::fabs(at(a, j, k));
                    irow = j;
                    icol = k;
                }
            }
        }
        ++ipiv[icol];
        // Swapping rows brings the pivot onto the diagonal. The pair is recorded because the
        // columns of the inverse have to be swapped back for it.
        if (irow != icol) {
            for (int l = 0; l < n; ++l) {
                float t = at(a, irow, l);
                at(a, irow, l) = at(a, icol, l);
                at(a, icol, l) = t;
            }
        }
        indxr[i] = irow;
        indxc[i] = icol;
        // The matrix is already partly overwritten when this fails, which is why kmMat4Inverse()
        // works on a copy.
        if (at(a, icol, icol) == 0.0f) {
            return false;
        }
        const float pivinv = 1.0f / at(a, icol, icol);
        // The inverse grows in the same storage: the pivot's place takes the identity's 1 before
        // the row is scaled, so a pivot of 4 ends as 1 * 0.25 = 0.25.
        at(a, icol, icol) = 1.0f;
        for (int l = 0; l < n; ++l) {
            at(a, icol, l) *= pivinv;
        }
        for (int ll = 0; ll < n; ++ll) {
            if (ll == icol) {
                continue;
            }
            const float dum = at(a, ll, icol);
            // The same in the other rows, with dum keeping the old value: for dum 2 and 0.25 in
            // the pivot row, this place ends as 0 - 0.25 * 2 = -0.5.
            at(a, ll, icol) = 0.0f;
            for (int l = 0; l < n; ++l) {
                at(a, ll, l) -= at(a, icol, l) * dum;
            }
        }
    }
    // Undo the column interchanges in reverse order.
    for (int l = n - 1; l >= 0; --l) {
        if (indxr[l] == indxc[l]) {
            continue;
        }
        for (int k = 0; k < n; ++k) {
            float t = at(a, k, indxr[l]);
            at(a, k, indxr[l]) = at(a, k, indxc[l]);
            at(a, k, indxc[l]) = t;
        }
    }
    return true;
}

}  // namespace

// Stack type ------------------------------------------------------------

void km_mat4_stack_initialize(km_mat4_stack* stack) {
    stack->capacity = kInitialStackCapacity;
    stack->item_count = 0;
    stack->top = nullptr;
    stack->items = static_cast<kmMat4*>(std::malloc(sizeof(kmMat4) * kInitialStackCapacity));
}

void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item) {
    stack->top = &stack->items[stack->item_count];
    std::memcpy(stack->top, item, sizeof(kmMat4));
    stack->item_count++;
    // Growing right after the write keeps a free slot ready for the next push. The 30th push fills
    // a capacity of 30, so the storage grows to 80, and top has to be pointed into the new block.
    if (stack->item_count >= stack->capacity) {
        const int newCapacity = stack->capacity + kStackIncrement;
        kmMat4* grown = static_cast<kmMat4*>(std::malloc(sizeof(kmMat4) * newCapacity));
        std::memcpy(grown, stack->items, sizeof(kmMat4) * stack->capacity);
        std::free(stack->items);
        stack->items = grown;
        stack->capacity = newCapacity;
        stack->top = &stack->items[stack->item_count - 1];
    }
}

void km_mat4_stack_pop(km_mat4_stack* stack) {
    if (stack->item_count <= 0) {
        matrixFatal("Cannot pop an empty stack");
    }
    stack->item_count--;
    stack->top = stack->item_count > 0 ? &stack->items[stack->item_count - 1] : nullptr;
}

void km_mat4_stack_release(km_mat4_stack* stack) {
    std::free(stack->items);
    stack->items = nullptr;
    stack->top = nullptr;
    stack->capacity = 0;
    stack->item_count = 0;
}

// Process-wide stacks ---------------------------------------------------

void kmGLMatrixMode(unsigned int mode) {
    lazyInitialize();
    km_mat4_stack* stack = stackForMode(mode);
    if (stack == nullptr) {
        matrixFatal("Invalid matrix mode specified");
    }
    currentStack = stack;
}

// The pushed matrix repeats the old top, so whatever is multiplied on afterwards ends with the
// matching kmGLPopMatrix().
void kmGLPushMatrix() {
    lazyInitialize();
    kmMat4 copy;
    std::memcpy(&copy, currentStack->top, sizeof(kmMat4));
    km_mat4_stack_push(currentStack, &copy);
}

void kmGLPopMatrix() {
    if (!initialized) {
        matrixFatal("Cannot Pop empty matrix stack");
    }
    km_mat4_stack_pop(currentStack);
}

void kmGLLoadIdentity() {
    lazyInitialize();
    kmMat4Identity(currentStack->top);
}

// The new matrix goes on the right, so it acts on a point before those already there. With a scale
// of 2 on top, kmGLTranslatef(5, 0, 0) puts 10 in mat[12].
void kmGLMultMatrix(const kmMat4* matrix) {
    lazyInitialize();
    kmMat4Multiply(currentStack->top, currentStack->top, matrix);
}

void kmGLTranslatef(float x, float y, float z) {
    lazyInitialize();
    kmMat4 translation;
    kmMat4Translation(&translation, x, y, z);
    kmMat4Multiply(currentStack->top, currentStack->top, &translation);
}

void kmGLGetMatrix(unsigned int mode, kmMat4* out) {
    lazyInitialize();
    km_mat4_stack* stack = stackForMode(mode);
    if (stack != nullptr) {
        std::memcpy(out, stack->top, sizeof(kmMat4));
    }
}

// Works before any initialisation too, since the zeroed globals make each free() a call on null.
// The chosen mode is lost: the next use starts on the model-view stack.
void kmGLFreeAll() {
    km_mat4_stack_release(&modelviewStack);
    km_mat4_stack_release(&projectionStack);
    km_mat4_stack_release(&textureStack);
    initialized = false;
    currentStack = nullptr;
}

// Matrices --------------------------------------------------------------

kmMat4* kmMat4Identity(kmMat4* out) {
    std::memset(out->mat, 0, sizeof(out->mat));
    out->mat[0] = out->mat[5] = out->mat[10] = out->mat[15] = 1.0f;
    return out;
}

kmMat4* kmMat4Assign(kmMat4* out, const kmMat4* in) {
    if (out == in) {
        matrixFatal("You have tried to self-assign!!");
    }
    std::memcpy(out->mat, in->mat, sizeof(out->mat));
    return out;
}

// Each element is a row of a times a column of b. The sums go into a local array first, because
// the stack calls pass the same matrix as out and a.
kmMat4* kmMat4Multiply(kmMat4* out, const kmMat4* a, const kmMat4* b) {
    float result[16];
    const float* m1 = a->mat;
    const float* m2 = b->mat;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            result[row + 4 * col] = m1[row] * m2[4 * col] + m1[row + 4] * m2[4 * col + 1] +
                                    m1[row + 8] * m2[4 * col + 2] + m1[row + 12] * m2[4 * col + 3];
        }
    }
    std::memcpy(out->mat, result, sizeof(result));
    return out;
}

kmMat4* kmMat4Inverse(kmMat4* out, const kmMat4* m) {
    kmMat4 work;
    std::memcpy(&work, m, sizeof(kmMat4));
    if (!gaussJordanInvert(&work)) {
        return nullptr;
    }
    std::memcpy(out, &work, sizeof(kmMat4));
    return out;
}

kmMat4* kmMat4Translation(kmMat4* out, float x, float y, float z) {
    kmMat4Identity(out);
    out->mat[12] = x;
    out->mat[13] = y;
    out->mat[14] = z;
    return out;
}

// Maps the box to -1..1 on each axis. For left 0 and right 480, mat[0] is 2 / 480 and mat[12] is
// -1, so x = 0 gives -1 and x = 480 gives 1. Opposite sides must differ, or the divisions are by
// zero.
kmMat4* kmMat4OrthographicProjection(kmMat4* out, float left, float right, float bottom, float top, float nearVal,
                                     float farVal) {
    std::memset(out->mat, 0, sizeof(out->mat));
    out->mat[0] = 2 / (right - left);
    out->mat[5] = 2 / (top - bottom);
    out->mat[10] = -2 / (farVal - nearVal);
    out->mat[12] = -((right + left) / (right - left));
    out->mat[13] = -((top + bottom) / (top - bottom));
    out->mat[14] = -((farVal + nearVal) / (farVal - nearVal));
    out->mat[15] = 1;
    return out;
}

kmMat4* kmMat4PerspectiveProjection(kmMat4* out, float fovY, float aspect, float zNear, float zFar) {
    // fovY is in degrees; the factor turns half of it into radians. An angle of 60 gives a
    // cotangent of about 1.732 for mat[5].
    const float r = (fovY / 2) * 0.017453f;
    const float deltaZ = zFar - zNear;
    const double sinR = std::sin(static_cast<double>(r));
    if (deltaZ == 0 || sinR == 0 || aspect == 0) {
        return nullptr;
    }
    const float cotangent = static_cast<float>(std::cos(static_cast<double>(r)) / sinR);
    std::memset(out->mat, 0, sizeof(out->mat));
    out->mat[0] = cotangent / aspect;
    out->mat[5] = cotangent;
    out->mat[10] = -(zFar + zNear) / deltaZ;
    // Puts -z into w, so the later division by w makes far things smaller. With zNear 1 and zFar
    // 3, mat[10] is -2 and mat[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    out->mat[11] = -1;
    out->mat[14] = -2 * zNear * zFar / deltaZ;
    out->mat[15] = 0;
    return out;
}

// Builds the view from three perpendicular unit vectors: f towards center, s to the side and u
// upwards. They fill the rows, with f negated because the view looks along negative z. eye and
// center must differ and up must not run along f, or a normalize divides by zero.
kmMat4* kmMat4LookAt(kmMat4* out, const kmVec3* eye, const kmVec3* center, const kmVec3* up) {
    kmVec3 f;
    kmVec3Subtract(&f, center, eye);
    kmVec3Normalize(&f, &f);
    kmVec3 u0;
    kmVec3Normalize(&u0, up);
    kmVec3 s;
    kmVec3Cross(&s, &f, &u0);
    kmVec3Normalize(&s, &s);
    kmVec3 u;
    kmVec3Cross(&u, &s, &f);

    std::memset(out->mat, 0, sizeof(out->mat));
    out->mat[0] = s.x;
    out->mat[4] = s.y;
    out->mat[8] = s.z;
    out->mat[1] = u.x;
    out->mat[5] = u.y;
    out->mat[9] = u.z;
    out->mat[2] = -f.x;
    out->mat[6] = -f.y;
    out->mat[10] = -f.z;
    out->mat[15] = 1;

    kmMat4 translate;
    kmMat4Translation(&translate, -eye->x, -eye->y, -eye->z);
    return kmMat4Multiply(out, out, &translate);
}

// Vectors ---------------------------------------------------------------

kmVec3* kmVec3Fill(kmVec3* out, float x, float y, float z) {
    out->x = x;
    out->y = y;
    out->z = z;
    return out;
}

kmVec3* kmVec3Assign(kmVec3* out, const kmVec3* in) {
    if (out != in) {
        *out = *in;
    }
    return out;
}

kmVec3* kmVec3Subtract(kmVec3* out, const kmVec3* a, const kmVec3* b) {
    return kmVec3Fill(out, a->x - b->x, a->y - b->y, a->z - b->z);
}

kmVec3* kmVec3Cross(kmVec3* out, const kmVec3* a, const kmVec3* b) {
    return kmVec3Fill(out, a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x);
}

float kmVec3Length(const kmVec3* v) {
    return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

// out may be the same vector as in: the quotients are computed before kmVec3Fill() writes.
kmVec3* kmVec3Normalize(kmVec3* out, const kmVec3* in) {
    const float length = kmVec3Length(in);
    return kmVec3Fill(out, in->x / length, in->y / length, in->z / length);
}

kmVec4* kmVec4Fill(kmVec4* out, float x, float y, float z, float w) {
    out->x = x;
    out->y = y;
    out->z = z;
    out->w = w;
    return out;
}

kmVec4* kmVec4Transform(kmVec4* out, const kmVec4* v, const kmMat4* m) {
    const float* e = m->mat;
    return kmVec4Fill(out, v->x * e[0] + v->y * e[4] + v->z * e[8] + v->w * e[12],
                      v->x * e[1] + v->y * e[5] + v->z * e[9] + v->w * e[13],
                      v->x * e[2] + v->y * e[6] + v->z * e[10] + v->w * e[14],
                      v->x * e[3] + v->y * e[7] + v->z * e[11] + v->w * e[15]);
}

// Treats v as a point, with w = 1 so that the translation counts, and divides by the resulting w.
// An affine matrix leaves w at 1; a perspective projection needs the division.
kmVec3* kmVec3TransformCoord(kmVec3* out, const kmVec3* v, const kmMat4* m) {
    kmVec4 in;
    kmVec4Fill(&in, v->x, v->y, v->z, 1.0f);
    kmVec4 transformed;
    kmVec4Transform(&transformed, &in, m);
    return kmVec3Fill(out, transformed.x / transformed.w, transformed.y / transformed.w, transformed.z / transformed.w);
}

}  // namespace engine

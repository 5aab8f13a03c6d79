/*
 * Checks the matrix stacks, one per mode, and the matrix functions that feed them. The stacks and
 * the current mode are global state, so the fixture frees them around each test. Matrices are
 * stored column by column, which puts a translation in elements 12 to 14. Functions that cannot
 * produce a result return null and leave the output as it was, while misuse of a stack ends the
 * process and is caught by death tests.
 */
#include "engine/CCMatrixStack.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

kmMat4 identity() {
    kmMat4 m;
    kmMat4Identity(&m);
    return m;
}

// Compares exactly, which suits matrices that were set or restored. Computed results with rounding
// need a tolerance instead.
bool isIdentity(const kmMat4& m) {
    const kmMat4 id = identity();
    for (int i = 0; i < 16; ++i) {
        if (m.mat[i] != id.mat[i]) {
            return false;
        }
    }
    return true;
}

class CCMatrixStackTest : public ::testing::Test {
protected:
    void SetUp() override { kmGLFreeAll(); }
    void TearDown() override { kmGLFreeAll(); }
};

TEST_F(CCMatrixStackTest, FirstReadOfEveryModeIsTheIdentity) {
    for (unsigned int mode : {KM_GL_MODELVIEW, KM_GL_PROJECTION, KM_GL_TEXTURE}) {
        // Freeing inside the loop makes every read the first one after a reset, so each mode has
        // to set up its stack on demand.
        kmGLFreeAll();
        kmMat4 m;
        kmGLGetMatrix(mode, &m);
        EXPECT_TRUE(isIdentity(m)) << mode;
    }
    kmMat4 untouched;
    // The 42 is a marker: an unknown mode must leave the caller's matrix unwritten.
    untouched.mat[0] = 42;
    kmGLGetMatrix(0x1234, &untouched);
    EXPECT_EQ(untouched.mat[0], 42);
}

TEST_F(CCMatrixStackTest, PushMultiplyPopRestoresTheTop) {
    kmGLPushMatrix();
    kmGLTranslatef(3, 4, 5);
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_EQ(m.mat[12], 3);
    EXPECT_EQ(m.mat[14], 5);
    kmGLPopMatrix();
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(isIdentity(m));

    // Modes keep separate stacks.
    kmGLMatrixMode(KM_GL_PROJECTION);
    // Translation acts on the current mode's top matrix, here the projection, so the modelview
    // must still read as the identity.
    kmGLTranslatef(1, 0, 0);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(isIdentity(m));
    kmGLGetMatrix(KM_GL_PROJECTION, &m);
    EXPECT_EQ(m.mat[12], 1);
}

TEST_F(CCMatrixStackTest, ThirtiethPushGrowsTheCapacityBy50) {
    km_mat4_stack stack;
    km_mat4_stack_initialize(&stack);
    const kmMat4 id = identity();
    // Initialising allocates 30 slots but stores no matrix, so 29 pushes leave one slot free.
    for (int i = 0; i < 29; ++i) {
        km_mat4_stack_push(&stack, &id);
    }
    EXPECT_EQ(stack.capacity, 30);
    km_mat4_stack_push(&stack, &id);
    // Growth comes when the count reaches the capacity, not on the push after it: 30 items give 30
    // + 50 = 80 slots.
    EXPECT_EQ(stack.capacity, 80);
    EXPECT_EQ(stack.item_count, 30);
    // The top must point into the current array, since growing may have moved the items.
    EXPECT_EQ(stack.top, &stack.items[29]);
    km_mat4_stack_release(&stack);
    EXPECT_EQ(stack.top, nullptr);
}

TEST_F(CCMatrixStackTest, FreeAllStartsAgainFromOneIdentity) {
    kmGLTranslatef(9, 9, 9);
    kmGLFreeAll();
    kmGLPushMatrix();
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(isIdentity(m));
    // The first push after the reset set up one identity and copied it, so two pops empty the
    // stack and the third is fatal.
    kmGLPopMatrix();
    kmGLPopMatrix();
    EXPECT_DEATH(kmGLPopMatrix(), "Cannot pop an empty stack");
}

TEST_F(CCMatrixStackTest, FatalAssertions) {
    // Nothing has touched the stacks since SetUp, so this pop meets stacks that are not set up and
    // fails with a different message from a pop of an emptied one.
    EXPECT_DEATH(kmGLPopMatrix(), "Cannot Pop empty matrix stack");
    EXPECT_DEATH(kmGLMatrixMode(0x1234), "Invalid matrix mode specified");
    kmMat4 m = identity();
    EXPECT_DEATH(kmMat4Assign(&m, &m), "You have tried to self-assign!!");
}

TEST_F(CCMatrixStackTest, OrthographicMapsTheWindowCornerToOne) {
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, 480, 0, 320, -1024, 1024);
    kmVec3 corner;
    kmVec3Fill(&corner, 480, 320, 0);
    kmVec3 out;
    kmVec3TransformCoord(&out, &corner, &ortho);
    // The corner maps to 2 * 480 / 480 - 1 = 1, and likewise for y. Depth 0 is midway between
    // -1024 and 1024, so it stays 0.
    EXPECT_FLOAT_EQ(out.x, 1);
    EXPECT_FLOAT_EQ(out.y, 1);
    EXPECT_FLOAT_EQ(out.z, 0);
}

TEST_F(CCMatrixStackTest, DegeneratePerspectiveReturnsNull) {
    kmMat4 m = identity();
    m.mat[0] = 7;
    // A zero aspect ratio, equal near and far planes and a zero field of view would each lead to a
    // division by zero. The 7 shows that the output is untouched.
    EXPECT_EQ(kmMat4PerspectiveProjection(&m, 60, 0, 0.1f, 100), nullptr);
    EXPECT_EQ(kmMat4PerspectiveProjection(&m, 60, 1.5f, 5, 5), nullptr);
    EXPECT_EQ(kmMat4PerspectiveProjection(&m, 0, 1.5f, 0.1f, 100), nullptr);
    EXPECT_EQ(m.mat[0], 7);
    ASSERT_NE(kmMat4PerspectiveProjection(&m, 60, 2, 0.1f, 100), nullptr);
    // Element 5 is the cotangent of half the angle, cot 30 = 1.732, and element 0 is that divided
    // by the aspect ratio of 2.
    EXPECT_NEAR(m.mat[5], 1.7320508f, 1e-4f);
    EXPECT_NEAR(m.mat[0], 0.8660254f, 1e-4f);
    EXPECT_EQ(m.mat[11], -1);
    EXPECT_EQ(m.mat[15], 0);
}

TEST_F(CCMatrixStackTest, MultiplyIntoItselfSquares) {
    kmMat4 a = identity();
    a.mat[4] = 2;   // row 0, column 1
    a.mat[12] = 3;  // translation x
    // The output is also both inputs, so the product must be complete before it is written. Row 0
    // is (1, 2, 0, 3), giving 1 * 2 + 2 * 1 = 4 and 1 * 3 + 3 * 1 = 6.
    kmMat4Multiply(&a, &a, &a);
    EXPECT_EQ(a.mat[4], 4);
    EXPECT_EQ(a.mat[12], 6);
    EXPECT_EQ(a.mat[0], 1);
}

TEST_F(CCMatrixStackTest, InverseUndoesAndSingularGivesNull) {
    kmMat4 m;
    kmMat4Translation(&m, 3, -2, 5);
    // The extra entries make the matrix more than a translation. Its determinant is 2, so an
    // inverse exists.
    m.mat[0] = 2;
    m.mat[1] = 1;
    kmMat4 inverse;
    ASSERT_NE(kmMat4Inverse(&inverse, &m), nullptr);
    kmMat4 product;
    kmMat4Multiply(&product, &m, &inverse);
    const kmMat4 id = identity();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(product.mat[i], id.mat[i], 1e-5f) << i;
    }
    kmMat4 singular = identity();
    // This clears the one non-zero entry of the second row, so the determinant is 0.
    singular.mat[5] = 0;
    kmMat4 out = identity();
    out.mat[3] = 9;
    EXPECT_EQ(kmMat4Inverse(&out, &singular), nullptr);
    EXPECT_EQ(out.mat[3], 9);
}

TEST_F(CCMatrixStackTest, LookAtFromAboveIsATranslationDownTheAxis) {
    kmVec3 eye, center, up;
    kmVec3Fill(&eye, 240, 160, 276);
    kmVec3Fill(&center, 240, 160, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4 m;
    // The eye looks straight down the z axis with y up, so there is no rotation and the
    // translation is the negated eye position.
    kmMat4LookAt(&m, &eye, &center, &up);
    EXPECT_FLOAT_EQ(m.mat[0], 1);
    EXPECT_FLOAT_EQ(m.mat[5], 1);
    EXPECT_FLOAT_EQ(m.mat[10], 1);
    EXPECT_FLOAT_EQ(m.mat[12], -240);
    EXPECT_FLOAT_EQ(m.mat[13], -160);
    EXPECT_FLOAT_EQ(m.mat[14], -276);
}

}  // namespace
}  // namespace engine

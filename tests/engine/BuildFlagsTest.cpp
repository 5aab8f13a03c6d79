#include <gtest/gtest.h>

// The game's arithmetic must match the rules exactly, so the compiler may not
// fuse a multiply and an add. a*b is 1 - 2^-60, which rounds to 1.0 as a
// double; a fused multiply-add would keep the tail and give -2^-60.
TEST(BuildFlags, MultiplyAddIsNotFused) {
    volatile double a = 1.0 + 0x1p-30, b = 1.0 - 0x1p-30, c = -1.0;
    double r = a * b + c;
    EXPECT_EQ(r, 0.0);
}

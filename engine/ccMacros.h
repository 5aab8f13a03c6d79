// Small helpers of the reference-counted object world, used across the
// engine and the game. Container walks (CCARRAY_FOREACH, CCDICT_FOREACH) live
// beside their containers in CCArray.h and CCDictionary.h.
#pragma once

#include <cstdlib>

// Releases or deletes what a pointer holds, if anything.
#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = nullptr;    \
    } while (0)
#define CC_SAFE_DELETE_ARRAY(p) \
    do {                        \
        delete[](p);            \
        (p) = nullptr;          \
    } while (0)
#define CC_SAFE_FREE(p)    \
    do {                   \
        if (p) {           \
            free(p);       \
            (p) = nullptr; \
        }                  \
    } while (0)
#define CC_SAFE_RELEASE(p)  \
    do {                    \
        if (p) {            \
            (p)->release(); \
        }                   \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_RETAIN(p)  \
    do {                   \
        if (p) {           \
            (p)->retain(); \
        }                  \
    } while (0)

// Leaves the enclosing do { } while (0) block when the condition holds.
#define CC_BREAK_IF(cond) \
    if (cond) break

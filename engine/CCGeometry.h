// Points, sizes and rectangles in design-resolution points: the value types
// every node, sprite, touch and layout calculation of the engine and the game
// works in. Also the readers of the "{x,y}" and "{{x,y},{w,h}}" texts that
// sprite sheets and particle files store, and a few vector helpers.
#pragma once

#include <string>
#include <vector>

namespace engine {

class CCSize;

// A position, offset, vector or anchor point.
class CCPoint {
public:
    float x;
    float y;

    // Creation
    constexpr CCPoint() : x(0.0f), y(0.0f) {}
    constexpr CCPoint(float px, float py) : x(px), y(py) {}
    CCPoint(const CCPoint& other) = default;
    CCPoint(const CCSize& size);  // x = width, y = height
    CCPoint& operator=(const CCPoint& other) = default;

    // Component-wise arithmetic
    CCPoint operator+(const CCPoint& right) const;
    CCPoint operator-(const CCPoint& right) const;
    CCPoint operator*(float factor) const;
    CCPoint operator/(float divisor) const;

    // Queries
    // Both components within the float epsilon.
    bool equals(const CCPoint& target) const;
    // Both components within [-variance, +variance] of ours, bounds included.
    bool fuzzyEquals(const CCPoint& target, float variance) const;
};

class CCSize {
public:
    float width;
    float height;

    // Creation
    constexpr CCSize() : width(0.0f), height(0.0f) {}
    constexpr CCSize(float w, float h) : width(w), height(h) {}
    CCSize(const CCSize& other) = default;
    CCSize(const CCPoint& point);  // width = x, height = y
    CCSize& operator=(const CCSize& other) = default;

    // Changes
    void setSize(float w, float h);

    // Queries
    bool equals(const CCSize& target) const;
};

// A rectangle; a negative width or height is kept as given.
class CCRect {
public:
    CCPoint origin;
    CCSize size;

    // Creation
    constexpr CCRect() {}
    constexpr CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    CCRect(const CCRect& other) = default;
    CCRect& operator=(const CCRect& other) = default;

    // Changes
    void setRect(float x, float y, float w, float h);

    // Queries
    bool equals(const CCRect& rect) const;
    float getMinX() const;
    float getMaxX() const;
    float getMinY() const;
    float getMaxY() const;
    // Edges count as inside.
    bool containsPoint(const CCPoint& point) const;
    // Rectangles that only share an edge intersect.
    bool intersectsRect(const CCRect& rect) const;
};

inline constexpr CCPoint CCPointZero{};
inline constexpr CCSize CCSizeZero{};
inline constexpr CCRect CCRectZero{};

// Text parsing: malformed text gives the zero value.
// "{a,b}" into its two pieces; false (and out emptied) unless exactly two
// non-empty pieces sit between the first "{" and the first "}".
bool splitPairString(const char* text, std::vector<std::string>& out);
CCPoint pointFromString(const char* text);
CCSize sizeFromString(const char* text);
CCRect rectFromString(const char* text);

// Vector helpers
float pointDistance(const CCPoint& a, const CCPoint& b);
// A zero vector normalises to (1, 0).
CCPoint pointNormalize(const CCPoint& v);
float pointToAngle(const CCPoint& v);
bool pointFuzzyEquals(const CCPoint& a, const CCPoint& b, float variance);
// The bounds may come in either order.
float clampFloat(float value, float bound1, float bound2);
// Smallest power of two not below x (texture sizes); 0 gives 0.
unsigned long nextPowerOfTwo(unsigned long x);

}  // namespace engine

/*
 * Implements the arithmetic and comparisons of points, sizes and rectangles, parses them from
 * brace-delimited text, and adds a few vector and number helpers. The three parsers share
 * splitPairString, which takes one "{a,b}" apart; rectFromString first cuts its text into two such
 * pairs. Malformed text gives the zero value, so a caller cannot tell it from a genuine zero.
 * Nothing here keeps state between calls.
 */
#include "engine/CCGeometry.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// The tolerance is absolute, about 0.00000012. Floats of 1 and above lie at least that far apart,
// so there only identical values pass; the slack matters for small numbers. NaN equals nothing.
bool nearlyEqual(float a, float b) {
    return std::fabs(a - b) < FLT_EPSILON;
}

// Reads one piece the way the sheet files were always read: atof, narrowed.
float pieceValue(const std::string& piece) {
    // atof skips leading spaces, so "{1, 2}" reads as 1 and 2, and text that is no number becomes
    // 0.
    return static_cast<float>(std::atof(piece.c_str()));
}

}  // namespace

// ---- CCPoint

CCPoint::CCPoint(const CCSize& size) : x(size.width), y(size.height) {}

CCPoint CCPoint::operator+(const CCPoint& right) const {
    return CCPoint(x + right.x, y + right.y);
}

CCPoint CCPoint::operator-(const CCPoint& right) const {
    return CCPoint(x - right.x, y - right.y);
}

CCPoint CCPoint::operator*(float factor) const {
    return CCPoint(x * factor, y * factor);
}

CCPoint CCPoint::operator/(float divisor) const {
    return CCPoint(x / divisor, y / divisor);
}

bool CCPoint::equals(const CCPoint& target) const {
    return nearlyEqual(x, target.x) && nearlyEqual(y, target.y);
}

// Both ends count: with x 10 and variance 0.5, targets from 9.5 to 10.5 match. Each axis is tested
// alone, so the area is a square, not a circle.
bool CCPoint::fuzzyEquals(const CCPoint& target, float variance) const {
    return x - variance <= target.x && target.x <= x + variance && y - variance <= target.y && target.y <= y + variance;
}

// ---- CCSize

CCSize::CCSize(const CCPoint& point) : width(point.x), height(point.y) {}

void CCSize::setSize(float w, float h) {
    width = w;
    height = h;
}

bool CCSize::equals(const CCSize& target) const {
    return nearlyEqual(width, target.width) && nearlyEqual(height, target.height);
}

// ---- CCRect

void CCRect::setRect(float x, float y, float w, float h) {
    origin = CCPoint(x, y);
    size = CCSize(w, h);
}

bool CCRect::equals(const CCRect& rect) const {
    return origin.equals(rect.origin) && size.equals(rect.size);
}

float CCRect::getMinX() const {
    return origin.x;
}
float CCRect::getMaxX() const {
    return origin.x + size.width;
}
float CCRect::getMinY() const {
    return origin.y;
}
float CCRect::getMaxY() const {
    return origin.y + size.height;
}

// All four edges belong to the rectangle, so a point on the border shared by two neighbours is in
// both. A negative width or height contains no point.
bool CCRect::containsPoint(const CCPoint& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

// Tests whether the rectangles are apart on either axis and negates that. Touching counts as
// intersecting: spans 0 to 10 and 10 to 20 meet at 10.
bool CCRect::intersectsRect(const CCRect& rect) const {
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

// ---- Text parsing

bool splitPairString(const char* text, std::vector<std::string>& out) {
    out.clear();
    if (text == nullptr || *text == '\0') return false;
    std::string content(text);
    size_t open = content.find('{');
    size_t close = content.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    std::string inner = content.substr(open + 1, close - open - 1);
    // An opening brace left inside means nested text such as "{{1,2}", which is not a single pair.
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) return false;

    size_t start = 0;
    for (;;) {
        size_t comma = inner.find(',', start);
        out.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Exactly two nonempty pieces are accepted, so "{1}", "{1,2,3}" and "{1,}" all fail. The
    // pieces are cleared to leave out empty on every failure.
    if (out.size() != 2 || out[0].empty() || out[1].empty()) {
        out.clear();
        return false;
    }
    return true;
}

CCPoint pointFromString(const char* text) {
    std::vector<std::string> pieces;
    if (!splitPairString(text, pieces)) return CCPointZero;
    return CCPoint(pieceValue(pieces[0]), pieceValue(pieces[1]));
}

CCSize sizeFromString(const char* text) {
    std::vector<std::string> pieces;
    if (!splitPairString(text, pieces)) return CCSizeZero;
    return CCSize(pieceValue(pieces[0]), pieceValue(pieces[1]));
}

CCRect rectFromString(const char* text) {
    if (text == nullptr) return CCRectZero;
    std::string content(text);
    size_t open = content.find('{');
    size_t close = content.find('}');
    if (open == std::string::npos || close == std::string::npos) return CCRectZero;
    // The rectangle ends at its third closing brace: "{{x,y},{w,h}}".
    for (int i = 0; i < 2 && close != std::string::npos; ++i) close = content.find('}', close + 1);
    if (close == std::string::npos || close < open) return CCRectZero;

    // For "{{1,2},{3,4}}" the outer braces come off and leave "{1,2},{3,4}". The comma to split at
    // is the first one after the point's closing brace, since the one before it separates x from
    // y; the halves are then "{1,2}" and "{3,4}".
    std::string inner = content.substr(open + 1, close - open - 1);
    size_t pointEnd = inner.find('}');
    if (pointEnd == std::string::npos) return CCRectZero;
    size_t comma = inner.find(',', pointEnd);
    if (comma == std::string::npos) return CCRectZero;

    std::vector<std::string> point, size;
    if (!splitPairString(inner.substr(0, comma).c_str(), point) ||
        !splitPairString(inner.substr(comma + 1).c_str(), size)) {
        return CCRectZero;
    }
    return CCRect(pieceValue(point[0]), pieceValue(point[1]), pieceValue(size[0]), pieceValue(size[1]));
}

// ---- Vector helpers

float pointDistance(const CCPoint& a, const CCPoint& b) {
    CCPoint d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

CCPoint pointNormalize(const CCPoint& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero vector has no direction and would divide by zero, so it yields the unit vector along
    // x.
    if (length == 0.0f) return CCPoint(1.0f, 0.0f);
    return v / length;
}

// The angle is in radians, from -pi to pi, counterclockwise from the x axis where y points up: (0,
// 1) gives about 1.57.
float pointToAngle(const CCPoint& v) {
    return std::atan2(v.y, v.x);
}

bool pointFuzzyEquals(const CCPoint& a, const CCPoint& b, float variance) {
    return a.fuzzyEquals(b, variance);
}

// The bounds may come in either order: 12 with bounds 10 and 0 gives 10.
float clampFloat(float value, float bound1, float bound2) {
    float lo = bound1 < bound2 ? bound1 : bound2;
    float hi = bound1 < bound2 ? bound2 : bound1;
    if (value < lo) return lo;
    return value < hi ? value : hi;
}

// Copies the highest set bit into all the lower ones, then adds 1: 5 becomes 4 (100 in binary),
// fills to 7 and gives 8. Subtracting 1 first keeps exact powers as they are, so 8 stays 8.
unsigned long nextPowerOfTwo(unsigned long x) {
    x = x - 1;
    x = x | (x >> 1);
    x = x | (x >> 2);
    x = x | (x >> 4);
    x = x | (x >> 8);
    x = x | (x >> 16);
    return x + 1;
}

}  // namespace engine

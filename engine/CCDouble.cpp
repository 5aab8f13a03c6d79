/*
 * Wraps a double as an autoreleased object that shows itself to visitors as a double.
 */
#include "engine/CCDouble.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCDouble* CCDouble::create(double value) {
    CCDouble* box = new CCDouble(value);
    box->autorelease();
    return box;
}

void CCDouble::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitDouble(this);
}

}  // namespace engine

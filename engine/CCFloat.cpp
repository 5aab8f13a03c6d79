/*
 * Boxes a float as an autoreleased object, which visitors receive through visitFloat.
 */
#include "engine/CCFloat.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCFloat* CCFloat::create(float value) {
    CCFloat* box = new CCFloat(value);
    box->autorelease();
    return box;
}

void CCFloat::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitFloat(this);
}

}  // namespace engine

/*
 * Makes autoreleased boxes and sends a visitor to its handler for bools.
 */
#include "engine/CCBool.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCBool* CCBool::create(bool value) {
    CCBool* box = new CCBool(value);
    box->autorelease();
    return box;
}

void CCBool::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitBool(this);
}

}  // namespace engine

/*
 * Makes int boxes that a caller must retain to keep, and sends visitors to their integer case.
 */
#include "engine/CCInteger.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCInteger* CCInteger::create(int value) {
    CCInteger* box = new CCInteger(value);
    box->autorelease();
    return box;
}

void CCInteger::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitInteger(this);
}

}  // namespace engine

#include "engine/CCDataVisitor.h"

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"

namespace engine {

void CCDataVisitor::visitBool(const CCBool* value) {
    visitObject(value);
}

void CCDataVisitor::visitInteger(const CCInteger* value) {
    visitObject(value);
}

void CCDataVisitor::visitFloat(const CCFloat* value) {
    visitObject(value);
}

void CCDataVisitor::visitDouble(const CCDouble* value) {
    visitObject(value);
}

void CCDataVisitor::visitString(const CCString* value) {
    visitObject(value);
}

void CCDataVisitor::visitArray(const CCArray* value) {
    visitObject(value);
}

void CCDataVisitor::visitDictionary(const CCDictionary* value) {
    visitObject(value);
}

void CCDataVisitor::visitSet(const CCSet* value) {
    visitObject(value);
}

}  // namespace engine

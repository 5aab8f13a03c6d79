// Double dispatch over the engine's value objects: every object, boxed value,
// string and container forwards acceptVisitor to the matching visit call.
// The pretty printer (used by the engine configuration dump) is the one
// implementation; unhandled kinds fall back to visitObject.
#pragma once

namespace engine {

class CCObject;
class CCBool;
class CCInteger;
class CCFloat;
class CCDouble;
class CCString;
class CCArray;
class CCDictionary;
class CCSet;

class CCDataVisitor {
public:
    virtual ~CCDataVisitor() = default;

    // Any object without a more specific visit.
    virtual void visitObject(const CCObject* object) = 0;

    // Boxed values and strings.
    virtual void visitBool(const CCBool* value);
    virtual void visitInteger(const CCInteger* value);
    virtual void visitFloat(const CCFloat* value);
    virtual void visitDouble(const CCDouble* value);
    virtual void visitString(const CCString* value);

    // Containers.
    virtual void visitArray(const CCArray* value);
    virtual void visitDictionary(const CCDictionary* value);
    virtual void visitSet(const CCSet* value);
};

}  // namespace engine

// Renders a value (object, boxed value, string or container) as indented
// text; the engine configuration's information dump is its caller.
#pragma once

#include <string>

#include "engine/CCDataVisitor.h"

namespace engine {

class CCPrettyPrinter : public CCDataVisitor {
public:
    explicit CCPrettyPrinter(int indentLevel = 0);

    void visitObject(const CCObject* object) override;
    void visitBool(const CCBool* value) override;
    void visitInteger(const CCInteger* value) override;
    void visitFloat(const CCFloat* value) override;
    void visitDouble(const CCDouble* value) override;
    void visitString(const CCString* value) override;
    void visitArray(const CCArray* value) override;
    void visitDictionary(const CCDictionary* value) override;
    void visitSet(const CCSet* value) override;

    // Empties the result; the indent stays.
    void clear();
    std::string getResult() const;
    // Indent of nested lines: that many tabs (none for 0 or less).
    void setIndentLevel(int indentLevel);

private:
    void appendf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void openContainer(const char* tag);
    void appendEntry(const std::string& label, CCObject* entry);
    void closeContainer(const char* tag);

    int m_nIndentLevel;        // nesting depth of this printer
    std::string m_sIndentStr;  // m_nIndentLevel tabs
    std::string m_sResult;     // text rendered so far
};

}  // namespace engine

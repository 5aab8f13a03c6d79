/*
 * Builds text by double dispatch: a value's acceptVisitor calls back the visit method for its
 * kind, which appends to the result. Scalars append their text directly. Containers write an
 * opening tag, render each entry with a separate nested printer, and write a closing tag. The
 * indent level is raised between the two tags and handed to the nested printers, so depth follows
 * the nesting of the data.
 */
#include "engine/CCPrettyPrinter.h"

#include <cstdarg>
#include <cstdio>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"

namespace engine {

CCPrettyPrinter::CCPrettyPrinter(int indentLevel) : m_nIndentLevel(0) {
    setIndentLevel(indentLevel);
}

void CCPrettyPrinter::clear() {
    m_sResult.clear();
}

std::string CCPrettyPrinter::getResult() const {
    return m_sResult;
}

void CCPrettyPrinter::setIndentLevel(int indentLevel) {
    m_nIndentLevel = indentLevel;
    // The test keeps a negative level from turning into a huge size_t; the level itself is stored
    // as given.
    m_sIndentStr.assign(indentLevel > 0 ? static_cast<size_t>(indentLevel) : 0, '\t');
}

void CCPrettyPrinter::appendf(const char* format, ...) {
    // Room for 63 characters, and vsnprintf cuts the rest. visitString appends to the result
    // itself, so strings keep their full length.
    char buffer[64];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    m_sResult += buffer;
}

// --- scalars ---------------------------------------------------------------------

void CCPrettyPrinter::visitObject(const CCObject* object) {
    appendf("%p", static_cast<const void*>(object));
}

void CCPrettyPrinter::visitBool(const CCBool* value) {
    m_sResult += value->getValue() ? "true" : "false";
}

void CCPrettyPrinter::visitInteger(const CCInteger* value) {
    appendf("%d", value->getValue());
}

void CCPrettyPrinter::visitFloat(const CCFloat* value) {
    appendf("%f", static_cast<double>(value->getValue()));
}

void CCPrettyPrinter::visitDouble(const CCDouble* value) {
    appendf("%lf", value->getValue());
}

void CCPrettyPrinter::visitString(const CCString* value) {
    m_sResult += value->getCString();
}

// --- containers ------------------------------------------------------------------

void CCPrettyPrinter::openContainer(const char* tag) {
    m_sResult += "\n" + m_sIndentStr + "<" + tag + ">\n";
    // Raised after the tag is written, so entries sit one tab deeper than their container;
    // closeContainer lowers it before its own tag, which lines the two up.
    setIndentLevel(m_nIndentLevel + 1);
}

// Renders one entry with a printer one level deeper than ours (already raised).
void CCPrettyPrinter::appendEntry(const std::string& label, CCObject* entry) {
    m_sResult += label;
    CCPrettyPrinter nested(m_nIndentLevel);
    // The nested printer starts out empty and changes only its own indent, so ours still holds for
    // the next entry.
    entry->acceptVisitor(nested);
    m_sResult += nested.getResult();
}

void CCPrettyPrinter::closeContainer(const char* tag) {
    setIndentLevel(m_nIndentLevel - 1);
    m_sResult += "\n" + m_sIndentStr + "</" + tag + ">";
}

void CCPrettyPrinter::visitArray(const CCArray* value) {
    openContainer("array");
    for (unsigned int i = 0; i < value->count(); ++i) {
        CCObject* entry = value->objectAtIndex(i);
        // A null entry ends the listing; later entries are not shown.
        if (!entry) {
            break;
        }
        if (i > 0) {
            m_sResult += "\n";
        }
        char number[16];
        // At least two digits: entry 7 is labelled "07: ", entry 123 "123: ". Ten digits, the most
        // a 32-bit index needs, still fit the buffer.
        std::snprintf(number, sizeof(number), "%02u: ", i);
        appendEntry(m_sIndentStr + number, entry);
    }
    closeContainer("array");
}

void CCPrettyPrinter::visitDictionary(const CCDictionary* value) {
    openContainer("dict");
    bool first = true;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(value, element) {
        // The line break goes before every entry but the first, because closeContainer brings its
        // own.
        if (!first) {
            m_sResult += "\n";
        }
        first = false;
        appendEntry(m_sIndentStr + element->getStrKey() + ": ", element->getObject());
    }
    closeContainer("dict");
}

void CCPrettyPrinter::visitSet(const CCSet* value) {
    openContainer("set");
    bool first = true;
    for (CCObject* member : *value) {
        if (!first) {
            m_sResult += "\n";
        }
        first = false;
        appendEntry(m_sIndentStr, member);
    }
    closeContainer("set");
    // Unlike arrays and dictionaries, a set ends with a line break after its closing tag.
    m_sResult += "\n";
}

}  // namespace engine

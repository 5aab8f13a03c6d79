/*
 * Turns a tinyxml2 document into start, end and text callbacks. parse loads the file and hands its
 * bytes to parseData, which builds the whole document and lets a visitor walk it; the visitor
 * reports to the parser, and the parser forwards to its delegator with itself as the context.
 * Strings passed along belong to the document or to a local array, so a delegator has to copy what
 * it wants to keep.
 */
#include "engine/CCSAXParser.h"

#include <cstring>
#include <memory>
#include <tinyxml2.h>
#include <vector>

#include "engine/CCFileUtils.h"
#include "engine/CCSAXDelegator.h"

namespace engine {

// Walks a parsed document and reports to the parser; every visit returns
// true so the whole document is walked.
class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    explicit XmlSaxHander(CCSAXParser* parser) : m_pParser(parser) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute) override {
        std::vector<const char*> attributes;
        for (const tinyxml2::XMLAttribute* a = firstAttribute; a != nullptr; a = a->Next()) {
            attributes.push_back(a->Name());
            attributes.push_back(a->Value());
        }
        // The null ends the list, so an element without attributes yields an array holding just
        // null, not a null pointer.
        attributes.push_back(nullptr);
        m_pParser->startElement(element.Value(), attributes.data());
        // Returning false here would make tinyxml2 skip the element's children.
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        m_pParser->endElement(element.Value());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        const char* value = text.Value();
        m_pParser->textHandler(value, static_cast<int>(std::strlen(value)));
        return true;
    }

private:
    CCSAXParser* m_pParser;  // the parser reported to
};

CCSAXParser::CCSAXParser() : m_pDelegator(nullptr) {}

CCSAXParser::~CCSAXParser() = default;

bool CCSAXParser::init(const char*) {
    return true;
}

void CCSAXParser::setDelegator(CCSAXDelegator* delegator) {
    m_pDelegator = delegator;
}

bool CCSAXParser::parse(const char* fileName) {
    unsigned long size = 0;
    // The buffer is owned here and freed with delete[] on return, after the walk is over.
    std::unique_ptr<unsigned char[]> data(CCFileUtils::sharedFileUtils()->getFileData(fileName, "rt", &size));
    if (data == nullptr || size == 0) return false;
    return parseData(reinterpret_cast<const char*>(data.get()), static_cast<unsigned int>(size));
}

bool CCSAXParser::parseData(const char* data, unsigned int dataLength) {
    // The arguments have entities decoded and runs of spaces in text kept rather than collapsed.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(data, dataLength);
    XmlSaxHander handler(this);
    return document.Accept(&handler);
}

void CCSAXParser::startElement(const char* name, const char** attributes) {
    // Without a delegator the walk still runs and the event is dropped.
    if (m_pDelegator != nullptr) m_pDelegator->startElement(this, name, attributes);
}

void CCSAXParser::endElement(const char* name) {
    if (m_pDelegator != nullptr) m_pDelegator->endElement(this, name);
}

void CCSAXParser::textHandler(const char* text, int len) {
    if (m_pDelegator != nullptr) m_pDelegator->textHandler(this, text, len);
}

}  // namespace engine

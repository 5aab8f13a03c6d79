// A small callback ("SAX") XML reader over tinyxml2: the document is parsed
// whole, then walked, and the delegator hears of every element start, element
// end and text. The tile-map reader uses it for TMX files.
#pragma once

namespace engine {

class CCSAXDelegator;

class CCSAXParser {
public:
    CCSAXParser();
    ~CCSAXParser();

    // Creation: the encoding name is accepted and ignored (files are UTF-8).
    bool init(const char* encoding);
    void setDelegator(CCSAXDelegator* delegator);

    // Reading: false only when the file cannot be read or is empty. Malformed
    // XML is not reported; the delegator hears what the library kept.
    bool parse(const char* fileName);
    bool parseData(const char* data, unsigned int dataLength);

    // Callbacks of the document walk.
    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);
    void textHandler(const char* text, int len);

private:
    CCSAXDelegator* m_pDelegator;  // not owned; null = nobody listens
};

}  // namespace engine

// The callbacks of the SAX-style XML reader: the tile-map reader implements
// them to build its map description element by element.
#pragma once

namespace engine {

class CCSAXDelegator {
public:
    virtual ~CCSAXDelegator() = default;

    // attributes: name, value, name, value, ..., null, in document order;
    // valid for the call only. ctx is the CCSAXParser.
    virtual void startElement(void* ctx, const char* name, const char** attributes) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    // Element text (character data included), len bytes, not terminated
    // for the delegate's purposes.
    virtual void textHandler(void* ctx, const char* text, int len) = 0;
};

}  // namespace engine

/*
 * Converts between XML elements and trees of dictionaries, arrays and strings. Reading parses the
 * whole document first, then convertElement and the two container converters call each other down
 * the tree, each returning a new object that its caller must release. Writing walks the tree the
 * same way through writeValue and streams elements to a file. Kinds are not kept: a number read as
 * text is written back as a string element, so 5 returns as the string "5".
 */
#include "engine/CCPropertyList.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml2.h>
#include <unistd.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

namespace engine {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

CCObject* convertElement(const XMLElement* element);

const char* textOf(const XMLElement* element) {
    // GetText gives null for an empty element, which the string and number conversions below could
    // not take.
    const char* text = element->GetText();
    return text != nullptr ? text : "";
}

// Integers print without a fraction part; reals in the shortest form that
// reads back to the same double (0.5, not 0.50000000000000000).
std::string integerText(const char* text) {
    char buffer[32];
    // Normalises the text: "007" becomes "7", text without leading digits becomes "0", and values
    // out of range stop at the limits of long long.
    std::snprintf(buffer, sizeof(buffer), "%lld", std::strtoll(text, nullptr, 10));
    return buffer;
}

std::string realText(const char* text) {
    double value = std::strtod(text, nullptr);
    char buffer[40];
    // 17 significant digits identify any finite double, but fewer often do. 0.1 is settled at 15
    // digits, while 0.3333333333333333 needs 16. %g drops trailing zeros, so "2.0" becomes "2".
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof(buffer), "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

CCDictionary* convertDictionary(const XMLElement* element) {
    CCDictionary* dictionary = new CCDictionary();
    for (const XMLElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) continue;  // a value without its key
        // Whatever element follows a key is taken as its value. If it converts to null, as a date
        // does, key and value are both dropped.
        const XMLElement* valueElement = child->NextSiblingElement();
        if (valueElement == nullptr) break;
        CCObject* value = convertElement(valueElement);
        if (value != nullptr) {
            dictionary->setObject(value, textOf(child));
            // The dictionary holds its own reference by now; keeping this one would leak the
            // value.
            value->release();
        }
        // Steps onto the value, so that the loop's own step lands on the next key.
        child = valueElement;
    }
    return dictionary;
}

CCArray* convertArray(const XMLElement* element) {
    CCArray* array = new CCArray();
    for (const XMLElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        CCObject* value = convertElement(child);
        // Skipped elements leave no gap: a string, a date and a string give an array of 2.
        if (value != nullptr) {
            array->addObject(value);
            value->release();
        }
    }
    return array;
}

// A new object for one value element; null for dates, data and unknown kinds.
CCObject* convertElement(const XMLElement* element) {
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) return convertDictionary(element);
    if (std::strcmp(name, "array") == 0) return convertArray(element);
    if (std::strcmp(name, "string") == 0) return new CCString(textOf(element));
    if (std::strcmp(name, "integer") == 0) return new CCString(integerText(textOf(element)));
    if (std::strcmp(name, "real") == 0) return new CCString(realText(textOf(element)));
    // Flags become the same text as the integers 1 and 0 and cannot be told from them afterwards.
    if (std::strcmp(name, "true") == 0) return new CCString("1");
    if (std::strcmp(name, "false") == 0) return new CCString("0");
    return nullptr;
}

CCObject* convertDocument(const XMLDocument& document) {
    if (document.Error()) return nullptr;
    const XMLElement* root = document.RootElement();
    // The plist wrapper is optional: a bare dict as root is read too. An empty wrapper leaves no
    // root and gives null.
    if (root != nullptr && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    return root != nullptr ? convertElement(root) : nullptr;
}

void writeValue(XMLPrinter& printer, CCObject* value);

void writeDictionaryElement(XMLPrinter& printer, CCDictionary* dictionary) {
    printer.OpenElement("dict");
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element) {
        // Integer-keyed entries have no text key to write.
        if (element->getStrKey()[0] == '\0') continue;
        CCObject* value = element->getObject();
        // Tested before the key is written, since writeValue writes nothing for other kinds. A key
        // left without its value would be paired with the next key when read back.
        if (dynamic_cast<CCString*>(value) == nullptr && dynamic_cast<CCDictionary*>(value) == nullptr &&
            dynamic_cast<CCArray*>(value) == nullptr) {
            continue;
        }
        printer.OpenElement("key");
        printer.PushText(element->getStrKey());
        printer.CloseElement();
        writeValue(printer, value);
    }
    printer.CloseElement();
}

void writeValue(XMLPrinter& printer, CCObject* value) {
    if (CCString* string = dynamic_cast<CCString*>(value)) {
        printer.OpenElement("string");
        printer.PushText(string->getCString());
        printer.CloseElement();
    } else if (CCDictionary* dictionary = dynamic_cast<CCDictionary*>(value)) {
        writeDictionaryElement(printer, dictionary);
    } else if (CCArray* array = dynamic_cast<CCArray*>(value)) {
        printer.OpenElement("array");
        CCObject* item = nullptr;
        CCARRAY_FOREACH(array, item) {
            writeValue(printer, item);
        }
        printer.CloseElement();
    }
}

// Writes and flushes to disk; false on any failure.
bool writeDocument(FILE* file, CCDictionary* dictionary) {
    XMLPrinter printer(file);
    // No byte-order mark, but an XML declaration.
    printer.PushHeader(false, true);
    printer.PushUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    writeDictionaryElement(printer, dictionary);
    printer.CloseElement();
    // The order matters: fflush hands the buffered text to the system, ferror reports any earlier
    // failed write, and only then can fsync put the complete content on disk.
    return std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
}

}  // namespace

CCObject* CCPropertyList::readFile(const std::string& fullPath) {
    XMLDocument document;
    // The result is not needed here, as convertDocument asks the document for its error.
    document.LoadFile(fullPath.c_str());
    return convertDocument(document);
}

CCObject* CCPropertyList::readText(const char* text, size_t length) {
    if (text == nullptr) return nullptr;
    XMLDocument document;
    document.Parse(text, length);
    return convertDocument(document);
}

bool CCPropertyList::writeDictionary(CCDictionary* dictionary, const std::string& fullPath) {
    if (dictionary == nullptr || fullPath.empty()) return false;
    // The new content goes to a temporary file beside the target, then one
    // rename replaces the old file: a crash leaves either the old or the new.
    std::string temporary = fullPath + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so the string afterwards names the real file
    // for rename and unlink.
    int descriptor = mkstemp(&temporary[0]);
    if (descriptor < 0) return false;
    FILE* file = fdopen(descriptor, "w");
    if (file == nullptr) {
        // Without a stream the descriptor is still ours to close; once fdopen succeeds, fclose
        // closes it.
        close(descriptor);
        unlink(temporary.c_str());
        return false;
    }
    bool written = writeDocument(file, dictionary);
    // fclose stands first so that it runs even when writing failed.
    written = std::fclose(file) == 0 && written;
    // The target is touched only by this rename, after a complete write; on failure it keeps its
    // old content and the temporary file is removed.
    if (!written || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine

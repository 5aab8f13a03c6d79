// Writes the XML property lists of the resource folder: sprite-sheet frame
// lists, particle effects. Values are appended in order into nested
// dictionaries and arrays, then saved as one document.
#pragma once

#include <string>

namespace assetgen {

class PlistWriter {
public:
    PlistWriter();

    // Changes: open and close containers, add keyed values (a key is written
    // only inside a dictionary).
    void beginDict(const std::string& key = "");
    void endDict();
    void beginArray(const std::string& key = "");
    void endArray();
    void string(const std::string& key, const std::string& value);
    void integer(const std::string& key, long value);
    void real(const std::string& key, double value);
    void boolean(const std::string& key, bool value);

    // Queries: the finished document (call after the outer container is closed).
    std::string text() const { return out_ + "</plist>\n"; }
    bool save(const std::string& path) const;

    static std::string escape(const std::string& s);

private:
    void key(const std::string& k);
    void line(const std::string& s);

    std::string out_;  // document so far
    int depth_ = 0;    // nesting for indentation
};

}  // namespace assetgen

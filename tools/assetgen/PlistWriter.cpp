/*
 * Builds a property list as one growing string and writes it to disk. Every value passes through
 * key() and then line(), which indents by the current depth. Containers must be closed in reverse
 * order of opening, since the end calls do not check what is open.
 */
#include "tools/assetgen/PlistWriter.h"

#include <cstdio>
#include <fstream>

namespace assetgen {

PlistWriter::PlistWriter()
    : out_(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          "<plist version=\"1.0\">\n") {}

std::string PlistWriter::escape(const std::string& s) {
    std::string o;
    // Working character by character into a new string keeps the ampersands of inserted entities
    // from being escaped again.
    for (char ch : s) {
        switch (ch) {
        case '&':
            o += "&amp;";
            break;
        case '<':
            o += "&lt;";
            break;
        case '>':
            o += "&gt;";
            break;
        case '"':
            o += "&quot;";
            break;
        default:
            o += ch;
        }
    }
    return o;
}

void PlistWriter::line(const std::string& s) {
    // Two spaces per level; depth_ must not be negative, because it becomes a string length.
    out_ += std::string(depth_ * 2, ' ') + s + "\n";
}

void PlistWriter::key(const std::string& k) {
    if (!k.empty()) line("<key>" + escape(k) + "</key>");
}

void PlistWriter::beginDict(const std::string& k) {
    key(k);
    line("<dict>");
    ++depth_;
}

void PlistWriter::endDict() {
    // Lowering the depth first lines the closing tag up with its opening tag.
    --depth_;
    line("</dict>");
}

void PlistWriter::beginArray(const std::string& k) {
    key(k);
    line("<array>");
    ++depth_;
}

void PlistWriter::endArray() {
    --depth_;
    line("</array>");
}

void PlistWriter::string(const std::string& k, const std::string& value) {
    key(k);
    line("<string>" + escape(value) + "</string>");
}

void PlistWriter::integer(const std::string& k, long value) {
    key(k);
    line("<integer>" + std::to_string(value) + "</integer>");
}

void PlistWriter::real(const std::string& k, double value) {
    char buf[64];
    // Six significant digits are kept, so 0.1234567 is written as 0.123457.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    key(k);
    line(std::string("<real>") + buf + "</real>");
}

void PlistWriter::boolean(const std::string& k, bool value) {
    key(k);
    line(value ? "<true/>" : "<false/>");
}

bool PlistWriter::save(const std::string& path) const {
    std::ofstream f(path, std::ios::binary);
    // text() adds the closing tag to a copy, so out_ stays open for more values.
    f << text();
    return static_cast<bool>(f);
}

}  // namespace assetgen

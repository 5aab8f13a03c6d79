/*
 * Finds the test inputs and reads small facts out of them without a full parser for PNG or SQL.
 * Paths come from an environment variable for the built resources and from a compile-time macro
 * for the source tree. For SQL, sqlColumn() locates each INSERT of a table, tuples() cuts its
 * VALUES list into rows and splitTuple() cuts a row into fields; the two share the same quoting
 * rule, so they must change together.
 */
#include "ShippedFiles.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace skeletontest {

namespace {

// A file that cannot be opened reads as empty text, which jsonCount() then reports as -1 because
// it does not parse.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits "a, 'b, c', 3" at the commas outside quotes, unquoting texts.
std::vector<std::string> splitTuple(const std::string& tuple) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < tuple.size(); ++i) {
        char c = tuple[i];
        if (c == '\'') {
            // Inside quotes a doubled quote stands for one: 'it''s' becomes it's, and the extra
            // step keeps the second quote from closing the text.
            if (quoted && i + 1 < tuple.size() && tuple[i + 1] == '\'') {
                fields.back() += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (quoted || !std::isspace(static_cast<unsigned char>(c))) {
            fields.back() += c;
        }
    }
    return fields;
}

// The tuples of one VALUES list, from just after "VALUES" to its ";".
std::vector<std::string> tuples(const std::string& sql, size_t at) {
    std::vector<std::string> out;
    bool quoted = false;
    size_t open = std::string::npos;
    for (size_t i = at; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'') quoted = !quoted;  // a doubled quote flips twice
        // Brackets and semicolons inside a quoted text are data and must not end a row or the
        // list.
        if (quoted) continue;
        if (c == '(') open = i + 1;
        if (c == ')' && open != std::string::npos) {
            out.push_back(sql.substr(open, i - open));
            open = std::string::npos;
        }
        if (c == ';') break;
    }
    return out;
}

}  // namespace

std::string resourceFolder() {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return folder ? std::string(folder) + "/" : std::string();
}

std::string sourcePath(const std::string& relative) {
    return std::string(KELVARI_SOURCE_DIR) + "/" + relative;
}

bool pngSize(const std::string& path, int* width, int* height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return false;
    // PNG stores its sizes with the highest byte first, so the bytes 0, 0, 1, 0 make 256.
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    *width = big(16);
    *height = big(20);
    return true;
}

int jsonCount(const std::string& path, const char* key) {
    rapidjson::Document document;
    if (document.Parse(readText(path).c_str()).HasParseError() || !document.IsObject()) return -1;
    auto found = document.FindMember(key);
    return found != document.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : -1;
}

std::vector<std::string> sqlColumn(const std::string& folder, const std::string& table, const std::string& column) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".sql") files.push_back(entry.path().string());
    // Directory iteration has no set order; sorting gives the same row order on every call, which
    // callers need to pair two columns by index.
    std::sort(files.begin(), files.end());
    std::vector<std::string> values;
    // The " (" after the name keeps a table from matching a longer one that begins with the same
    // letters.
    const std::string insert = "INSERT INTO " + table + " (";
    for (const std::string& file : files) {
        const std::string sql = readText(file);
        for (size_t at = sql.find(insert); at != std::string::npos; at = sql.find(insert, at + 1)) {
            const size_t columnsEnd = sql.find(')', at);
            const size_t valuesAt = sql.find("VALUES", columnsEnd);
            if (columnsEnd == std::string::npos || valuesAt == std::string::npos) break;
            const std::vector<std::string> columns =
                splitTuple(sql.substr(at + insert.size(), columnsEnd - at - insert.size()));
            const auto index = std::find(columns.begin(), columns.end(), column) - columns.begin();
            // A statement that does not list the column adds no values, not even empty ones.
            if (index == long(columns.size())) continue;
            for (const std::string& tuple : tuples(sql, valuesAt)) {
                const std::vector<std::string> fields = splitTuple(tuple);
                if (index < long(fields.size())) values.push_back(fields[index]);
            }
        }
    }
    return values;
}

}  // namespace skeletontest

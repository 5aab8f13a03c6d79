/*
 * Parses the JSON manifest into one document and turns its entries into concrete file and frame
 * names. Loading comes first. After that, items() pairs each entry with its group as a Params, and
 * expand() builds the entry's names from its pattern, values, range and states. The listing
 * queries walk the same document and reuse these two steps, so a name is spelled the same way
 * wherever it is asked for. A Params holds bare pointers into the document, so it must not outlive
 * the manifest or a reload of it.
 */
#include "tools/assetgen/AssetManifest.h"

#include <rapidjson/error/en.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

// Null and non-object values count as having no keys, so lookups can be chained without a test at
// each step. The result points into the document and is not a copy.
const rapidjson::Value* member(const rapidjson::Value* v, const char* key) {
    if (v == nullptr || !v->IsObject()) return nullptr;
    auto it = v->FindMember(key);
    return it == v->MemberEnd() ? nullptr : &it->value;
}

// Applies one value to a name pattern: %s takes text, %d and %0Nd an integer.
std::string format(const std::string& pattern, int number, const std::string& text) {
    // Worked example: "rank_%02d.png" with number 7 becomes "rank_07.png". The same number and
    // text go into every conversion of the pattern.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the very end has no conversion after it and is copied as it stands.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        size_t j = i + 1;
        while (j < pattern.size() && (pattern[j] >= '0' && pattern[j] <= '9')) ++j;
        if (j < pattern.size() && pattern[j] == 's') {
            out += text;
        } else if (j < pattern.size() && pattern[j] == 'd') {
            char buf[32];
            // The digits between the percent sign and the d are handed on to snprintf, so "%03d"
            // pads 7 to "007". The buffer holds 31 characters, and a wider field is cut there.
            std::string format = "%" + pattern.substr(i + 1, j - i - 1) + "d";
            std::snprintf(buf, sizeof buf, format.c_str(), number);
            out += buf;
        } else {
            // An unknown conversion is copied unchanged, its letter included. "%%" is not an
            // escape here: both signs stay in the name.
            out += pattern.substr(i, j - i + 1);
        }
        // Continues at the conversion letter, which the loop's own increment then steps over.
        i = j;
    }
    return out;
}

// Whether a pattern has both a %d (or %0Nd) and a %s conversion.
bool takesNumberAndText(const std::string& pattern) {
    // Reads conversions the same way as format() does, digits included. The two must agree, since
    // expand() relies on this answer before it formats number and text together.
    bool number = false, text = false;
    for (size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') ++j;
        if (j < pattern.size()) {
            number = number || pattern[j] == 'd';
            text = text || pattern[j] == 's';
        }
        i = j;
    }
    return number && text;
}

// A section that is absent from the manifest adds nothing.
void appendSection(const AssetManifest& m, const char* section, const char* key, std::vector<std::string>& out) {
    const auto* s = member(&m.document(), section);
    if (s == nullptr) return;
    for (const auto& item : m.items(*s, key)) {
        for (const auto& n : item.names) out.push_back(n.name);
    }
}

// Files a section writes beside its main file (a font's page, a map's tileset).
std::string sibling(const std::string& file, const std::string& extension) {
    // "maps/a.tmx" with ".png" gives "maps/a.png". Without a dot, rfind yields npos, the whole
    // name is kept and the extension is appended.
    return file.substr(0, file.rfind('.')) + extension;
}

}  // namespace

// Replaces every occurrence, text first. Only the bare %d is known here: a padded form such as
// %02d stays in the words, unlike in format().
std::string ExpandedName::filled(std::string words) const {
    size_t at;
    while ((at = words.find("%s")) != std::string::npos) words.replace(at, 2, value);
    while ((at = words.find("%d")) != std::string::npos) words.replace(at, 2, std::to_string(index));
    return words;
}

bool Params::has(const char* key) const {
    return find(key) != nullptr;
}

// A key present in the item hides the group's key even if its type is wrong or it is a JSON null.
// The typed getters then return their fallback and do not try the group.
const rapidjson::Value* Params::find(const char* key) const {
    const auto* v = member(item_, key);
    return v != nullptr ? v : member(group_, key);
}

double Params::num(const char* key, double fallback) const {
    const auto* v = find(key);
    return v != nullptr && v->IsNumber() ? v->GetDouble() : fallback;
}

int Params::integer(const char* key, int fallback) const {
    const auto* v = find(key);
    // Accepts any JSON number and drops the fraction: 2.9 becomes 2.
    return v != nullptr && v->IsNumber() ? static_cast<int>(v->GetDouble()) : fallback;
}

std::string Params::str(const char* key, const std::string& fallback) const {
    const auto* v = find(key);
    return v != nullptr && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

bool AssetManifest::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // Parse copies the strings into the document, so the local text may go once this method
    // returns.
    doc_.Parse(json.c_str(), json.size());
    if (doc_.HasParseError()) {
        error = path + ": " + rapidjson::GetParseError_En(doc_.GetParseError()) + " at offset " +
                std::to_string(doc_.GetErrorOffset());
        return false;
    }
    // A bare array or number is valid JSON, but it has no sections to look up by name.
    if (!doc_.IsObject()) {
        error = path + ": the manifest must be a JSON object";
        return false;
    }
    return true;
}

// Without a name under the key the result is empty. With "a_%d_%s.png", range [1, 2] and values
// ["x", "y"] the names are a_1_x, a_1_y, a_2_x and a_2_y, with ordinals 0 to 3.
std::vector<ExpandedName> AssetManifest::expand(const Params& params, const char* nameKey) {
    std::vector<ExpandedName> base;
    std::string pattern = params.str(nameKey, "");
    if (pattern.empty()) return base;
    const auto* values = params.find("values");
    const auto* range = params.find("range");
    // A range counts only as exactly two integers, and both ends are included. Anything else is
    // treated as if no range were given.
    const bool hasRange =
        range != nullptr && range->IsArray() && range->Size() == 2 && (*range)[0].IsInt() && (*range)[1].IsInt();
    if (hasRange && values != nullptr && values->IsArray() && takesNumberAndText(pattern)) {
        // A name with a number and a suffix: every number of the range with every text value.
        int ordinal = 0;
        for (int i = (*range)[0].GetInt(); i <= (*range)[1].GetInt(); ++i) {
            for (const auto& v : values->GetArray()) {
                if (v.IsString()) base.push_back({format(pattern, i, v.GetString()), i, v.GetString(), "", ordinal++});
            }
        }
        // The values are used up by now. Without this the block below would add them a second
        // time.
        values = nullptr;
    } else if (hasRange) {
        // The index is the number itself and the ordinal counts from zero: range [5, 7] gives
        // indices 5 to 7 and ordinals 0 to 2.
        int first = (*range)[0].GetInt();
        for (int i = first; i <= (*range)[1].GetInt(); ++i)
            base.push_back({format(pattern, i, ""), i, "", "", i - first});
    }
    // Also runs after a plain range if the pattern does not take both number and text, which adds
    // the values' names behind the range's.
    if (values != nullptr && values->IsArray()) {
        int ordinal = 0;
        for (const auto& v : values->GetArray()) {
            if (v.IsString()) {
                base.push_back({format(pattern, ordinal, v.GetString()), ordinal, v.GetString(), "", ordinal});
            } else if (v.IsInt()) {
                // An integer value becomes the index, while a text value has its list position
                // there. Values [4, 9] give indices 4 and 9 with ordinals 0 and 1.
                base.push_back({format(pattern, v.GetInt(), ""), v.GetInt(), "", "", ordinal});
            }
            // Counts skipped entries too, so the ordinal stays the position in the list.
            ++ordinal;
        }
    }
    // A plain name, or a range whose first number exceeds its last, ends up here as one name with
    // the pattern unchanged.
    if (base.empty()) base.push_back({pattern, 0, "", "", 0});

    const auto* states = params.find("states");
    // With states the name must be a prefix without extension: "btn" becomes "btn_normal.png". All
    // states of a name share its index and ordinal, and an empty list of states leaves no names.
    if (states == nullptr || !states->IsArray()) return base;
    std::vector<ExpandedName> out;
    for (const auto& b : base) {
        for (const auto& s : states->GetArray()) {
            if (!s.IsString()) continue;
            ExpandedName n = b;
            n.state = s.GetString();
            n.name = b.name + "_" + n.state + ".png";
            out.push_back(n);
        }
    }
    return out;
}

std::vector<ManifestItem> AssetManifest::items(const rapidjson::Value& section, const char* nameKey) const {
    std::vector<ManifestItem> out;
    if (!section.IsArray()) return out;
    for (const auto& group : section.GetArray()) {
        const auto* list = member(&group, "items");
        if (list == nullptr || !list->IsArray()) {
            // A group without an items list is itself the entry, so it has no enclosing group to
            // fall back on.
            Params p(&group, nullptr);
            out.push_back({p, expand(p, nameKey)});
            continue;
        }
        for (const auto& item : list->GetArray()) {
            Params p(&item, &group);
            // The string is taken literally: values and range of the group are not applied, only
            // its states. Lookups on the string itself find no keys, so they all reach the group.
            if (item.IsString()) {
                // A bare string names the item and takes every other key from the group.
                ExpandedName single{item.GetString(), 0, "", "", 0};
                std::vector<ExpandedName> names;
                const auto* states = member(&group, "states");
                if (states != nullptr && states->IsArray()) {
                    for (const auto& s : states->GetArray()) {
                        if (!s.IsString()) continue;
                        names.push_back({single.name + "_" + s.GetString() + ".png", 0, "", s.GetString(), 0});
                    }
                } else {
                    names.push_back(single);
                }
                out.push_back({Params(&item, &group), names});
            } else {
                out.push_back({p, expand(p, nameKey)});
            }
        }
    }
    return out;
}

// Repeated names are kept, so a caller can detect duplicates in the list.
std::vector<std::string> AssetManifest::allNames() const {
    std::vector<std::string> out;
    if (const auto* sheets = member(&doc_, "sheets"); sheets != nullptr && sheets->IsArray()) {
        for (const auto& sheet : sheets->GetArray()) {
            std::string file = Params(&sheet, nullptr).str("file", "");
            out.push_back(file);
            out.push_back(sibling(file, ".png"));
            if (const auto* frames = member(&sheet, "frames")) {
                for (const auto& item : items(*frames, "name")) {
                    for (const auto& n : item.names) out.push_back(n.name);
                }
            }
        }
    }
    for (const char* section : {"images", "particles", "sounds", "copies"}) appendSection(*this, section, "file", out);
    // Marks where the names begin that have a picture beside their main file.
    size_t first = out.size();
    appendSection(*this, "fonts", "file", out);
    appendSection(*this, "maps", "file", out);
    appendSection(*this, "regionMaps", "file", out);
    // The end is read once before the loop, because each pass appends to the same list and would
    // otherwise move it on without limit.
    for (size_t i = first, end = out.size(); i < end; ++i) out.push_back(sibling(out[i], ".png"));
    return out;
}

std::vector<std::string> AssetManifest::patterns() const {
    std::vector<std::string> out;
    // Looks at one value without its group, so a pattern set on a group is listed once and not
    // again for each item. Bare strings have no keys and are passed over.
    auto collect = [&out](const rapidjson::Value& v, const char* key) {
        Params p(&v, nullptr);
        std::string name = p.str(key, "");
        if (name.find('%') != std::string::npos) out.push_back(name);
    };
    // Entries of a list and the items of its groups.
    auto collectAll = [&collect](const rapidjson::Value* list, const char* key) {
        if (list == nullptr || !list->IsArray()) return;
        for (const auto& group : list->GetArray()) {
            collect(group, key);
            if (const auto* items = member(&group, "items"); items != nullptr && items->IsArray()) {
                for (const auto& item : items->GetArray()) collect(item, key);
            }
        }
    };
    if (const auto* sheets = member(&doc_, "sheets"); sheets != nullptr && sheets->IsArray()) {
        for (const auto& sheet : sheets->GetArray()) collectAll(member(&sheet, "frames"), "name");
    }
    for (const char* section : {"images", "sounds"}) collectAll(member(&doc_, section), "file");
    // Patterns listed here are taken as they are, without the test for a percent sign.
    if (const auto* extra = member(&doc_, "patterns"); extra != nullptr && extra->IsArray()) {
        for (const auto& v : extra->GetArray()) {
            if (const auto* p = member(&v, "pattern"); p != nullptr && p->IsString()) out.push_back(p->GetString());
        }
    }
    return out;
}

// A missing key gives an empty list, and entries that are not strings are skipped.
std::vector<std::string> AssetManifest::nameList(const char* key) const {
    std::vector<std::string> out;
    if (const auto* r = member(&doc_, key); r != nullptr && r->IsArray()) {
        for (const auto& v : r->GetArray()) {
            if (v.IsString()) out.push_back(v.GetString());
        }
    }
    return out;
}

}  // namespace assetgen

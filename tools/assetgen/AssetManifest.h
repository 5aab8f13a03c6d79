// The asset manifest (assets/manifest.json): every sheet with its frames, every
// loose image, font, particle file, map, sound and copied file the game loads,
// with the drawing style and parameters of each. The asset generator walks it
// to write the resource folder; the asset tests read it to check that every
// name the code asks for exists.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace assetgen {

// One concrete name produced from a manifest entry: a pattern such as
// "banner_%d.png" with values, or an image prefix with button states, becomes
// several of these.
struct ExpandedName {
    std::string name;   // final file or frame name
    int index = 0;      // the %d value, or the position in the value list
    std::string value;  // the %s value, empty when none
    std::string state;  // "normal", "pressed", "disabled"; empty when none
    int ordinal = 0;    // position in the expansion (picks colours and emblems)

    // Words drawn for this name: %s takes its value and %d its number.
    std::string filled(std::string words) const;
};

// A manifest entry with the group it belongs to: parameters are looked up in
// the item first and then in the group, so a group carries the shared style.
class Params {
public:
    Params(const rapidjson::Value* item, const rapidjson::Value* group) : item_(item), group_(group) {}

    // Queries with defaults for absent keys.
    bool has(const char* key) const;
    double num(const char* key, double fallback) const;
    int integer(const char* key, int fallback) const;
    std::string str(const char* key, const std::string& fallback) const;
    const rapidjson::Value* find(const char* key) const;

private:
    const rapidjson::Value* item_;   // the entry itself; never null
    const rapidjson::Value* group_;  // the enclosing group; null when none
};

// One item of a section, ready to be expanded and drawn.
struct ManifestItem {
    Params params;
    std::vector<ExpandedName> names;
};

class AssetManifest {
public:
    // Creation: reads and validates the JSON file.
    bool load(const std::string& path, std::string& error);

    // Queries.
    const rapidjson::Document& document() const { return doc_; }
    // Items of a top-level section ("images", "fonts", ...) or of one sheet.
    std::vector<ManifestItem> items(const rapidjson::Value& section, const char* nameKey) const;
    // Every concrete file and frame name the generator writes.
    std::vector<std::string> allNames() const;
    // Names that stay patterns in code (with %d or %s).
    std::vector<std::string> patterns() const;
    // A list of names under a top-level key: "runtimeFiles" (files the game
    // writes itself) or "builtByOtherTools" (package files other build tools write).
    std::vector<std::string> nameList(const char* key) const;

    // Expansion of one entry's name key with its values, range and states.
    static std::vector<ExpandedName> expand(const Params& params, const char* nameKey);

private:
    rapidjson::Document doc_;  // the parsed manifest; null until load succeeds
};

}  // namespace assetgen

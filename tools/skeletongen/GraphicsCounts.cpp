/*
 * Loads seven counts from a JSON object into the struct, refusing any that is absent, not an
 * integer or negative.
 */
#include "GraphicsCounts.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

bool GraphicsCounts::read(const std::string& path, std::string* error) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document document;
    // The stream is tested first, so a file that did not open is never parsed.
    if (!in || document.Parse(text.str().c_str()).HasParseError() || !document.IsObject()) {
        *error = "cannot read " + path;
        return false;
    }
    const std::pair<const char*, int*> fields[] = {
        {"MaleOutfits", &maleOutfits},
        {"FemaleOutfits", &femaleOutfits},
        {"MaleHeads", &maleHeads},
        {"FemaleHeads", &femaleHeads},
        {"Hats", &hats},
        {"Glasses", &glasses},
        {"Armbands", &armbands},
    };
    // Counts are stored as they pass, so those before a bad one are already changed when this
    // returns false.
    for (const auto& [key, value] : fields) {
        auto found = document.FindMember(key);
        if (found == document.MemberEnd() || !found->value.IsInt() || found->value.GetInt() < 0) {
            *error = path + ": \"" + key + "\" is missing or not a count";
            return false;
        }
        *value = found->value.GetInt();
    }
    return true;
}

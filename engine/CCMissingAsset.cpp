#include "engine/CCMissingAsset.h"

#include <algorithm>
#include <set>

#include "platform/base/CCLog.h"

namespace engine {

namespace {

std::vector<std::string>& kept() {
    static std::vector<std::string> reports;
    return reports;
}

// Each name is logged once a run, however often it is asked for.
std::set<std::string>& logged() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void CCMissingAsset::report(const char* kind, const std::string& name) {
    if (name.empty()) return;  // nothing was named: an optional picture left out
    const std::string line = std::string(kind) + " " + name;
    if (logged().insert(line).second) CCLog("missing %s", line.c_str());
    std::vector<std::string>& reports = kept();
    if (std::find(reports.begin(), reports.end(), line) == reports.end()) reports.push_back(line);
}

void CCMissingAsset::reportGlyph(const std::string& fntFile, unsigned short unit) {
    if (unit < 32 || unit > 126) return;
    report("glyph", fntFile + " '" + std::string(1, static_cast<char>(unit)) + "'");
}

const std::vector<std::string>& CCMissingAsset::reports() {
    return kept();
}

std::vector<std::string> CCMissingAsset::takeReports() {
    std::vector<std::string> taken;
    taken.swap(kept());
    return taken;
}

}  // namespace engine

/*
 * Keeps achievements and scores in a property list that is read anew for each operation and, for a
 * change, written back whole; only the signed-in flag lives in memory. The operations share one
 * pattern: signedInError, then read, then the change and write, with an empty error string as the
 * leave to go on. Whatever error is left at the end goes to the handler.
 */
#include "platform/LocalGameCenter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/CCDictionary.h"
#include "engine/CCPropertyList.h"
#include "engine/CCString.h"
#include "platform/base/PlatformPaths.h"

namespace platform {

namespace {

// These names are stored in the file. Under a changed name readSection would find no section and
// take it as empty.
const char* const kAchievementsKey = "achievements";
const char* const kScoresKey = "scores";
const char* const kDamaged = "The Game Center file is damaged.";

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// strtod also accepts "nan" and "inf". NaN passes both range comparisons, so isfinite has to turn
// it away.
bool parsePercent(const char* text, double* out) {
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < 0 || value > 100) {
        return false;
    }
    *out = value;
    return true;
}

// Any whole number that fits is taken, negative ones too, as a leaderboard score has no fixed
// range here.
bool parseScore(const char* text, long long* out) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE) return false;
    *out = value;
    return true;
}

// Each entry of a section through the parser; false when the section is not
// a dictionary of texts or a text does not parse.
template <typename Value, typename Parse>
bool readSection(engine::CCDictionary* root, const char* key, Parse parse, std::map<std::string, Value>* out) {
    engine::CCObject* section = root->objectForKey(key);
    if (!section) return true;  // nothing stored yet
    auto* entries = dynamic_cast<engine::CCDictionary*>(section);
    if (!entries) return false;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(entries, element) {
        // A value of another type gives null here, and one bad entry fails the whole section.
        auto* text = dynamic_cast<engine::CCString*>(element->getObject());
        Value value{};
        if (!text || !parse(text->getCString(), &value)) return false;
        (*out)[element->getStrKey()] = value;
    }
    return true;
}

}  // namespace

// The maps are sorted by key, which gives the loaders their identifier and category order.
struct LocalGameCenter::Stored {
    std::map<std::string, double> achievements;  // identifier -> percent complete
    std::map<std::string, long long> scores;     // category -> best score
};

LocalGameCenter* LocalGameCenter::shared() {
    static LocalGameCenter center;
    return &center;
}

// Worked out on each call, so a change of the documents folder takes effect at the next operation.
std::string LocalGameCenter::storePath() {
    return PlatformPaths::documentsPath() + "GameCenter.plist";
}

std::string LocalGameCenter::signedInError() const {
    return authenticated_ ? "" : "The local player has not been authenticated.";
}

void LocalGameCenter::authenticate(const Completion& done) {
    // Set before the handler runs, so the handler can already load or report.
    authenticated_ = true;
    if (done) done("");
}

bool LocalGameCenter::read(Stored* stored, std::string* error) const {
    const std::string path = storePath();
    // No file is a success with nothing stored, which lets the first report create it.
    if (!fileExists(path)) return true;
    engine::CCObject* root = engine::CCPropertyList::readFile(path);
    auto* dictionary = dynamic_cast<engine::CCDictionary*>(root);
    // A root that is no dictionary stops the chain before the sections are touched. The values are
    // copied into the maps, so root can be released right after, whatever its type.
    bool ok = dictionary && readSection<double>(dictionary, kAchievementsKey, parsePercent, &stored->achievements) &&
              readSection<long long>(dictionary, kScoresKey, parseScore, &stored->scores);
    if (root) root->release();
    if (!ok) *error = kDamaged;
    return ok;
}

bool LocalGameCenter::write(const Stored& stored, std::string* error) const {
    engine::CCDictionary* root = engine::CCDictionary::create();
    engine::CCDictionary* achievements = engine::CCDictionary::create();
    engine::CCDictionary* scores = engine::CCDictionary::create();
    char text[64];
    for (const auto& entry : stored.achievements) {
        // Numbers are stored as texts because readSection accepts nothing else. 17 significant
        // digits bring a double back exactly: 0.1 is written as 0.10000000000000001 and reads as
        // the same value.
        std::snprintf(text, sizeof text, "%.17g", entry.second);
        achievements->setObject(engine::CCString::create(text), entry.first);
    }
    for (const auto& entry : stored.scores) {
        std::snprintf(text, sizeof text, "%lld", entry.second);
        scores->setObject(engine::CCString::create(text), entry.first);
    }
    root->setObject(achievements, kAchievementsKey);
    root->setObject(scores, kScoresKey);
    if (engine::CCPropertyList::writeDictionary(root, storePath())) return true;
    *error = "The Game Center file could not be written.";
    return false;
}

void LocalGameCenter::loadAchievements(const AchievementsLoaded& done) const {
    std::vector<LocalAchievement> list;
    std::string error = signedInError();
    Stored stored;
    if (error.empty() && read(&stored, &error)) {
        for (const auto& entry : stored.achievements) list.push_back({entry.first, entry.second});
    }
    // The load calls run done without testing it, so they need a real handler; the reporting calls
    // also take an empty one.
    done(list, error);
}

void LocalGameCenter::reportAchievement(const LocalAchievement& achievement, const Completion& done) {
    std::string error = signedInError();
    Stored stored;
    if (error.empty() && read(&stored, &error)) {
        // A new identifier starts at 0 and progress never falls: with 50 stored, a report of 30
        // keeps 50 and one of 80 stores 80.
        double& percent = stored.achievements[achievement.identifier];
        if (achievement.percentComplete > percent) percent = achievement.percentComplete;
        write(stored, &error);
    }
    if (done) done(error);
}

void LocalGameCenter::resetAchievements(const Completion& done) {
    std::string error = signedInError();
    Stored stored;
    // A damaged file is replaced rather than kept: resetting clears it anyway.
    if (error.empty()) {
        // Takes the read's error so that done hears only how the write went.
        std::string ignored;
        read(&stored, &ignored);
        stored.achievements.clear();
        write(stored, &error);
    }
    if (done) done(error);
}

void LocalGameCenter::reportScore(long long value, const std::string& category, const Completion& done) {
    std::string error = signedInError();
    Stored stored;
    if (error.empty() && read(&stored, &error)) {
        // Looked up with find because [] would start a new category at 0, and a first score of -5
        // would then be lost.
        auto best = stored.scores.find(category);
        if (best == stored.scores.end() || value > best->second) stored.scores[category] = value;
        write(stored, &error);
    }
    if (done) done(error);
}

void LocalGameCenter::loadBestScore(const std::string& category, const ScoreLoaded& done) const {
    std::string error = signedInError();
    Stored stored;
    if (error.empty() && read(&stored, &error)) {
        auto best = stored.scores.find(category);
        // A category without a score falls through to the last line and answers 0, false and an
        // empty error; a failure differs from it only by its error text. The return keeps done
        // from running twice.
        if (best != stored.scores.end()) {
            done(best->second, true, "");
            return;
        }
    }
    done(0, false, error);
}

void LocalGameCenter::loadScores(const ScoresLoaded& done) const {
    std::vector<std::pair<std::string, long long>> scores;
    std::string error = signedInError();
    Stored stored;
    if (error.empty() && read(&stored, &error)) scores.assign(stored.scores.begin(), stored.scores.end());
    done(scores, error);
}

}  // namespace platform

/*
 * Fills global limits and counts from two independent sources, the game data's Config rows and a
 * JSON file. readGraphicsConfig only finds and loads the file, then hands its bytes to
 * applyGraphicsConfig, which checks the text before it writes the first global. A rejected text
 * therefore leaves the earlier counts standing, while an accepted one overwrites all eight.
 */
#include "app/StartupConfig.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <memory>

#include "db/KWGDataDb.h"
#include "engine/CCFileUtils.h"
#include "rules/GameConfigLimits.h"
#include "rules/GameValues.h"
#include "rules/PortraitParts.h"

namespace {

// Config row ids.
constexpr int kMaxCrewLevelRow = 1;
constexpr int kMaxJobRankRow = 2;
constexpr int kMaxOfficerJobsRow = 3;
constexpr int kArmorCurveCapRow = 200;
constexpr int kArmorReductionCapRow = 201;
constexpr int kShieldCurveCapRow = 202;
constexpr int kShieldReductionCapRow = 203;

const char* const kGraphicsConfigFile = "graphicsConfig.json";

int64_t integerMember(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    // IsInt64 is false for 3.0 and for "3" in quotes, so both read as 0, just as an absent name
    // does.
    if (member == object.MemberEnd() || !member->value.IsInt64()) {
        return 0;
    }
    return member->value.GetInt64();
}

// The portrait builder keeps its counts in plain ints; a count that does not
// fit is no count at all.
int portraitCount(int64_t value) {
    // The range is tested before the cast: 2147483647 passes, while 2147483648 and -1 both give 0.
    return value >= 0 && value <= INT32_MAX ? static_cast<int>(value) : 0;
}

}  // namespace

void StartupConfig::cacheConfigRows(KWGDataDb* dataDb) {
    maxCrewLevel = dataDb->readConfig(kMaxCrewLevelRow);
    maxJobRank = dataDb->readConfig(kMaxJobRankRow);
    maxOfficerJobs = dataDb->readConfig(kMaxOfficerJobsRow);
    // Armour comes before shield, and each curve cap before its reduction cap; swapped arguments
    // would still compile.
    setArmorShieldCaps(dataDb->readConfig(kArmorCurveCapRow), dataDb->readConfig(kArmorReductionCapRow),
                       dataDb->readConfig(kShieldCurveCapRow), dataDb->readConfig(kShieldReductionCapRow));
}

bool StartupConfig::applyGraphicsConfig(const char* text, size_t length) {
    if (text == nullptr) {
        return false;
    }
    rapidjson::Document config;
    config.Parse(text, length);
    // Valid JSON such as [1, 2] is refused too, because FindMember may only be called on an
    // object.
    if (config.HasParseError() || !config.IsObject()) {
        return false;
    }
    MaleOutfits = portraitCount(integerMember(config, "MaleOutfits"));
    FemaleOutfits = portraitCount(integerMember(config, "FemaleOutfits"));
    MaleHeads = portraitCount(integerMember(config, "MaleHeads"));
    FemaleHeads = portraitCount(integerMember(config, "FemaleHeads"));
    hatCount = integerMember(config, "Hats");
    glassesCount = integerMember(config, "Glasses");
    armbandCount = integerMember(config, "Armbands");
    gloveCount = integerMember(config, "Gloves");
    return true;
}

bool StartupConfig::readGraphicsConfig() {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(kGraphicsConfigFile);
    unsigned long size = 0;
    // The array form frees the buffer with delete[] on every return; that is late enough, as only
    // numbers are kept from the parsed text.
    std::unique_ptr<unsigned char[]> data(files->getFileData(path.c_str(), "rb", &size));
    if (!data) {
        return false;
    }
    return applyGraphicsConfig(reinterpret_cast<const char*>(data.get()), size);
}

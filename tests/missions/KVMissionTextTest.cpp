// Mission texts and words: the safe filler of data texts, the fixed word
// pools, and where a good is supplied.
#include <string>

#include <gtest/gtest.h>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/KVEResourcesByResourceModel.h"
#include "tests/support/world/MissionSaveFixture.h"

// Pins exact strings from three text helpers. The first two tests call fill and resourceSupplyText
// directly, without an object, while the third asks a factory from the mission fixture for flavour
// words. Each test keeps to one table or one model, so a failure names the input that went wrong.
TEST(MissionTextTest, DataTextsAreFilledNeverFormatted) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"Meet %s on %s.", "Meet Ysolde on Varn."},
        {"%d units", "Ysolde units"},
        {"Pay 15% up front, 100%% on delivery", "Pay 15% up front, 100% on delivery"},
        {"%n%x%p%08d%", "%n%x%p%08d%"},
        {"%s, %s and %s", "Ysolde, Varn and "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The names go in by order: each %s or %d takes the next one, so the third %s of "%s, %s
        // and %s" comes out empty and "%d units" gives "Ysolde units". A doubled %% becomes one %,
        // while other percent marks, such as %08d or a lone % at the end, stay as they are.
        EXPECT_EQ(KVMissionText::fill(c.format, {"Ysolde", "Varn"}), c.expected);
    }
}

TEST(MissionTextTest, SupplyTextNamesTheSupplyingZones) {
    KVEResourcesByResourceModel* resource = KVEResourcesByResourceModel::create();
    resource->setId(3);
    resource->setMineEcon(6);
    resource->setRefineEcon(2);
    resource->setIndustEcon(-3);
    // A negative level keeps Industry out of the sentence, while 6 and 2 put Mining and Refinery
    // in.
    resource->setLegal(3);
    EXPECT_EQ(KVMissionFactory::resourceSupplyText(resource),
              "Supplied by Mining, Refinery Zones with Trade Law 3 or less.");
    // Only the id changes here; the zone levels and the law stay set, yet the sentence no longer
    // mentions them.
    resource->setId(51);
    EXPECT_EQ(KVMissionFactory::resourceSupplyText(resource), "Supplied by a Contact who sells Rare Goods.");
}

class MissionWordsTest : public MissionSaveFixture {};

TEST_F(MissionWordsTest, PoolsWithoutADrawGiveTheirWordsByKindAndSelector) {
    KVMissionFactory* maker = factory(-1, 4, 999);
    const struct {
        int pool, kind, selector;
        const char* word;
    } cases[] = {
        {22, 12, 11, "nearing completion"},
        {22, 12, 10, "hanging"},
        {22, 12, 9, "delayed"},
        {22, 8, -1, "hanging"},
        {22, 9, 6, "abandoned"},
        {22, 3, 0, ""},
        {21, 9, 4, "destroyed medical station"},
        {21, 10, -2, "ancient munitions base"},
        {21, 3, 0, "orbital wreckage"},
        {13, 0, 0, "base camp"},
        {14, 0, 0, "agents"},
        {15, 0, 0, "an upcoming operation"},
        {20, 13, 0, ""},
        {23, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pool) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.selector));
        EXPECT_EQ(maker->flavourWord(c.pool, c.kind, c.selector), c.word);
    }
}

// The intel sale on a launched captain's game: the contact screen's Sell
// Intel and Sell Scientific Intel services open the sale screen, a tap on a
// record builds the contact's offer, and the Sell button sells the whole
// record: the credits, the score, the conflict points, the contact's
// influence and the captain's Personal and faction Rep (through the contact
// screen), the turn and the deleted record, all committed.
#include <gtest/gtest.h>

#include <string>

#include "ContactStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDataList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

// A record to sell and what its sale must leave in the save.
struct SaleCase {
    const char* name;
    bool science;        // faction 50 instead of another faction of the galaxy
    bool ofTheConflict;  // the record concerns the conflict of the two factions
    int units;
    int unitPrice;       // the offer, per unit
    int conflictPoints;  // scored for the contact's faction
    int influence;       // the contact's gain, shrunk by the influence it has (40)
    int personalRep;
    int factionRep;
    int scoreType;
};

const SaleCase kSales[] = {
    // 150 for intel without a conflict, 50 more for the conflict it touches.
    {"IntelWithoutConflict", false, false, 1, 200, 1, 1, 1, 0, 28},
    {"IntelOfTheConflict", false, true, 1, 600, 1, 1, 1, 0, 28},
    {"ScientificIntel", true, false, 2, 600, 2, 1, 3, 1, 49},
};

class ContactIntelSaleTest : public ContactStage, public ::testing::WithParamInterface<SaleCase> {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The sale screen opened from the contact's service panel.
    KVZoneContactDataList* openSale(int contactId, int service) {
        details = openContact(contactId);
        if (details == nullptr) return nullptr;
        details->getFactionRank()->setRep(0);
        if (!details->showServicePanel(service)) return nullptr;
        details->performService(service, 0);
        advance(0.6f);
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* screen = dynamic_cast<KVZoneContactDataList*>(children->objectAtIndex(i))) return screen;
        }
        return nullptr;
    }

    KVZoneContactDetails* details = nullptr;
};

TEST_P(ContactIntelSaleTest, ASaleWritesItsRowsAndCommits) {
    const SaleCase& sale = GetParam();
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    ASSERT_NE(captain, nullptr);
    for (int trait : {176, 178, 215, 224}) ASSERT_FALSE(captain->hasTrait(trait)) << trait;
    const int contactId = seedContact({74, 5, 40});
    const int faction = committed("SELECT factionId FROM GameContact WHERE _id = " + std::to_string(contactId) + ";");
    const int other = faction == 3 ? 4 : 3;
    const int turn = map->getGameData()->getTurn();
    // One conflict between the contact's faction and the other; no crew
    // talent ready; no records but the one for sale.
    changeSave("DELETE FROM GameConflict; DELETE FROM GameRecord; DELETE FROM GameContactLink;");
    changeSave(rowFormat("UPDATE GameTalent SET talentUsedTurn = %d;", turn));
    changeSave(
        rowFormat("INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, "
                  "factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, "
                  "factionScore2Player, blockId) VALUES (%d, %d, %d, %d, 2, 10, 12, 1, 0, 0, 0, 0);",
                  faction, other, turn - 20, turn + 500));
    const int conflictId = committed("SELECT max(_id) FROM GameConflict;");
    changeSave(
        rowFormat("INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, turnCreated) VALUES "
                  "(%d, 1, %d, %d, %d);",
                  sale.science ? 50 : other, sale.ofTheConflict ? conflictId : 0, sale.units, turn));
    const int recordId = committed("SELECT max(_id) FROM GameRecord;");
    const int money = map->getGameData()->getMoney();
    const int score = committed(
        rowFormat("SELECT coalesce(max(scoreValue), 0) FROM GameScore WHERE scoreType = %d;", sale.scoreType));

    KVZoneContactDataList* list =
        openSale(contactId, sale.science ? KVContactServiceSellScience : KVContactServiceSellIntel);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), 1);
    list->onRowTouched(0);
    EXPECT_EQ(list->getOfferPrice(), sale.unitPrice);
    list->sellRecord(nullptr);
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_EQ(list->getSelectedRow(), -1);

    const std::string contact = std::to_string(contactId);
    EXPECT_EQ(committed("SELECT count(*) FROM GameRecord WHERE _id = " + std::to_string(recordId) + ";"), 0);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), money + sale.unitPrice * sale.units);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), std::max(turn, 34) + 1);
    EXPECT_EQ(committed(rowFormat("SELECT scoreValue FROM GameScore WHERE scoreType = %d;", sale.scoreType)),
              score + sale.units);
    ASSERT_EQ(map->conflictScores.size(), 1u);
    EXPECT_EQ(map->conflictScores[0], (std::array<int, 3>{conflictId, faction, sale.conflictPoints}));
    EXPECT_EQ(committed("SELECT influenceScore FROM GameContact WHERE _id = " + contact + ";"), 40 + sale.influence);
    EXPECT_EQ(committed("SELECT contactRep FROM GameContact WHERE _id = " + contact + ";"), 5 + sale.personalRep);
    EXPECT_EQ(committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", faction)), sale.factionRep);
}

TEST_F(ContactIntelSaleTest, EscapeLeavesTheSaleForTheContact) {
    const int contactId = seedContact({74, 5, 40});
    changeSave(
        "DELETE FROM GameRecord; INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, "
        "turnCreated) VALUES (3, 1, 0, 1, 1);");
    KVZoneContactDataList* list = openSale(contactId, KVContactServiceSellIntel);
    ASSERT_NE(list, nullptr);
    list->keyBackClicked();
    advance(0.6f);
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->getChildren()->containsObject(details));
    EXPECT_EQ(committed("SELECT count(*) FROM GameRecord;"), 1) << "leaving sells nothing";
}

INSTANTIATE_TEST_SUITE_P(Sales, ContactIntelSaleTest, ::testing::ValuesIn(kSales),
                         [](const ::testing::TestParamInfo<SaleCase>& info) { return info.param.name; });

}  // namespace

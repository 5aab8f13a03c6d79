#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEContactTraitModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KWGGameDbContactTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        // Two contact types (one with no power, which never makes an enemy)
        // and a small trait group; the sample catalogue may lack the tables.
        runSql(
            KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(),
            "CREATE TABLE IF NOT EXISTS Contact (_id INTEGER PRIMARY KEY, typeName TEXT, description TEXT,"
            " defaultFaceId INTEGER, offerMission INTEGER, offerRank INTEGER, offerPermit INTEGER,"
            " offerEdict INTEGER, offerMarket INTEGER, offerRecruit INTEGER, offerService INTEGER,"
            " offerBuyRumor INTEGER, offerBuyData INTEGER, offerPardon INTEGER, offerDiscount INTEGER,"
            " minRep INTEGER, notWanted INTEGER, startingContact INTEGER, zoneTypeHint INTEGER,"
            " baseInfluence INTEGER, unlockId INTEGER, powerLevel INTEGER);"
            "CREATE TABLE IF NOT EXISTS ContactTrait (_id INTEGER PRIMARY KEY, name TEXT, traitDesc TEXT,"
            " traitIcon TEXT, traitGroupId INTEGER, traitScore INTEGER);"
            "INSERT OR REPLACE INTO Contact (_id, typeName, offerMission, offerRank, baseInfluence, unlockId, "
            "powerLevel) VALUES"
            " (1, 'Broker', 3, 1, 20, -1, 2), (2, 'Clerk', 0, 0, 5, -1, 0);"
            "INSERT OR REPLACE INTO ContactTrait (_id, name, traitDesc, traitIcon, traitGroupId, traitScore) VALUES"
            " (12, 'Greedy', 'wants more', 'greedy.png', 903, 0), (13, 'Frugal', 'pays less', 'frugal.png', 903, 5);");
        game.open(1, 1);
        game.beginTransaction();
    }

    int addContact(int type, int zone, int knows, int influence = 50, int faction = 1) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setContactId(type);
        contact->setMapZoneId(zone);
        contact->setCharacterKnows(knows);
        contact->setInfluenceScore(influence);
        contact->setInfluenceScoreMax(influence);
        contact->setFactionId(faction);
        contact->setDisplayName("Ser O'Vann");
        return static_cast<int>(game.insertGameContact(contact));
    }
    void store(const std::string& sql) {
        game.commitTransaction();
        runSql(savePath(1), KVEDbKeys::save(), sql);
        game.beginTransaction();
    }
    int count(const std::string& table, const std::string& where) {
        game.commitTransaction();
        int rows = openKeyed(savePath(1), KVEDbKeys::save())
                       ->queryInt(("SELECT COUNT(*) FROM " + table + " WHERE " + where + ";").c_str(), -1);
        game.beginTransaction();
        return rows;
    }
    int countLinks(const std::string& where) { return count("GameContactLink", where); }
    void link(int from, int to, int score) {
        KVEGameContactLinkModel* row = KVEGameContactLinkModel::create();
        row->setGameContactId1(from);
        row->setGameContactId2(to);
        row->setLinkTypeId(1);
        row->setLinkScore(score);
        game.insertGameContactLink(row);
    }
};

TEST_F(KWGGameDbContactTest, FullViewBringsResidenceAndTypeButNotTheUnlinked) {
    int placed = addContact(1, 3, 1);
    int unlinked = addContact(1, -1, 1);
    KVEGameContactModel* contact = game.readGameContact(placed);
    EXPECT_EQ(contact->getDisplayName(), "Ser O'Vann");
    EXPECT_EQ(contact->getZoneName(), "Moon Mines");
    EXPECT_EQ(contact->getPlanetName(), "Kessler Moon");
    EXPECT_EQ(contact->getQuadName(), "Kessler Reach");
    EXPECT_EQ(contact->getQuadId(), 1);
    EXPECT_EQ(contact->getWorldId(), 2);
    EXPECT_EQ(contact->getTypeName(), "Broker");
    EXPECT_EQ(contact->getOfferMission(), 3);
    EXPECT_EQ(contact->getPowerLevel(), 2);
    EXPECT_EQ(game.readGameContact(unlinked)->getId(), -1);

    KVEGameContactModel* listed = static_cast<KVEGameContactModel*>(game.readGameContacts()->objectAtIndex(0));
    EXPECT_EQ(listed->getZoneType(), 9);
    EXPECT_EQ(game.readGameContactsByQuadrant(1, 0)->count(), 1u);
    EXPECT_EQ(game.readGameContactsByPlanet(2, 0)->count(), 1u);
    EXPECT_EQ(game.readGameContactIdsByFaction(1, 0), std::vector<int>{placed});
    EXPECT_TRUE(game.readGameContactIdsByFaction(2, 0).empty());
    EXPECT_EQ(game.readGameContactsUnlinked()->count(), 1u);
    EXPECT_EQ(game.readGameContactsByZone(-1)->count(), 1u);
    EXPECT_EQ(game.readGameContactRandomByType(1)->getId(), -1);  // both are known
}

// A stored value past a bound would swallow the next change the other way:
// each bulk change keeps it on the scale, so the change after it counts.
TEST_F(KWGGameDbContactTest, BulkInfluenceChangesStayWithinTheBounds) {
    struct Case {
        const char* what;
        int start;
        int first;
        int second;
        int expected;
    };
    const Case cases[] = {
        {"zone", 90, 30, -5, 95},    {"zone", 5, -200, 3, -7},   {"faction", 90, 30, -5, 95},
        {"faction", 5, -200, 3, -7}, {"region", 90, 30, -5, 95}, {"planet", 5, -200, 3, -7},
    };
    const int planet = game.readMapZone(3)->getPlanetId();
    const int region = game.readMapPlanetById(planet)->getRegionId();
    for (const Case& c : cases) {
        int id = addContact(1, 3, 1, c.start, 4);
        auto change = [&](int delta) {
            const std::string what = c.what;
            if (what == "zone") {
                return game.updateGameContactInfluenceByZone(3, delta);
            }
            if (what == "faction") {
                return game.updateGameContactInfluenceByFaction(4, delta);
            }
            if (what == "region") {
                return game.updateGameContactInfluenceByRegion(region, delta);
            }
            return game.updateGameContactInfluenceByPlanet(planet, delta);
        };
        EXPECT_EQ(change(c.first), 1) << c.what;
        EXPECT_EQ(change(c.second), 1) << c.what;
        EXPECT_EQ(game.readGameContact(id)->getInfluenceScore(), c.expected) << c.what << " from " << c.start;
        game.deleteGameContact(id);
    }
}

TEST_F(KWGGameDbContactTest, UpdateKeepsCreationTurnAndName) {
    int id = addContact(1, 3, 0);
    KVEGameContactModel* contact = game.readGameContact(id);
    contact->setDisplayName("Other");
    contact->setCreatedTurn(77);
    contact->setCharacterKnows(1);
    contact->setIsStarred(1);
    EXPECT_EQ(game.updateGameContact(contact), 1);
    KVEGameContactModel* again = game.readGameContact(id);
    EXPECT_EQ(again->getDisplayName(), "Ser O'Vann");
    EXPECT_EQ(again->getCreatedTurn(), 0);
    EXPECT_EQ(again->getIsStarred(), 1);
    EXPECT_EQ(game.countGameContactsKnownByZone(3), 1);
    EXPECT_EQ(game.removeGameContactRep(id, 5), 1);
    EXPECT_EQ(game.readGameContact(id)->getContactRep(), -5);
}

TEST_F(KWGGameDbContactTest, EnemyPickNeedsPowerRepAndInfluence) {
    int weak = addContact(2, 3, 0, 50);
    int fresh = addContact(1, 3, 0, 9);
    int enemy = addContact(1, 3, 0, 10);
    for (int id : {weak, fresh, enemy}) {
        game.removeGameContactRep(id, 21);
    }
    KVEGameContactModel* pick = game.readGameContactEnemyRandom();
    EXPECT_EQ(pick->getId(), enemy);
    EXPECT_EQ(pick->getBaseInfluence(), 20);
    EXPECT_EQ(game.readGameContactRandomFromWildZone()->getZoneType(), 0);
    EXPECT_NE(game.readGameContactRandomFromWildZone()->getId(), -1);
}

TEST_F(KWGGameDbContactTest, LinksReadBothWaysAndDeleteCountsThem) {
    int a = addContact(1, 3, 1);
    int b = addContact(1, 5, 1);
    int c = addContact(2, -1, 0);
    link(a, b, 40);
    link(a, c, -60);
    link(b, a, 25);
    engine::CCArray* to = game.readGameContactsByLinkTo(a, -200, 200);
    ASSERT_EQ(to->count(), 1u);
    EXPECT_EQ(static_cast<KVEGameContactModel*>(to->objectAtIndex(0))->getId(), b);
    EXPECT_EQ(static_cast<KVEGameContactModel*>(to->objectAtIndex(0))->getLinkScore(), 25);
    EXPECT_EQ(game.readGameContactsByLinkScore(a, -200, 200)->count(), 2u);
    EXPECT_EQ(game.readGameContactsByLinkScore(a, 0, 200)->count(), 1u);
    EXPECT_EQ(game.readGameContactLink(a, c)->getLinkScore(), -60);
    EXPECT_EQ(game.readGameContactLink(c, a)->getId(), -1);
    EXPECT_EQ(game.deleteGameContactLink(c, a), 0);
    // One direction goes; the other stays.
    EXPECT_EQ(game.deleteGameContactLink(b, a), 1);
    EXPECT_EQ(game.readGameContactLink(b, a)->getId(), -1);
    EXPECT_EQ(game.readGameContactLink(a, b)->getLinkScore(), 40);
    EXPECT_EQ(game.deleteGameContact(a), 3);
    EXPECT_EQ(game.readGameContactLinks(b, 0)->count(), 0u);
    EXPECT_EQ(game.deleteGameContact(999), 0);
}

// The row writers compile a table's SQL once per open and keep it: each row
// still gets its own values, and a save closed and opened again compiles it
// afresh.
TEST_F(KWGGameDbContactTest, LinkRowsWrittenInARowKeepTheirOwnValuesAcrossAReopen) {
    int a = addContact(1, 3, 1);
    int b = addContact(1, 5, 1);
    int c = addContact(2, -1, 0);
    link(a, b, 40);
    link(a, c, -60);
    game.commitTransaction();
    game.close();
    game.open(1, 1);
    game.beginTransaction();
    link(b, c, 7);
    EXPECT_EQ(game.readGameContactLink(a, b)->getLinkScore(), 40);
    EXPECT_EQ(game.readGameContactLink(a, c)->getLinkScore(), -60);
    EXPECT_EQ(game.readGameContactLink(b, c)->getLinkScore(), 7);
    EXPECT_EQ(countLinks("linkTypeId = 1"), 3);
}

TEST_F(KWGGameDbContactTest, TraitsJoinTheirTypeAndBuildAProfile) {
    int id = addContact(1, 3, 1);
    for (int trait : {12, 13}) {
        KVEGameContactTraitModel* row = KVEGameContactTraitModel::create();
        row->setGameContactId(id);
        row->setTraitId(trait);
        row->setCharacterKnows(trait == 12 ? 1 : 0);
        game.insertGameContactTrait(row);
    }
    EXPECT_EQ(game.readGameContactTraits(id, 1)->count(), 1u);
    engine::CCArray* traits = game.readGameContactTraits(id, 0);
    ASSERT_EQ(traits->count(), 2u);
    auto* second = static_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(1));
    EXPECT_EQ(second->getName(), "Frugal");
    EXPECT_EQ(second->getTraitScore(), 5);
    EXPECT_EQ(second->getTraitIcon(), "frugal.png");
    KVEGameContactModel* contact = game.readGameContact(id);
    contact->buildProfile(traits);
    EXPECT_EQ(contact->getKnownTraitsText(), "Greedy");
    EXPECT_FLOAT_EQ(contact->getMissionPaymentFactor(), 1.1f - 0.15f);

    EXPECT_EQ(game.readContactTraits(903)->count(), 2u);
    KVEContactTraitModel* random = game.readContactTraitRandom(903);
    EXPECT_TRUE(random->getId() == 12 || random->getId() == 13);
    EXPECT_EQ(random->getTraitIcon(), "");
    EXPECT_EQ(game.readContactTraitRandom(99)->getId(), -1);
}

// The list reads every known contact's traits at once: the same traits, in
// the same order, as reading each contact's own, and none of a contact the
// captain does not know.
TEST_F(KWGGameDbContactTest, KnownContactsTraitsAreEachContactsOwn) {
    const int known = addContact(1, 3, 1);
    const int bare = addContact(2, 3, 1);
    const int other = addContact(1, 5, 1);
    const int unknown = addContact(2, 5, 0);
    const struct {
        int contact;
        int trait;
        int knows;
    } rows[] = {{other, 13, 1}, {known, 13, 0}, {unknown, 12, 1}, {known, 12, 1}, {other, 12, 0}};
    for (const auto& row : rows) {
        KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
        trait->setGameContactId(row.contact);
        trait->setTraitId(row.trait);
        trait->setCharacterKnows(row.knows);
        game.insertGameContactTrait(trait);
    }
    for (int minKnows : {0, 1}) {
        engine::CCDictionary* all = game.readKnownContactsTraits(minKnows);
        EXPECT_EQ(all->objectForIntKey(unknown), nullptr) << "an unknown contact's traits, knows >= " << minKnows;
        // And the traits of some contacts only.
        engine::CCDictionary* some = game.readContactsTraits({known, bare}, minKnows);
        EXPECT_EQ(some->objectForIntKey(other), nullptr) << "a contact not asked for, knows >= " << minKnows;
        for (int contact : {known, bare, other}) {
            engine::CCArray* own = game.readGameContactTraits(contact, minKnows);
            auto* batched = static_cast<engine::CCArray*>(all->objectForIntKey(contact));
            auto* asked = static_cast<engine::CCArray*>(some->objectForIntKey(contact));
            if (contact != other) {
                EXPECT_EQ(asked != nullptr ? asked->count() : 0, own->count()) << "contact " << contact;
            }
            const unsigned int count = batched != nullptr ? batched->count() : 0;
            ASSERT_EQ(count, own->count()) << "contact " << contact << ", knows >= " << minKnows;
            for (unsigned int i = 0; i < count; ++i) {
                auto* mine = static_cast<KVEGameContactTraitModel*>(own->objectAtIndex(i));
                auto* theirs = static_cast<KVEGameContactTraitModel*>(batched->objectAtIndex(i));
                EXPECT_EQ(theirs->getId(), mine->getId());
                EXPECT_EQ(theirs->getName(), mine->getName());
                EXPECT_EQ(theirs->getTraitScore(), mine->getTraitScore());
            }
        }
    }
}

// A list of thousands reads every known contact's sort and filter columns
// first and completes a contact as it shows: the columns read first are the
// full read's, and a completed contact is the full read's, each its own,
// the others of the list left as they were.
TEST_F(KWGGameDbContactTest, ContactsReadBySortColumnsAreCompletedEachAsTheFullReadGivesIt) {
    const int first = addContact(1, 3, 1, 140, 4);  // influence over the scale
    const int second = addContact(2, 4, 1, -4, 2);
    addContact(1, 3, 0);     // not known
    addContact(1, -1, 1);    // lives nowhere
    addContact(9999, 3, 1);  // of no type the data knows
    store("UPDATE GameContact SET displayName = 'Ana Brel', contactRep = 7, isStarred = 3, faceId = 12 WHERE _id = " +
          std::to_string(second));
    engine::CCArray* full = game.readGameContacts();
    engine::CCArray* light = game.readKnownContactsSortColumns();
    ASSERT_EQ(light->count(), 2u);
    ASSERT_EQ(full->count(), 2u);
    auto byId = [](engine::CCArray* contacts, int id) -> KVEGameContactModel* {
        for (unsigned int i = 0; i < contacts->count(); ++i) {
            auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
            if (contact->getId() == id) return contact;
        }
        return nullptr;
    };
    for (int id : {first, second}) {
        KVEGameContactModel* whole = byId(full, id);
        KVEGameContactModel* sorted = byId(light, id);
        ASSERT_NE(sorted, nullptr) << id;
        EXPECT_EQ(sorted->getDisplayName(), whole->getDisplayName()) << id;
        EXPECT_EQ(sorted->getContactId(), whole->getContactId()) << id;
        EXPECT_EQ(sorted->getFactionId(), whole->getFactionId()) << id;
        EXPECT_EQ(sorted->getFaceId(), whole->getFaceId()) << id;
        EXPECT_EQ(sorted->getInfluenceScore(), whole->getInfluenceScore()) << id;
        EXPECT_EQ(sorted->getInfluenceScoreMax(), whole->getInfluenceScoreMax()) << id;
        EXPECT_EQ(sorted->getContactRep(), whole->getContactRep()) << id;
        EXPECT_EQ(sorted->getIsStarred(), whole->getIsStarred()) << id;
        EXPECT_EQ(sorted->getMapZoneId(), whole->getMapZoneId()) << id;
        EXPECT_EQ(sorted->getTypeName(), whole->getTypeName()) << id;
        EXPECT_EQ(sorted->getWorldId(), whole->getWorldId()) << id;
        EXPECT_EQ(sorted->getQuadId(), whole->getQuadId()) << id;
        EXPECT_EQ(sorted->getZoneName(), "") << id << ": only the sort columns";
    }
    engine::CCArray* one = engine::CCArray::create();
    one->addObject(byId(light, second));
    game.completeGameContacts(one);
    KVEGameContactModel* completed = byId(light, second);
    KVEGameContactModel* whole = byId(full, second);
    EXPECT_EQ(completed->getZoneName(), whole->getZoneName());
    EXPECT_EQ(completed->getPlanetName(), whole->getPlanetName());
    EXPECT_EQ(completed->getQuadName(), whole->getQuadName());
    EXPECT_EQ(completed->getZoneType(), whole->getZoneType());
    EXPECT_EQ(completed->getDescription(), whole->getDescription());
    EXPECT_EQ(completed->getOfferMission(), whole->getOfferMission());
    EXPECT_EQ(completed->getOfferMarket(), whole->getOfferMarket());
    EXPECT_EQ(completed->getPowerLevel(), whole->getPowerLevel());
    EXPECT_EQ(completed->getDisplayName(), "Ana Brel");
    EXPECT_EQ(byId(light, first)->getZoneName(), "") << "a contact not asked for";
}

TEST_F(KWGGameDbContactTest, ContactTypesLeaveThePowerLevelOut) {
    engine::CCArray* types = game.readContacts();
    KVEContactModel* broker = nullptr;
    for (unsigned int i = 0; i < types->count(); ++i) {
        auto* type = static_cast<KVEContactModel*>(types->objectAtIndex(i));
        if (type->getId() == 1) {
            broker = type;
        }
    }
    ASSERT_NE(broker, nullptr);
    EXPECT_EQ(broker->getBaseInfluence(), 20);
    EXPECT_EQ(broker->getPowerLevel(), 0);
    EXPECT_TRUE(broker->getIsUnlocked());
}

TEST_F(KWGGameDbContactTest, RanksSkipFactionZeroAndKeepTheLastOfARepeatedFaction) {
    KVECharacterRankModel* none = KVECharacterRankModel::createForFaction(0);
    EXPECT_EQ(game.insertCharacterRank(none), -1);
    for (int rep : {30, 10}) {
        KVECharacterRankModel* rank = KVECharacterRankModel::createForFaction(1);
        rank->setRep(rep);
        game.insertCharacterRank(rank);
    }
    engine::CCArray* ranks = game.readCharacterRanks();
    ASSERT_EQ(ranks->count(), 2u);
    EXPECT_FALSE(static_cast<KVECharacterRankModel*>(ranks->objectAtIndex(0))->getFactionName().empty());
    auto* kept = static_cast<KVECharacterRankModel*>(game.readCharacterRanksDict()->objectForIntKey(1));
    EXPECT_EQ(kept->getRep(), 10);
}

TEST_F(KWGGameDbContactTest, LinkingAloneMakesNoLinkAndRelinkingReplaces) {
    store("INSERT INTO GameData (_id, turn) VALUES (1, 77);");
    int alone = addContact(1, 3, 0, 50, 1);
    game.linkContacts(game.readGameContact(alone), -1);
    EXPECT_EQ(countLinks("1"), 0);

    int other = addContact(1, 5, 0, 50, 1);
    KVEGameContactLinkModel* old = KVEGameContactLinkModel::create();
    old->setGameContactId1(alone);
    old->setGameContactId2(other);
    old->setCreatedTurn(5);
    old->setLinkScore(50);
    game.insertGameContactLink(old);
    // Every pick is one of the two; over many calls the other is picked.
    for (int i = 0; i < 20; ++i) {
        game.linkContacts(game.readGameContact(alone), 1);
    }
    EXPECT_EQ(countLinks("1"), 1);
    KVEGameContactLinkModel* link = game.readGameContactLink(alone, other);
    EXPECT_EQ(link->getCreatedTurn(), 77);
    EXPECT_EQ(link->getLinkTypeId(), 1);
    EXPECT_EQ(link->getCharacterKnows(), 0);
    EXPECT_GE(link->getLinkScore(), -119);
    EXPECT_LE(link->getLinkScore(), 119);
    EXPECT_EQ(countLinks("gameContactId2 = " + std::to_string(alone)), 0);
}

// The picks come from SQLite's own generator, so the calls are repeated:
// whoever they pick, links only ever leave the new contact.
TEST_F(KWGGameDbContactTest, LinksLeaveOnlyTheNewContact) {
    store("INSERT INTO GameData (_id, turn) VALUES (1, 12);");
    int fresh = addContact(1, 3, 0, 50, 1);
    for (int faction : {1, 2, 2, 3}) {
        addContact(1, 5, 1, 50, faction);
    }
    for (int i = 0; i < 5; ++i) {
        game.linkContacts(game.readGameContact(fresh), 2);
    }
    int made = countLinks("1");
    EXPECT_GE(made, 1);
    EXPECT_LE(made, 4);  // one per other contact at most
    EXPECT_EQ(countLinks("gameContactId1 = " + std::to_string(fresh)), made);
    EXPECT_EQ(countLinks("gameContactId2 = " + std::to_string(fresh)), 0);
    EXPECT_EQ(countLinks("createdTurn = 12 AND linkTypeId = 1 AND characterKnows = 0"), made);
}

TEST_F(KWGGameDbContactTest, DeletingAContactTakesItsMissionsLinksTraitsAndSchedules) {
    int gone = addContact(1, 3, 1);
    int a = addContact(1, 5, 1);
    int b = addContact(1, 5, 1);
    link(gone, a, 30);
    link(a, gone, -40);
    link(b, gone, 10);
    link(a, b, 5);
    store("INSERT INTO GameMission (_id, contactId, acceptState) VALUES (50, " + std::to_string(gone) + ", 0), (51, " +
          std::to_string(gone) + ", 1), (52, " + std::to_string(a) +
          ", 0);"
          "INSERT INTO GameMissionStep (missionId) VALUES (50), (51), (52);"
          "INSERT INTO GameMissionSegment (missionId) VALUES (50);"
          "INSERT INTO GameMissionItem (missionId) VALUES (51);"
          "INSERT INTO GameContactTrait (gameContactId, traitId) VALUES (" +
          std::to_string(gone) + ", 12), (" + std::to_string(a) +
          ", 13);"
          "INSERT INTO GameBlockContact (gameContactId, blockId, turn) VALUES (" +
          std::to_string(gone) + ", 3, 1);");
    EXPECT_EQ(game.deleteContact(gone), 4);  // three links and the row
    EXPECT_EQ(game.readGameContact(gone)->getId(), -1);
    EXPECT_EQ(count("GameMission", "1"), 1);
    EXPECT_EQ(count("GameMissionStep", "1"), 1);
    EXPECT_EQ(count("GameMissionSegment", "1"), 0);
    EXPECT_EQ(count("GameMissionItem", "1"), 0);
    EXPECT_EQ(countLinks("1"), 1);
    EXPECT_EQ(count("GameContactTrait", "1"), 1);
    EXPECT_EQ(count("GameBlockContact", "1"), 0);
    EXPECT_EQ(game.deleteContact(999), 0);
}

}  // namespace

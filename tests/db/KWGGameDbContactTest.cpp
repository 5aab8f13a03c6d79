#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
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

namespace {

class KWGGameDbContactTest : public KWGGameDbFixture {
protected:
    void SetUp() override
    {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        // Two contact types (one with no power, which never makes an enemy)
        // and a small trait group; the sample catalogue may lack the tables.
        runSql(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(),
               "CREATE TABLE IF NOT EXISTS Contact (_id INTEGER PRIMARY KEY, typeName TEXT, description TEXT,"
               " defaultFaceId INTEGER, offerMission INTEGER, offerRank INTEGER, offerPermit INTEGER,"
               " offerEdict INTEGER, offerMarket INTEGER, offerRecruit INTEGER, offerService INTEGER,"
               " offerBuyRumor INTEGER, offerBuyData INTEGER, offerPardon INTEGER, offerDiscount INTEGER,"
               " minRep INTEGER, notWanted INTEGER, startingContact INTEGER, zoneTypeHint INTEGER,"
               " baseInfluence INTEGER, unlockId INTEGER, powerLevel INTEGER);"
               "CREATE TABLE IF NOT EXISTS ContactTrait (_id INTEGER PRIMARY KEY, name TEXT, traitDesc TEXT,"
               " traitIcon TEXT, traitGroupId INTEGER, traitScore INTEGER);"
               "INSERT OR REPLACE INTO Contact (_id, typeName, offerMission, offerRank, baseInfluence, unlockId, powerLevel) VALUES"
               " (1, 'Broker', 3, 1, 20, -1, 2), (2, 'Clerk', 0, 0, 5, -1, 0);"
               "INSERT OR REPLACE INTO ContactTrait (_id, name, traitDesc, traitIcon, traitGroupId, traitScore) VALUES"
               " (12, 'Greedy', 'wants more', 'greedy.png', 903, 0), (13, 'Frugal', 'pays less', 'frugal.png', 903, 5);");
        game.open(1, 1);
        game.beginTransaction();
    }

    int addContact(int type, int zone, int knows, int influence = 50, int faction = 1)
    {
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
    void link(int from, int to, int score)
    {
        KVEGameContactLinkModel* row = KVEGameContactLinkModel::create();
        row->setGameContactId1(from);
        row->setGameContactId2(to);
        row->setLinkTypeId(1);
        row->setLinkScore(score);
        game.insertGameContactLink(row);
    }
};

TEST_F(KWGGameDbContactTest, FullViewBringsResidenceAndTypeButNotTheUnlinked)
{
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
    EXPECT_EQ(game.readGameContactsUnlinked()->count(), 1u);
    EXPECT_EQ(game.readGameContactsByZone(-1)->count(), 1u);
    EXPECT_EQ(game.readGameContactRandomByType(1)->getId(), -1);  // both are known
}

TEST_F(KWGGameDbContactTest, InfluenceIsClampedWhenReadAndCappedOnlyByTheLocalChanges)
{
    int a = addContact(1, 3, 1, 90);
    int b = addContact(1, 5, 1, 5, 2);
    EXPECT_EQ(game.updateGameContactInfluenceByZone(3, 30), 1);
    EXPECT_EQ(game.updateGameContactInfluenceByZone(5, -200), 1);
    EXPECT_EQ(game.readGameContact(a)->getInfluenceScore(), 100);
    EXPECT_EQ(game.readGameContact(b)->getInfluenceScore(), -10);
    EXPECT_EQ(game.updateGameContactInfluenceByFaction(1, 30), 1);
    KVEGameContactModel* contact = game.readGameContact(a);
    EXPECT_EQ(contact->getInfluenceScore(), 100);
    EXPECT_EQ(contact->getInfluenceScoreMax(), 100);
    EXPECT_EQ(game.updateGameContactInfluenceByRegion(1, 1), 1);
    EXPECT_EQ(game.updateGameContactInfluenceByPlanet(3, 1), 1);
}

TEST_F(KWGGameDbContactTest, UpdateKeepsCreationTurnAndName)
{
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

TEST_F(KWGGameDbContactTest, EnemyPickNeedsPowerRepAndInfluence)
{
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

TEST_F(KWGGameDbContactTest, LinksReadBothWaysAndDeleteCountsThem)
{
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
    EXPECT_EQ(game.deleteGameContact(a), 4);
    EXPECT_EQ(game.readGameContactLinks(b, 0)->count(), 0u);
    EXPECT_EQ(game.deleteGameContact(999), 0);
}

TEST_F(KWGGameDbContactTest, TraitsJoinTheirTypeAndBuildAProfile)
{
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

TEST_F(KWGGameDbContactTest, ContactTypesLeaveThePowerLevelOut)
{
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

TEST_F(KWGGameDbContactTest, RanksSkipFactionZeroAndKeepTheLastOfARepeatedFaction)
{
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

}  // namespace

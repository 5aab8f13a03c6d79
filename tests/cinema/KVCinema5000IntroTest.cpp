// The opening cinematic: its council of fifteen lines, the skip-all button
// and the space key that jump from the pictures to the council and from the
// council to the end, the weapons the captain and officers only borrow for
// the scene, and its pictures given back when it ends.
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCTextureCache.h"
#include "game/cinema/KVCinema5000Intro.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameContactModel.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"

namespace {

class KVCinema5000IntroTest : public CinemaStage {
protected:
    KVCinema5000Intro* openIntro() {
        auto* intro = dynamic_cast<KVCinema5000Intro*>(playCinema(5001));
        EXPECT_NE(intro, nullptr);
        return intro;
    }
    static std::string line(KVCinemaBase* cinema, unsigned int index) {
        return static_cast<KVEDialog2Model*>(cinema->getLineQueue()->objectAtIndex(index))->getDiagText();
    }

    // Every member's weapon model and id, as the game holds them.
    struct Held {
        KVEGameCharacterModel* member;
        KVEWeaponModel* weapon;
        int weaponId;
    };
    std::vector<Held> heldWeapons() {
        std::vector<Held> held;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            held.push_back({member, member->getWeapon1(), member->getWeapon1Id()});
        }
        return held;
    }
    void expectSameWeapons(const std::vector<Held>& before) {
        for (const Held& h : before) {
            EXPECT_EQ(h.member->getWeapon1(), h.weapon) << h.member->getDisplayName();
            EXPECT_EQ(h.member->getWeapon1Id(), h.weaponId) << h.member->getDisplayName();
        }
    }
};

TEST_F(KVCinema5000IntroTest, TheCouncilHasFifteenLinesAndNamesThePrinceOfTheCaptainsFaction) {
    const struct {
        int faction;
        const char* article;
    } cases[] = {{8, "An "}, {3, "A "}};
    for (const auto& c : cases) {
        map->getShipSprite()->getCaptain()->setFactionId(c.faction);
        KVCinema5000Intro* intro = openIntro();
        ASSERT_NE(intro, nullptr);
        ASSERT_EQ(intro->getLineQueue()->count(), 15u);
        EXPECT_EQ(line(intro, 4).rfind(c.article, 0), 0u) << line(intro, 4);
        ASSERT_TRUE(skipThrough());
    }
}

// The council's closing lines point the captain at what the new game
// holds: the arbiter's zone named where she waits, she herself in Known
// Contacts living there (where Travel takes the ship to her), and no
// waypoint promised while the ship has none.
TEST_F(KVCinema5000IntroTest, TheCouncilSendsTheCaptainWhereTheArbiterIs) {
    ASSERT_EQ(map->getShipSprite()->getShip()->getDestTileX(), -1);
    KWGGameDb* db = map->getGameDb();
    const int zoneId = db->readGameState(5040)->getStateStatus();
    const std::string zone = db->readMapZone(zoneId)->getName();
    ASSERT_FALSE(zone.empty());
    const int arbiter = db->lookupGameContactByStoryId(6000);
    ASSERT_GT(arbiter, 0) << "the arbiter is among the known contacts";
    EXPECT_EQ(db->readGameContact(arbiter)->getMapZoneId(), zoneId) << "and lives where the council says she waits";
    KVCinema5000Intro* intro = openIntro();
    ASSERT_NE(intro, nullptr);
    const unsigned int lines = intro->getLineQueue()->count();
    for (unsigned int i = 0; i < lines; ++i) {
        EXPECT_EQ(line(intro, i).find("waypoint"), std::string::npos) << line(intro, i);
    }
    const std::string last = line(intro, lines - 1);
    EXPECT_NE(last.find("Known Contacts"), std::string::npos) << last;
    // Her request is an offer not yet taken, and the missions list opens on
    // the missions taken: sent there, a newcomer finds it empty.
    EXPECT_EQ(last.find("missions list"), std::string::npos) << last;
    EXPECT_NE(last.find(zone), std::string::npos) << last;
    ASSERT_TRUE(skipThrough());
}

TEST_F(KVCinema5000IntroTest, SkipAllJumpsToTheCouncilAndThenEnds) {
    KVCinema5000Intro* intro = openIntro();
    ASSERT_NE(intro, nullptr);
    advance(2);  // the court
    EXPECT_FALSE(intro->isStarted());
    EXPECT_EQ(intro->getStepIndex(), 1) << "the index runs one ahead of the step on screen";
    intro->onSkipAll(nullptr);
    EXPECT_TRUE(intro->isStarted());
    EXPECT_EQ(intro->getStepIndex(), 3);
    advance(4);
    EXPECT_EQ(intro->getShownLines()->count(), 1u) << "the council's first line";
    EXPECT_EQ(intro->getLineQueue()->count(), 14u);
    EXPECT_FALSE(backAtRoot());
    pressKey(32);
    advance(1);
    EXPECT_TRUE(backAtRoot()) << "space skips as the button does";
}

// The approaching ship's picture, decoded beforehand by the loading screen
// for the opening, is given back once the opening has left; the opening's
// other pictures too.
TEST_F(KVCinema5000IntroTest, TheOpeningGivesBackItsPicturesWhenItEnds) {
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    ASSERT_NE(textures->addImage("sprites/ship_approach.png"), nullptr);
    KVCinema5000Intro* intro = openIntro();
    ASSERT_NE(intro, nullptr);
    advance(2);
    ASSERT_NE(textures->textureForKey("planets/landed_court.jpg"), nullptr) << "the court is on screen";
    ASSERT_TRUE(skipThrough());
    advance(1);
    EXPECT_EQ(textures->textureForKey("planets/landed_court.jpg"), nullptr);
    EXPECT_EQ(textures->textureForKey("sprites/ship_approach.png"), nullptr);
}

// Space and Back (Escape on the desktop) each skip as the button does: from
// the court to the council, then out.
TEST_F(KVCinema5000IntroTest, SpaceAndBackEachSkipTheOpening) {
    for (const bool back : {false, true}) {
        KVCinema5000Intro* intro = openIntro();
        ASSERT_NE(intro, nullptr);
        advance(2);
        ASSERT_FALSE(intro->isStarted());
        back ? backKey() : pressKey(32);
        EXPECT_TRUE(intro->isStarted()) << back;
        EXPECT_EQ(intro->getStepIndex(), 3) << back;
        advance(4);
        EXPECT_FALSE(backAtRoot()) << back;
        back ? backKey() : pressKey(32);
        advance(1);
        EXPECT_TRUE(backAtRoot()) << back;
    }
}

TEST_F(KVCinema5000IntroTest, TheCrewKeepsItsOwnWeaponsWhetherPlayedOrSkipped) {
    const std::vector<Held> before = heldWeapons();
    int officers = 0;
    for (const Held& h : before) officers += h.member->getCrewTypeId() == KVCrewTypeOfficer ? 1 : 0;
    ASSERT_GE(officers, 1) << "the launched crew has officers to arm";

    for (bool played : {true, false}) {
        KVCinema5000Intro* intro = openIntro();
        ASSERT_NE(intro, nullptr);
        // On to the flight, where the captain and the officers carry lent weapons.
        intro->stopAllActions();
        intro->setStepIndex(2);
        intro->runCinematic();
        advance(1);
        EXPECT_EQ(map->getShipSprite()->getCaptain()->getWeapon1Id(), 1);
        intro->onSkipAll(nullptr);
        ASSERT_TRUE(played ? tapThrough() : skipThrough()) << played;
        expectSameWeapons(before);
    }
}

}  // namespace

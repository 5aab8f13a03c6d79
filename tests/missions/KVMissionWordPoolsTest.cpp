// The word pools of mission texts, every pool the templates and the game's
// rows could name: the words each gives, as they were before the pools
// became tables. Drawn pools hold their first eight words from seed 7; the
// pools of the contact's mission kind hold the word of every kind 0 to 17;
// the salvage pools the words of selectors -6 to 11 (the rumor's id), the
// terrain pool its drawn words, for every planet or rumor type 0 to 13.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVMissionIds.h"
#include "tests/support/world/MissionSaveFixture.h"

namespace {

// Records the words flavourWord gives for pool, kind and selector, and compares them as one
// slash-joined string per pool or type. The fixture keeps a single factory for the length of a
// test, and the helpers turn repeated calls on it into such a string. Drawn pools are reseeded
// before each string; the others vary one input at a time, either the contact's mission kind or
// the selector. Because position in the string stands for the input or the draw, a word that moves
// fails just as a changed word does.
class MissionWordPoolsTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the zone, the broker and the factory below are made
        // with the fixture's help.
        MissionSaveFixture::SetUp();
        maker = factory(addBroker(civilZone()->getFactionId()), 0, 0);
        // The test holds its own reference, because the pointer is used well after this function
        // returns. TearDown gives it back, and the two calls must stay paired.
        maker->retain();
    }
    void TearDown() override {
        // The factory is let go before the base class takes down what it was built on.
        maker->release();
        MissionSaveFixture::TearDown();
    }
    // The pool's words for the kind, one call each, joined by slashes.
    template <class Call>
    static std::string joined(int calls, Call call) {
        std::string all;
        for (int i = 0; i < calls; ++i) {
            // Calls run once each in rising order, which matters for drawn pools, where each call
            // moves the random sequence on. Empty words still leave their separators: eight empty
            // words give seven slashes, and eighteen give seventeen. The call has to return a
            // std::string, as two plain character pointers could not be added.
            all += (i == 0 ? "" : "/") + call(i);
        }
        return all;
    }
    std::string drawn(int pool, int kind) {
        // Reseeding on each use makes a string independent of the pools or types asked before it,
        // so entries can be added to or taken from a table without disturbing the rest.
        setRandomSeed(7);
        // The lambda ignores its index: the eight calls are identical, and only the random
        // sequence makes their words differ.
        return joined(8, [&](int) { return maker->flavourWord(pool, kind, 0); });
    }

    KVMissionFactory* maker = nullptr;
};

}  // namespace

TEST_F(MissionWordPoolsTest, EachDrawnPoolGivesItsWords) {
    // Equal draws show as equal patterns. Pools 1, 2, 3, 5 and 17 share one: first word, second
    // twice, third, second twice, third, second. Pools 4, 6, 10 and 16 share another. A pool that
    // leaves its pattern has had its word list or its way of drawing changed. Pools 0 and 23 give
    // empty words, hence the seven slashes. Pools 13 to 15 are held by the next test.
    const std::map<int, std::string> held = {
        {0, "///////"},
        {1,
         "Data Cube/Transport Case/Transport Case/Sealed Crate/Transport Case/Transport Case/Sealed Crate/Transport "
         "Case"},
        {2,
         "Data Cube/Smuggler's Case/Smuggler's Case/Lockbox/Smuggler's Case/Smuggler's Case/Lockbox/Smuggler's Case"},
        {3, "family dispute/ongoing feud/ongoing feud/legal case/ongoing feud/ongoing feud/legal case/ongoing feud"},
        {4, "Chancellor/Diplomat/Archivist/Chancellor/Diplomat/Consul/Chancellor/Consul"},
        {5, "Transmission Scroll/Data Cube/Data Cube/Scout's Report/Data Cube/Data Cube/Scout's Report/Data Cube"},
        {6, "Rogue/Spy/Saboteur/Rogue/Spy/Sleeper/Rogue/Sleeper"},
        {7, "Cousin/Ex-Spy/Cousin/Ex-Spy/Refugee/Outlaw/Ex-Spy/Ex-Spy"},
        {8, "Judge/Observer/Judge/Observer/Scientist/Investigator/Observer/Observer"},
        {9, "Snow Bird/Snow Bird/Barbossa/Shadows/Widget/Nightcall/Boss Hex/Black Dove"},
        {10,
         "Counter-Intelligence Report/Shipping Manifest/Agent Identity Report/Counter-Intelligence Report/Shipping "
         "Manifest/Interrogation Log/Counter-Intelligence Report/Interrogation Log"},
        {11, "Commander/Commander/Consul/Investigator/Privateer/Intel Officer/Privateer/Scientist"},
        {12, "Criminal/Prisoner/Criminal/Prisoner/Outlaw/Convict/Prisoner/Prisoner"},
        {16, "Deserter/Criminal/Refugee/Deserter/Criminal/Fugitive/Deserter/Fugitive"},
        {17, "rare/scarce/scarce/exotic/scarce/scarce/exotic/scarce"},
        {18, "Blossoms/Leaves/Leaves/Mosses/Leaves/Flowers/Mosses/Seeds"},
        {19, "Spider/Snake/Snake/Rodent/Snail/Snail/Rodent/Snake"},
        {23, "///////"},
    };
    for (const auto& [pool, words] : held) {
        EXPECT_EQ(drawn(pool, 0), words) << "pool " << pool;
    }
}

TEST_F(MissionWordPoolsTest, ThePoolsOfTheMissionKindGoByTheContactsKind) {
    // The position in the string is the mission kind, counted from 0. Kind 4, for example, gives
    // "encampment", "hunters" and "an outlaw hunt" from the three pools. Kinds 10 to 14 and 17
    // share "agents" and "an upcoming operation" with kind 0, though kind 10 has a camp word of
    // its own.
    const std::map<int, std::string> held = {
        {13,
         "base camp/hidden camp/encampment/encampment/encampment/encampment/hidden camp/covert base/base "
         "camp/listening post/encampment/base camp/base camp/base camp/base camp/encampment/base camp/base camp"},
        {14,
         "agents/traffickers/agents/agents/hunters/agents/guerrilla agents/agents/exo-scouts/covert "
         "agents/agents/agents/agents/agents/agents/exo-scouts/field researchers/agents"},
        {15,
         "an upcoming operation/a smuggling run/a political survey/a series of cargo transports/an outlaw hunt/a "
         "manhunt/an upcoming strike/an upcoming military campaign/a series of exploration tours/building out an "
         "intelligence post/an upcoming operation/an upcoming operation/an upcoming operation/an upcoming operation/an "
         "upcoming operation/a salvage operation/an ongoing experiment/an upcoming operation"},
    };
    for (const auto& [pool, words] : held) {
        EXPECT_EQ(joined(18,
                         [&](int offer) {
                             // The kind is changed on the contact the factory already holds, so
                             // flavourWord has to read it at each call and not keep it from
                             // construction. Its own kind and selector arguments stay 0 and have
                             // no part in the result. The contact is left at kind 17 after a pool,
                             // which does no harm because the next pool starts by setting 0.
                             maker->getContact()->setOfferMission(offer);
                             return maker->flavourWord(pool, 0, 0);
                         }),
                  words)
            << "pool " << pool;
    }
}

TEST_F(MissionWordPoolsTest, TheTerrainGoesByThePlanetsType) {
    // Types 2 to 11 go in pairs with the same words: 2 with 3, 4 with 5, and so on up to 10 with
    // 11. Types 1 and 12 stand alone. The outer types 0 and 13 have no terrain and must give empty
    // words, not fail.
    const std::map<int, std::string> held = {
        {0, "///////"},
        {1, "tundras/ice/ice/glaciers/ice/ice/glaciers/ice"},
        {2, "sands/rocks/rocks/dunes/rocks/rocks/dunes/rocks"},
        {3, "sands/rocks/rocks/dunes/rocks/rocks/dunes/rocks"},
        {4, "swamps/plains/plains/forests/plains/plains/forests/plains"},
        {5, "swamps/plains/plains/forests/plains/plains/forests/plains"},
        {6, "shallow-water/islands/islands/deep-sea/islands/islands/deep-sea/islands"},
        {7, "shallow-water/islands/islands/deep-sea/islands/islands/deep-sea/islands"},
        {8, "jungles/rivers/rivers/swamps/rivers/rivers/swamps/rivers"},
        {9, "jungles/rivers/rivers/swamps/rivers/rivers/swamps/rivers"},
        {10, "rocks/toxic-pools/toxic-pools/wastes/toxic-pools/toxic-pools/wastes/toxic-pools"},
        {11, "rocks/toxic-pools/toxic-pools/wastes/toxic-pools/toxic-pools/wastes/toxic-pools"},
        {12, "basalt/steam/steam/ash/steam/steam/ash/steam"},
        {13, "///////"},
    };
    for (const auto& [type, words] : held) {
        // The planet type goes in as the kind. Each type starts again from the same seed, so types
        // 1 to 12 show one pattern of draws and differ only in their words.
        EXPECT_EQ(drawn(KVMissionIds::kTerrainPool, type), words) << "planet type " << type;
    }
}

TEST_F(MissionWordPoolsTest, TheSalvageSiteAndItsStateGoByTheRumorsTypeAndId) {
    // The first word is for selector -6, so selector s stands at position s + 6. From 0 upwards
    // three words take turns: type 9 with selector 4 has remainder 1 and gives "destroyed medical
    // station". A negative remainder picks the third word: -5 leaves -2 and gives "ancient orbital
    // hospital", while -6 and -3 leave 0 and give the first.
    const std::map<int, std::string> sites = {
        {8,
         "unidentified hive/mysterious spaceship/mysterious spaceship/unidentified hive/mysterious "
         "spaceship/mysterious spaceship/unidentified hive/pre-Exodus space hive/mysterious spaceship/unidentified "
         "hive/pre-Exodus space hive/mysterious spaceship/unidentified hive/pre-Exodus space hive/mysterious "
         "spaceship/unidentified hive/pre-Exodus space hive/mysterious spaceship"},
        {9,
         "retired research station/ancient orbital hospital/ancient orbital hospital/retired research station/ancient "
         "orbital hospital/ancient orbital hospital/retired research station/destroyed medical station/ancient orbital "
         "hospital/retired research station/destroyed medical station/ancient orbital hospital/retired research "
         "station/destroyed medical station/ancient orbital hospital/retired research station/destroyed medical "
         "station/ancient orbital hospital"},
        {10,
         "classified research station/ancient munitions base/ancient munitions base/classified research "
         "station/ancient munitions base/ancient munitions base/classified research station/destroyed military "
         "base/ancient munitions base/classified research station/destroyed military base/ancient munitions "
         "base/classified research station/destroyed military base/ancient munitions base/classified research "
         "station/destroyed military base/ancient munitions base"},
        {11,
         "collapsed habitat wing/manufacturing tower/manufacturing tower/collapsed habitat wing/manufacturing "
         "tower/manufacturing tower/collapsed habitat wing/damaged starport/manufacturing tower/collapsed habitat "
         "wing/damaged starport/manufacturing tower/collapsed habitat wing/damaged starport/manufacturing "
         "tower/collapsed habitat wing/damaged starport/manufacturing tower"},
        {12,
         "orbital construction yard/habitat expansion/habitat expansion/orbital construction yard/habitat "
         "expansion/habitat expansion/orbital construction yard/new starport expansion/habitat expansion/orbital "
         "construction yard/new starport expansion/habitat expansion/orbital construction yard/new starport "
         "expansion/habitat expansion/orbital construction yard/new starport expansion/habitat expansion"},
    };
    // Here the turn is five words long for types 8 to 11 and six for type 12. Selector 9 thus
    // leaves 4 for type 9 and gives "hanging", but leaves 3 for type 12 and gives "delayed".
    // Negative remainders take the last word of the turn, which is "hanging" for the first four
    // types and "nearing completion" for type 12.
    const std::map<int, std::string> states = {
        {8,
         "hanging/inexplicably arriving/hanging/hanging/hanging/hanging/inexplicably arriving/in a strange gravity "
         "well/collapsing/deteriorating/hanging/inexplicably arriving/in a strange gravity "
         "well/collapsing/deteriorating/hanging/inexplicably arriving/in a strange gravity well"},
        {9,
         "hanging/decommissioned/hanging/hanging/hanging/hanging/decommissioned/abandoned/collapsing/long "
         "forgotten/hanging/decommissioned/abandoned/collapsing/long forgotten/hanging/decommissioned/abandoned"},
        {10,
         "hanging/decommissioned/hanging/hanging/hanging/hanging/decommissioned/abandoned/collapsing/long "
         "forgotten/hanging/decommissioned/abandoned/collapsing/long forgotten/hanging/decommissioned/abandoned"},
        {11,
         "hanging/deteriorating/hanging/hanging/hanging/hanging/deteriorating/collapsing/complete wrecked/abandoned "
         "and coming to pieces/hanging/deteriorating/collapsing/complete wrecked/abandoned and coming to "
         "pieces/hanging/deteriorating/collapsing"},
        {12,
         "underway/nearing completion/nearing completion/nearing completion/nearing completion/nearing "
         "completion/underway/in progress/heavily delayed/delayed/hanging/nearing completion/underway/in "
         "progress/heavily delayed/delayed/hanging/nearing completion"},
    };
    // The range goes past the tables on both sides, so that types 0 to 7 and 13 test the fallback
    // words.
    for (int type = 0; type <= 13; ++type) {
        auto wordsOf = [&](int pool) {
            return joined(18, [&](int i) { return maker->flavourWord(pool, type, i - 6); });
        };
        const auto site = sites.find(type);
        // A type without an entry must name the same "orbital wreckage" for each of the eighteen
        // selectors.
        EXPECT_EQ(wordsOf(KVMissionIds::kSalvageSitePool),
                  site != sites.end() ? site->second : joined(18, [](int) { return std::string("orbital wreckage"); }))
            << "rumor type " << type;
        const auto state = states.find(type);
        EXPECT_EQ(wordsOf(KVMissionIds::kSalvageStatePool),
                  state != states.end() ? state->second : std::string(17, '/'))
            << "rumor type " << type;
    }
}

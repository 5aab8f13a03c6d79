// A running game over a small save's ship (SmallResultSave): our ship, her
// captain, members and compartments answered from the save's rows, and
// every change the rules ask of the crew, the hold or the story kept as a
// line of `asked` ("5 crew gain 16", "member 102 gains 10 morale") instead
// of played on a launched map's crew. A change of the crew answers the
// whole amount asked; the captain is the member of crew type 1. Header
// only.
#pragma once

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/RowText.h"
#include "tests/support/combat/StandInGame.h"

class SmallSaveCrew : public StandInGame {
public:
    SmallSaveCrew(KWGGameDb& save, int shipId) : save(save), shipId(shipId) {}
    ~SmallSaveCrew() override {
        if (ranks != nullptr) {
            ranks->release();
        }
    }

    int ourShipId() override { return shipId; }
    KVEGameShipModel* ourShipRow() override { return save.readGameShip(shipId); }
    KVEGameCharacterModel* findCrewMember(int characterId) override {
        engine::CCDictionary* crew = save.readGameCharactersByShipDict(shipId);
        return crew != nullptr ? dynamic_cast<KVEGameCharacterModel*>(crew->objectForIntKey(characterId)) : nullptr;
    }
    KVEGameCharacterModel* captain() override {
        engine::CCArray* captains = save.readGameCharactersByShip(shipId, 1);
        return captains != nullptr && captains->count() > 0
                   ? static_cast<KVEGameCharacterModel*>(captains->objectAtIndex(0))
                   : nullptr;
    }
    engine::CCArray* ourCompartments() override { return save.readShipDeckCompartments(shipId); }
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId) override {
        KVEShipDeckCompartmentModel* room = save.readShipDeckCompartment(compartmentId);
        return room != nullptr && room->getId() >= 1 && room->getGameShipId() == shipId ? room : nullptr;
    }
    int cargoUnits() override { return holdUnits; }
    void addCargoUnits(int units) override {
        holdUnits += units;
        asked += rowFormat("hold gains %d units\n", units);
    }
    void setCargoUnits(int units) override {
        holdUnits = units;
        asked += rowFormat("hold set to %d units\n", units);
    }
    int cargoCapacity() override { return holdCapacity; }
    int crewCapacity() override { return berths; }
    int crewCount() override {
        engine::CCDictionary* crew = save.readGameCharactersByShipDict(shipId);
        return crew != nullptr ? static_cast<int>(crew->count()) : 0;
    }
    int medicalRating() override { return medical; }
    void takeAboard(KVEGameCharacterModel* member) override {
        asked += rowFormat("member %d taken aboard\n", member->getGameCharacterId());
    }

    int giveXpToRandomCrew(int amount, int picks) override {
        asked += rowFormat("%d crew gain %d\n", picks, amount);
        return amount * picks;
    }
    int giveCrewXp(int characterId, int amount) override {
        asked += rowFormat("member %d gains %d\n", characterId, amount);
        return amount;
    }
    int loseCrewMorale(int amount, int count) override {
        asked += rowFormat("%d crew lose %d morale\n", count, amount);
        return amount * count;
    }
    void raiseCrewSpirit(int characterId, int amount, bool) override {
        asked += rowFormat("member %d gains %d morale\n", characterId, amount);
    }
    int raiseLowestSpirit(int amount, int count, bool) override {
        asked += rowFormat("%d lowest gain %d morale\n", count, amount);
        return count;
    }
    int healMostWounded(int count, int amount, bool) override {
        asked += rowFormat("%d most wounded healed %d\n", count, amount);
        return count;
    }
    void checkCrewTraits(int code, int favourable) override {
        asked += rowFormat("crew traits %d %d\n", code, favourable);
    }
    void checkMemberTraits(int characterId, int code, int favourable) override {
        asked += rowFormat("member %d traits %d %d\n", characterId, code, favourable);
    }

    // The captain's standings as the running game keeps them: the rows a
    // test wrote, by faction (a rule's change to one is seen by the next);
    // a faction without one answers a fresh standing.
    void keepRanks(engine::CCDictionary* byFaction) {
        byFaction->retain();
        if (ranks != nullptr) {
            ranks->release();
        }
        ranks = byFaction;
    }
    KVECharacterRankModel* characterRank(int factionId) override {
        auto* rank =
            ranks != nullptr ? dynamic_cast<KVECharacterRankModel*>(ranks->objectForIntKey(factionId)) : nullptr;
        return rank != nullptr ? rank : KVECharacterRankModel::createForFaction(factionId);
    }
    int currentEra() override { return era; }
    int currentRegionId() override { return regionId; }
    int currentWorldId() override { return worldId; }
    int landedZoneId() override { return zoneId; }
    int quadrantRumorType() override { return rumorType; }
    // The save's own zone, whatever the kind or reach asked.
    KVEMapZoneModel* pickZone(int, int, int) override { return zoneId >= 1 ? save.readMapZone(zoneId) : nullptr; }
    void runEraEvent(int code, int argument) override { asked += rowFormat("era event %d %d\n", code, argument); }
    void checkAwards(KVEGameScoreModel* score) override {
        asked += rowFormat("awards for score %d at %d\n", score->getScoreType(), score->getScoreValue());
    }

    KWGGameDb& save;
    int shipId;
    int holdUnits = 0;
    int holdCapacity = 0;
    int berths = 0;
    int medical = 0;
    int era = 0;
    int regionId = 0;
    int worldId = 0;
    int zoneId = 0;
    int rumorType = 0;
    std::string asked;

private:
    engine::CCDictionary* ranks = nullptr;
};

// A running game over a small save (SmallResultSave) for the results' rules
// that read our ship: the ship's row, its crew (with their traits) and the
// captain's standings read from the save once, as the region map keeps
// them, so that every ask answers the same model until forgetRows(); the
// captain is the member of crew type 1; her compartments read from the
// save; the region of the save's one world; the hold's units and room, the
// berths and the world's era, zone and rumor a test sets. Every change the
// rules ask of the crew, the hold or the world is written down as a line of
// `asked` ("5 crew gain 16", "member 102 gains 10 morale") instead of played
// on a launched map's crew, answered as a crew whose every member picked
// takes the whole amount. Header only.
#pragma once

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/combat/StandInGame.h"

class SmallSaveGame : public StandInGame {
public:
    // The game over a save, our ship the row of this id.
    SmallSaveGame(KWGGameDb& save, int shipId) : save(save), shipId(shipId) {}
    ~SmallSaveGame() override { forgetRows(); }
    SmallSaveGame(const SmallSaveGame&) = delete;
    SmallSaveGame& operator=(const SmallSaveGame&) = delete;

    // The rows are read again at the next ask, after the save was changed
    // beside the rules.
    void forgetRows() {
        drop(ship);
        drop(crew);
        drop(ranks);
    }
    // Our ship from now on the row of this id.
    void sailShip(int id) {
        shipId = id;
        forgetRows();
    }

    int ourShipId() override { return shipId; }
    KVEGameShipModel* ourShipRow() override {
        if (ship == nullptr) {
            ship = save.readGameShip(shipId);
            ship->retain();
        }
        return ship;
    }
    KVEGameCharacterModel* findCrewMember(int characterId) override {
        return static_cast<KVEGameCharacterModel*>(keptCrew()->objectForIntKey(characterId));
    }
    KVEGameCharacterModel* captain() override {
        KVEGameCharacterModel* found = nullptr;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(keptCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if (member->getCrewTypeId() == KVCrewTypeCaptain &&
                (found == nullptr || member->getGameCharacterId() < found->getGameCharacterId())) {
                found = member;
            }
        }
        return found;
    }
    engine::CCArray* ourCompartments() override { return save.readShipDeckCompartments(shipId); }
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId) override {
        KVEShipDeckCompartmentModel* room = save.readShipDeckCompartment(compartmentId);
        return room != nullptr && room->getId() >= 1 && room->getGameShipId() == shipId ? room : nullptr;
    }
    KVECharacterRankModel* characterRank(int factionId) override {
        if (isXenoFaction(factionId)) {
            return KVECharacterRankModel::createForFaction(factionId);
        }
        if (ranks == nullptr) {
            ranks = save.readCharacterRanksDict();
            ranks->retain();
        }
        auto* rank = static_cast<KVECharacterRankModel*>(ranks->objectForIntKey(factionId));
        return rank != nullptr ? rank : KVECharacterRankModel::createForFaction(factionId);
    }

    int cargoUnits() override { return units; }
    void addCargoUnits(int added) override {
        units += added;
        asked += rowFormat("hold gains %d units\n", added);
    }
    void setCargoUnits(int set) override {
        units = set;
        asked += rowFormat("hold set to %d units\n", set);
    }
    int cargoCapacity() override { return holdCapacity; }
    int crewCapacity() override { return berths; }
    int crewCount() override { return static_cast<int>(keptCrew()->count()); }
    int medicalRating() override { return medical; }
    // The member joins the kept crew, as the map's crew takes it.
    void takeAboard(KVEGameCharacterModel* member) override {
        keptCrew()->setObjectForIntKey(member, member->getGameCharacterId());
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
    void loseCrewSpirit(int characterId, int amount) override {
        asked += rowFormat("member %d loses %d morale\n", characterId, amount);
    }
    void healCrew(int characterId, int amount) override {
        asked += rowFormat("member %d healed %d\n", characterId, amount);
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
    void killCaptain(const std::string& epitaph) override { asked += "captain killed: " + epitaph + "\n"; }

    int currentEra() override { return era; }
    int currentRegionId() override { return regionId; }
    int currentWorldId() override { return worldId; }
    int landedZoneId() override { return zoneId; }
    int quadrantRumorType() override { return rumorType; }
    // The save's own zone, whatever the kind or reach asked.
    KVEMapZoneModel* pickZone(int, int, int) override { return zoneId >= 1 ? save.readMapZone(zoneId) : nullptr; }
    void runEraEvent(int code, int argument) override { asked += rowFormat("era event %d %d\n", code, argument); }
    void shiftLastEncounterTurn(int delta) override { asked += rowFormat("last encounter %+d\n", delta); }
    void runRumorLifecycle() override { ++rumorSteps; }
    void checkAwards(KVEGameScoreModel* score) override {
        asked += rowFormat("awards for score %d at %d\n", score->getScoreType(), score->getScoreValue());
    }
    // The side's points counted in the conflict's row, as the map counts them.
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override {
        asked += rowFormat("conflict score %d +%d\n", factionId, points);
        conflict->addScore(factionId, points);
    }
    void postLogEvent(KVEShipsLogModel* entry, bool) override {
        posted += entry->getLogEntry() + ": " + entry->getSubtitle() + "\n";
    }

    int units = 0;  // the cargo units the ship is shown to carry
    int holdCapacity = 0;
    int berths = 0;
    int medical = 0;
    int era = 0;
    int regionId = 1;  // the small galaxy's one world lies in region 1
    int worldId = 0;
    int zoneId = 0;
    int rumorType = 0;
    int rumorSteps = 0;
    std::string asked;   // a line an ask
    std::string posted;  // the log entries, "headline: subtitle" a line

private:
    // Our crew by character id, each member with its traits.
    engine::CCDictionary* keptCrew() {
        if (crew == nullptr) {
            crew = save.readGameCharactersByShipDict(shipId);
            crew->retain();
            engine::CCDictElement* element = nullptr;
            CCDICT_FOREACH(crew, element) {
                auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
                member->setTraits(save.readGameCharacterTraits(member->getGameCharacterId()));
            }
        }
        return crew;
    }
    template <class Row>
    static void drop(Row*& kept) {
        if (kept != nullptr) {
            kept->release();
            kept = nullptr;
        }
    }

    KWGGameDb& save;
    int shipId;
    KVEGameShipModel* ship = nullptr;
    engine::CCDictionary* crew = nullptr;
    engine::CCDictionary* ranks = nullptr;
};

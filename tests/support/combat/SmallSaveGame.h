// A running game over a small save (SmallResultSave) for the results' rules
// that read our ship: the ship's row, its crew (with their traits) and the
// captain's standings read from the save once, as the region map keeps
// them, so that every ask answers the same model until forgetRows(); the
// region of the save's one world; the cargo units the ship is shown to
// carry. What the rules ask of the crew and the world is written down a
// line each, answered as a crew whose every member picked takes the whole
// amount. Header only.
#pragma once

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/combat/StandInGame.h"

class SmallSaveGame : public StandInGame {
public:
    // The game over a save, our ship the row of this id.
    SmallSaveGame(KWGGameDb* save, int shipId) : save(save), shipId(shipId) {}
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

    int ourShipId() override { return shipId; }
    KVEGameShipModel* ourShipRow() override {
        if (ship == nullptr) {
            ship = save->readGameShip(shipId);
            ship->retain();
        }
        return ship;
    }
    KVEGameCharacterModel* findCrewMember(int characterId) override {
        if (crew == nullptr) {
            crew = save->readGameCharactersByShipDict(shipId);
            crew->retain();
            engine::CCDictElement* element = nullptr;
            CCDICT_FOREACH(crew, element) {
                auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
                member->setTraits(save->readGameCharacterTraits(member->getGameCharacterId()));
            }
        }
        return static_cast<KVEGameCharacterModel*>(crew->objectForIntKey(characterId));
    }
    KVEGameCharacterModel* captain() override { return findCrewMember(captainId); }
    KVECharacterRankModel* characterRank(int factionId) override {
        if (isXenoFaction(factionId)) {
            return KVECharacterRankModel::createForFaction(factionId);
        }
        if (ranks == nullptr) {
            ranks = save->readCharacterRanksDict();
            ranks->retain();
        }
        auto* rank = static_cast<KVECharacterRankModel*>(ranks->objectForIntKey(factionId));
        return rank != nullptr ? rank : KVECharacterRankModel::create();
    }
    int currentRegionId() override { return regionId; }

    int cargoUnits() override { return units; }
    void addCargoUnits(int added) override { units += added; }
    void setCargoUnits(int set) override { units = set; }

    int giveXpToRandomCrew(int amount, int picks) override {
        asked += rowFormat("%d crew gain %d\n", picks, amount);
        return amount * picks;
    }
    int giveCrewXp(int characterId, int amount) override {
        asked += rowFormat("member %d gains %d experience\n", characterId, amount);
        return amount;
    }
    int loseCrewMorale(int amount, int count) override {
        asked += rowFormat("%d crew lose %d\n", count, amount);
        return amount * count;
    }
    void raiseCrewSpirit(int characterId, int amount, bool) override {
        asked += rowFormat("member %d gains %d\n", characterId, amount);
    }
    void loseCrewSpirit(int characterId, int amount) override {
        asked += rowFormat("member %d loses %d\n", characterId, amount);
    }
    void healCrew(int characterId, int amount) override {
        asked += rowFormat("member %d healed %d\n", characterId, amount);
    }
    void checkCrewTraits(int code, int favourable) override {
        asked += rowFormat("traits on %d, %d\n", code, favourable);
    }
    void killCaptain(const std::string& epitaph) override { asked += "captain killed: " + epitaph + "\n"; }
    void shiftLastEncounterTurn(int delta) override { asked += rowFormat("last encounter %+d\n", delta); }
    void runRumorLifecycle() override { ++rumorSteps; }
    // The side's points counted in the conflict's row, as the map counts them.
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override {
        asked += rowFormat("conflict score %d +%d\n", factionId, points);
        conflict->addScore(factionId, points);
    }
    void postLogEvent(KVEShipsLogModel* entry, bool) override {
        posted += entry->getLogEntry() + ": " + entry->getSubtitle() + "\n";
    }

    int captainId = 0;  // the captain's character id
    int regionId = 1;   // the small galaxy's one world lies in region 1
    int units = 0;
    int rumorSteps = 0;
    std::string asked;   // a line an ask
    std::string posted;  // the log entries, "headline: subtitle" a line

private:
    template <class Row>
    static void drop(Row*& kept) {
        if (kept != nullptr) {
            kept->release();
            kept = nullptr;
        }
    }

    KWGGameDb* save;
    int shipId;
    KVEGameShipModel* ship = nullptr;
    engine::CCDictionary* crew = nullptr;
    engine::CCDictionary* ranks = nullptr;
};

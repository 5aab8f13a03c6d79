// A launched captain's broker and a rival faction, for building one generic
// mission of a chosen type straight through the template table, on a mission
// row stored as a generic request stores it, and reading back its rows.
// Header only: binaries that use it link game_missions and game_world.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVMissionTemplateTable.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/MissionSaveFixture.h"

class TemplateMissionFixture : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM GameMissionItem;");
        own = civilZone()->getFactionId();
        broker = addBroker(own);
        for (int faction = 1; faction <= 9 && rival == 0; ++faction) {
            if (faction != own) rival = faction;
        }
    }
    // Builds the mission of the type as the template dispatch does; its _id.
    int buildTemplate(int type, int seed) {
        setRandomSeed(seed);
        KVMissionFactory* maker = factory(broker, requestKind, requestId);
        maker->setTier(tier);
        maker->setForFactionId(own);
        maker->setAgainstFactionId(rival);
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setContactId(broker);
        mission->setMapZoneStartId(maker->getContact()->getMapZoneId());
        mission->setAcceptState(KVMissionOffered);
        mission->setFactionId(own);
        mission->setId(static_cast<int>(map->getGameDb()->insertGameMission(mission)));
        maker->setMission(mission);
        if (prepare) prepare(*maker);
        KVMissionTemplateTable::Builder builder = KVMissionTemplateTable::builderFor(type);
        EXPECT_NE(builder, nullptr) << type;
        if (builder != nullptr) builder(*maker, type);
        maker->settleHeldPayment();
        map->getGameDb()->updateGameMission(mission);
        return mission->getId();
    }
    // One type built over seeds 1 to 5: each mission has its steps at real
    // zones (placedSteps of them) and no text a player reads is empty or
    // keeps a placeholder.
    void expectWholeOverSeeds(int type, int placedSteps) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(type, seed);
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId > 0"),
                      placedSteps);
            for (const std::string& text : playerTexts(id)) {
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
        }
    }
    // The steps' payments in stored order, one mark each: '0' for none (a
    // share passed on), '+' for a payment, '-' for a debt.
    std::string payMarks(int missionId) {
        std::string marks;
        for (const std::string& pay : texts("SELECT payment FROM GameMissionStep WHERE missionId = " +
                                            std::to_string(missionId) + " ORDER BY _id;")) {
            const int amount = std::stoi(pay);
            marks += amount == 0 ? '0' : amount > 0 ? '+' : '-';
        }
        return marks;
    }
    // The zones of the mission's steps, in stored order.
    std::vector<int> stepZones(int missionId) {
        std::vector<int> zones;
        for (const std::string& zone : texts("SELECT mapZoneId FROM GameMissionStep WHERE missionId = " +
                                             std::to_string(missionId) + " ORDER BY _id;")) {
            zones.push_back(std::stoi(zone));
        }
        return zones;
    }
    // The game's generator can give the same parity at a fixed draw for
    // small neighbouring seeds; tests that need both sides of a coin spread
    // their seeds with this.
    static int spreadSeed(int n) { return static_cast<int>((static_cast<uint32_t>(n) * 2654435761u) >> 1); }
    int zoneFaction(int zoneId) { return map->getGameDb()->readMapZone(zoneId)->getFactionId(); }

    void TearDown() override {
        if (lastMaker != nullptr) lastMaker->release();
        lastMaker = nullptr;
        MissionSaveFixture::TearDown();
    }
    // Keeps the factory of the latest build (and lets the one before go),
    // for what it counted (its legs, its conflict): from a prepare step.
    void keepMaker(KVMissionFactory& maker) {
        maker.retain();
        if (lastMaker != nullptr) lastMaker->release();
        lastMaker = &maker;
    }

    // Run on the factory just before the template builds (a conflict, a
    // contact's pay factor); empty for none.
    std::function<void(KVMissionFactory&)> prepare;
    int own = 0;
    int broker = 0;
    int rival = 0;
    // The request the factory is made for (kind 0: none) and its tier.
    int requestKind = 0;
    int requestId = 0;
    int tier = 0;
    // The factory keepMaker kept last; null when none was kept.
    KVMissionFactory* lastMaker = nullptr;
};

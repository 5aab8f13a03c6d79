// The player's ship as the story screens read it, for tests: no rows of its
// own, a crew in insertion order found by story character id, a captain,
// and one member that stands for the random working-crew pick. Header only.
#pragma once

#include <string>

#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "rules/activity/KVMapShipSpriteBase.h"

class StubShipSprite : public KVMapShipSpriteBase {
public:
    StubShipSprite() : crew(engine::CCDictionary::create()) { crew->retain(); }
    ~StubShipSprite() override { crew->release(); }
    StubShipSprite(const StubShipSprite&) = delete;
    StubShipSprite& operator=(const StubShipSprite&) = delete;

    KVEGameShipModel* getShip() override { return nullptr; }
    KVEShipTypeModel* getShipType() override { return nullptr; }
    KVEShipEngineModel* getEngine() override { return nullptr; }
    KVEShipComponentModel* getComponentSummary() override { return nullptr; }
    KVEShipEffectModel* getEffectTotals() override { return nullptr; }
    engine::CCArray* getCompartments() override { return nullptr; }
    engine::CCArray* getSmallCraft() override { return nullptr; }
    int craftDefense() override { return 0; }
    int totalArmor() override { return 0; }
    int totalDeflection() override { return 0; }
    int getWorkingSpecialCompartments() override { return 0; }
    int getPassengerCount() override { return 0; }
    int getPrisonerCount() override { return 0; }
    engine::CCDictionary* getCrew() override { return crew; }
    KVEGameCharacterModel* getCaptain() override { return captain; }
    KVEGameCharacterModel* findCrewMember(int) override { return nullptr; }
    KVEGameCharacterModel* findCrewByStoryCharacter(int storyCharacterId) override {
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if (member->getStoryCharacterId() == storyCharacterId) return member;
        }
        return nullptr;
    }
    KVEGameCharacterModel* pickRandomWorkingCrew() override { return workingCrew; }

    // Adds a member (crew type 1 becomes the captain) under the next
    // character id and answers it.
    KVEGameCharacterModel* addMember(const std::string& name, int crewType, int storyCharacterId = 0) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setDisplayName(name);
        member->setFaceId(1);  // a face the game has a portrait of
        member->setCrewTypeId(crewType);
        member->setStoryCharacterId(storyCharacterId);
        crew->setObjectForIntKey(member, static_cast<int>(crew->count()) + 1);
        if (crewType == 1) captain = member;
        return member;
    }

    engine::CCDictionary* crew;                    // retained
    KVEGameCharacterModel* captain = nullptr;      // held by crew; null = none
    KVEGameCharacterModel* workingCrew = nullptr;  // held by crew; null = nobody working
};

// Mixed into the screens of a running game (and the HUD lists, the story
// block player and the cinematics): gives them the open databases, the
// loaded game rows and the region map controller, and performs the game
// actions many screens share: recruiting a crew member, learning a rumor,
// being introduced to a contact, the talents and trait events that fire on
// arrival somewhere, and building a crew member's animated figure.
// The owning screen takes the running game right after creating it, in one
// adoptGameState call: the region map's KVGameContext and the map itself.
#pragma once

#include <string>

#include "db/KVGameContext.h"
#include "engine/CCGeometry.h"
#include "rules/activity/KVActivityReports.h"

namespace engine {
class CCNode;
}

class KVECoreDataModel;
class KVEGameCharacterModel;
class KVEGameContactModel;
class KVEGenericTableItem;
class KVEMapPlanetModel;
class KVEMapZoneModel;
class KVETalentModel;
class KVRegionMapBase;
class KVSpineManager;
class KVXCoreDb;
class KVXGameDataModel;
class KWGDataDb;
class KWGGameDb;

class KVMapGameActivity {
public:
    // The skeleton builder of the story subsystem (body kind, skin, head,
    // accessory, two weapon ids, two weapon pictures, first weapon type).
    using CreatureSkeletonHook = engine::CCNode* (*)(KVSpineManager* manager, int bodyKind, int skin, int head,
                                                     int accessory, int weapon1Id, int weapon2Id,
                                                     const std::string& weapon1Png, const std::string& weapon2Png,
                                                     int weaponType);

    KVMapGameActivity() = default;
    KVMapGameActivity(const KVMapGameActivity&) = delete;
    KVMapGameActivity& operator=(const KVMapGameActivity&) = delete;
    virtual ~KVMapGameActivity() = default;

    // Start-up wiring of the layers above (either may stay null).
    static void setReports(KVActivityReports* reports);
    static void setCreatureSkeletonHook(CreatureSkeletonHook hook);

    // The game's state as the screen was handed it, owning nothing.
    virtual KWGGameDb* getGameDb();
    virtual KVXCoreDb* getCoreDb();
    virtual KWGDataDb* getDataDb();
    virtual KVECoreDataModel* getCoreData();
    virtual KVXGameDataModel* getGameData();
    virtual KVRegionMapBase* getRegionMap();
    // The databases and rows in one piece, for the rules that take them all.
    const KVGameContext& gameContext() const { return m_game; }
    // Takes the running game from its region map: the map's context and the
    // map itself; a null map clears both.
    void adoptGameState(KVRegionMapBase* regionMap);
    // The same from a context of the caller's making (a list over a save
    // alone, in a test); regionMap may be null.
    void adoptGameState(const KVGameContext& game, KVRegionMapBase* regionMap);

    // Intel and contacts
    // A random rumor not yet known becomes known; the row describing it has
    // refId -1 when there was none (null without installed reports).
    virtual KVEGenericTableItem* learnRandomRumor();
    // The same for system rumors of types 8 to 12 only.
    virtual KVEGenericTableItem* learnSystemRumor();
    // Introduces an unknown contact: of the faction (-1 any but faction 9)
    // when zoneId is -1, else of the zone (or of any wild zone). Null when
    // there is none.
    virtual KVEGameContactModel* introduceContact(int factionId, int zoneId, bool wildZone);

    // The tile the screen concerns, each coordinate truncated toward zero.
    void setMapTile(const engine::CCPoint& tile);

    // Crew
    // Recruits a member of the job at the level in the zone; answers its
    // character id. Ready recruiting talents fire only with useTalents.
    int recruitCrewMember(int jobId, int level, int factionId, bool asOfficer, KVEMapPlanetModel* world,
                          KVEMapZoneModel* zone, bool useTalents);
    // Fires one ready talent of the crew for the action; its result type,
    // or -1 when none was ready.
    int applyArrivalTalents(int actionType, int factionId);
    // Applies the crew's trait events for the action; always -1.
    int applyCrewTraitEvents(int actionType);
    // The member's skeleton figure with its weapons (null without a hook).
    engine::CCNode* createCharacterSprite(KVEGameCharacterModel* member, KVSpineManager* spineManager);

protected:
    // The rumor learned, for the rules' own use.
    KVActivityReports::Rumor learnRumor(bool systemOnly);

    int m_tileY = 0;  // the tile the screen concerns
    int m_tileX = 0;

private:
    int currentTurn();
    int playerShipId();
    void countScore(int scoreType);
    void writeCaptainsLog(int entryType, const std::string& text);
    bool reportRumorByTalent(KVETalentModel* talent);
    void postTalentEntry(const std::string& title, KVETalentModel* talent, const std::string& detail);
    bool reportContactByTalent(KVETalentModel* talent, int factionId);
    void applyTraitEvent(int traitId, int traitRowId, int characterId);
    void reloadMember(KVEGameCharacterModel* member);
    void spreadOutbreak();

    KVGameContext m_game;                    // the running game's databases and rows; empty until adopted
    KVRegionMapBase* m_regionMap = nullptr;  // null until adopted
};

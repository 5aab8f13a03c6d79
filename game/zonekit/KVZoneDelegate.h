// The interface between a landing zone and every screen that works on it.
// The zone hub implements it and hands it to each service screen it opens
// (refuel and repair, clinic, spice leave, wages, recruiting, exchange,
// news, stash); a screen keeps it as a plain pointer and never retains it.
// Through it a screen reads the zone's rows, asks for a service's status
// and price, has a service evaluated or performed, reports its own opening
// and closing and posts events to the hub's event list.
//
// It is also the zone a story block player runs in (the zone's faction
// for a story fight).
//
// The delegate holds the zone's eight rows, each retained. A row the save
// does not hold is still a row object with id -1; readers test the id
// before they use a rumor row.
#pragma once

#include <string>

#include "game/story/KVBlockZoneHost.h"
#include "models/KVGameTypes.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVEMapZoneModel;
class KVEMapPlanetModel;
class KVERumorZoneModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVECharacterRankModel;
class KVEGameZoneStateModel;
class KVEGameZoneEconModel;
class KVEShipsLogModel;
class KVEZoneShipResultModel;
class KVEZoneCrewResultModel;

class KVZoneDelegate : public KVBlockZoneHost {
public:
    KVZoneDelegate() = default;
    KVZoneDelegate(const KVZoneDelegate&) = delete;
    KVZoneDelegate& operator=(const KVZoneDelegate&) = delete;
    virtual ~KVZoneDelegate();

    // The hub's screen hooks. Every implementer provides the first six.
    virtual void onSubScreenClosed() = 0;
    virtual void onSubScreenOpened(engine::CCNode* screen) = 0;
    virtual void refreshZoneHeader() = 0;
    virtual void addHudEvent(KVEShipsLogModel* entry) = 0;
    // Opens the combat router when combats wait; true when it did.
    virtual bool startPendingCombat() = 0;
    virtual std::string zoneBackgroundPath() = 0;
    virtual void showStarportBackdrop(bool visible);
    // How high over the window's foot the hub's own bar (its info tabs'
    // box) stands drawn over the screens it opens; 0 when it has none there.
    virtual float footBarTop();
    // How far under the window's top the hub's bar reaches drawn at its
    // right end (the ship's plate: hull, range and fuel) over the screens it
    // opens; 0 when it has none there.
    virtual float shipPlateDepth();
    // A working crew member speaks the text in the advice box.
    virtual void showNotice(const std::string& text);
    // 1 asks for the stash at the next entry.
    virtual void setOpenStashOnEnter(int flag);
    // The fight (its pending row) a screen over the hub wrote, for the hub
    // to hand to the router when it shows again.
    virtual void holdCombat(int combatId);

    // Service statuses: they read, never change.
    virtual KVServiceStatus wagesStatus();
    virtual KVServiceStatus recruitStatus();
    virtual KVServiceStatus refuelStatus();
    virtual KVServiceStatus repairStatus();
    virtual KVServiceStatus upgradeStatus();
    virtual KVServiceStatus spareServiceStatus();
    virtual KVServiceStatus spiceLeaveStatus();
    virtual KVServiceStatus medicStatus();
    virtual KVServiceStatus newShipStatus();
    virtual KVServiceStatus dryDockStatus();
    virtual KVServiceStatus exchangeStatus();
    // Credits per unit of water-fuel.
    virtual int fuelUnitPrice();

    // The best discount of the zone's contacts for a service kind, and the
    // contact who gives it; 0 and "" for kinds no contact discounts.
    virtual int contactDiscountPercent(int kind);
    virtual std::string contactDiscountSource(int kind);

    // The zone's ratings as its rumors change them.
    virtual int effectiveTradeLaw();
    virtual int effectiveStarportRating();
    virtual int effectiveSpiceRating();

    // The zone's rows. A setter retains the new row and releases the old.
    KVEMapZoneModel* getZone() const { return m_zone; }
    void setZone(KVEMapZoneModel* row);
    KVEMapPlanetModel* getPlanet() const { return m_planet; }
    void setPlanet(KVEMapPlanetModel* row);
    KVERumorZoneModel* getZoneRumor() const { return m_zoneRumor; }
    void setZoneRumor(KVERumorZoneModel* row);
    KVERumorPlanetModel* getPlanetRumor() const { return m_planetRumor; }
    void setPlanetRumor(KVERumorPlanetModel* row);
    KVERumorQuadrantModel* getQuadrantRumor() const { return m_quadrantRumor; }
    void setQuadrantRumor(KVERumorQuadrantModel* row);
    KVECharacterRankModel* getFactionRank() const { return m_factionRank; }
    void setFactionRank(KVECharacterRankModel* row);
    KVEGameZoneStateModel* getZoneState() const { return m_zoneState; }
    void setZoneState(KVEGameZoneStateModel* row);
    KVEGameZoneEconModel* getZoneEcon() const { return m_zoneEcon; }
    void setZoneEcon(KVEGameZoneEconModel* row);

    // The faction of the zone row; -1 without one.
    int blockZoneFactionId() override;

    // Reads, rolls or renews the zone state row.
    virtual void refreshZoneState();

    // Evaluations answer a new, autoreleased record of what the service
    // would do now and change nothing; performs carry such a record out and
    // write its cost and time back into it.
    virtual KVEZoneShipResultModel* evaluateRepair();
    virtual void performRepair(KVEZoneShipResultModel* record);
    virtual KVEZoneCrewResultModel* evaluateMedic();
    virtual void performMedic(KVEZoneCrewResultModel* record);
    virtual KVEZoneCrewResultModel* evaluateSpiceLeave();
    virtual void performSpiceLeave(KVEZoneCrewResultModel* record);
    virtual KVEZoneCrewResultModel* evaluateWages();
    virtual void performWages(KVEZoneCrewResultModel* record);
    // amount of water-fuel; -1 fills the tanks.
    virtual KVEZoneShipResultModel* evaluateRefuel(int amount);
    virtual void performRefuel(KVEZoneShipResultModel* record);
    virtual KVEZoneCrewResultModel* evaluateRecruit();
    virtual void refreshTasksBar();

    // The rumor types of the zone, its world and the region; 0 when the row
    // is missing or not in the save.
    int zoneRumorType() const;
    int planetRumorType() const;
    int quadrantRumorType() const;

private:
    KVEMapZoneModel* m_zone = nullptr;
    KVEMapPlanetModel* m_planet = nullptr;
    KVERumorZoneModel* m_zoneRumor = nullptr;
    KVERumorPlanetModel* m_planetRumor = nullptr;
    KVERumorQuadrantModel* m_quadrantRumor = nullptr;
    KVECharacterRankModel* m_factionRank = nullptr;
    KVEGameZoneStateModel* m_zoneState = nullptr;
    KVEGameZoneEconModel* m_zoneEcon = nullptr;
};

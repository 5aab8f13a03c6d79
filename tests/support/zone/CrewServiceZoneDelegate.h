// A zone delegate for the tests of the crew services and the spice hall's
// screens without the hub's screen: the statuses, discounts and ratings of
// ServiceZoneDelegate, with the clinic, wages, spice leave and recruiting
// of the crew services over the test's rows, and the game activity that
// learns rumors and meets contacts in the spice hall. It records events
// and header refreshes like RecordingZoneDelegate. Header only.
#pragma once

#include "game/map/KVRegionMap.h"
#include "game/zone/KVZoneCrewServices.h"
#include "models/KVEGameZoneStateModel.h"
#include "rules/activity/KVMapGameActivity.h"
#include "tests/zone/ServiceZoneDelegate.h"

class CrewServiceZoneDelegate : public ServiceZoneDelegate, public KVMapGameActivity {
public:
    explicit CrewServiceZoneDelegate(KVRegionMap& map)
        : ServiceZoneDelegate(map), crew(*this, map, *this, [this] { return subScreenOpen; }) {
        adoptGameState(&map);
    }

    KVEZoneCrewResultModel* evaluateMedic() override { return crew.evaluateMedic(); }
    void performMedic(KVEZoneCrewResultModel* record) override { crew.performMedic(record); }
    KVEZoneCrewResultModel* evaluateWages() override { return crew.evaluateWages(); }
    void performWages(KVEZoneCrewResultModel* record) override { crew.performWages(record); }
    KVEZoneCrewResultModel* evaluateSpiceLeave() override { return crew.evaluateSpiceLeave(); }
    void performSpiceLeave(KVEZoneCrewResultModel* record) override { crew.performSpiceLeave(record); }
    KVEZoneCrewResultModel* evaluateRecruit() override { return crew.evaluateRecruit(); }
    void refreshTasksBar() override { ++tasksBarRefreshCount; }

    // A zone state of the test's stocks, with the zone's id and a row id.
    void setStocks(int doctor, int spice, int recruits) {
        KVEGameZoneStateModel* state = KVEGameZoneStateModel::create();
        state->setId(getZoneState() != nullptr ? getZoneState()->getId() : -1);
        state->setMapZoneId(getZone()->getId());
        state->setZoneDoctor(doctor);
        state->setZoneSpice(spice);
        state->setZoneRecruits(recruits);
        setZoneState(state);
    }

    KVZoneCrewServices crew;
    int tasksBarRefreshCount = 0;
};

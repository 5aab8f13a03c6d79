// The pieces every template family builds a mission from: destination zones
// (never wilderness), segments with counterMax 0, steps that let the factory
// choose their against-faction from the zone, and the item a mission takes
// aboard at once. Wraps the factory a template is handed.
#pragma once

#include <string>

class KVEGameMissionModel;
class KVEMapZoneModel;
class KVMissionFactory;

class KVTemplateBuild {
public:
    explicit KVTemplateBuild(KVMissionFactory& factory) : m_factory(factory) {}

    KVMissionFactory& factory() const { return m_factory; }
    KVEGameMissionModel* mission() const;
    // The contact's own faction and the mission's rival.
    int contactFaction() const;
    int rival() const;

    // Appends a zone of the faction that is not a wilderness zone; the zone.
    KVEMapZoneModel* zoneNear(int faction);
    // Appends a wilderness zone of no faction; the zone.
    KVEMapZoneModel* wildZone();
    // Appends the start zone again for a return leg; the zone.
    KVEMapZoneModel* homeZone();
    void segment(int segmentType, const std::string& title, const std::string& text);
    // Gives the segment added last a counter to reach from 0, written back.
    void countTo(int counterMax);
    // A step at the zone appended last, with an empty text.
    void step(int actionId, const std::string& title, int knows, bool share);
    // A step with its text and against-faction (-1: the zone's faction).
    void step(int actionId, const std::string& title, const std::string& text, int knows, bool share, int against);
    // The counter of the segment added last, from 0 up to counterMax, written back.
    void countLastSegment(int counterMax);
    // The opponent's character type on the step added last, written back.
    void setOpponent(int characterType);
    // An item for the contact's faction against the rival, aboard from the
    // start; the caller draws its legal value.
    void storeItem(int itemType, const std::string& name, const std::string& desc, int legal);

    static std::string zoneFaction(KVEMapZoneModel* zone);
    // The opening of a cargo step: the units and the good to buy, where it is
    // supplied ("supplied by ...") and the advice to buy it cheap.
    static std::string procureSentence(int units, int good, const std::string& supply);

private:
    KVMissionFactory& m_factory;
};

// A contact's offer for one intel record on the intel sale screen: what
// the record is, why the contact wants it, the conflicts and linked
// contacts the sale will touch, the crew talent that raises the price, and
// the price per unit with the scaling of the sale's influence changes.
// Builds lines only: the intel sale screen lays them out; nothing is
// written to the save.
#pragma once

#include <string>
#include <vector>

class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameRecordModel;
class KVEMapPlanetModel;
class KVETalentModel;
class KVRegionMap;

class KVIntelOffer {
public:
    // One line of the pane; a line with a conflict is that conflict's
    // summary box.
    struct Line {
        std::string text;
        std::string icon;
        const char* font = nullptr;
        KVEGameConflictModel* conflict = nullptr;  // not retained; lives with the offer
        bool keyValue = false;                     // text is the key, value the value
        std::string value;
    };
    // What the record and its rows are.
    struct Record {
        KVEGameRecordModel* record = nullptr;
        KVEGameConflictModel* conflict = nullptr;  // _id -1: absent
        KVEMapPlanetModel* planet = nullptr;
    };

    // Builds the offer; F is the contact's price factor for the kind.
    KVIntelOffer(KVRegionMap* map, KVEGameContactModel* contact, float priceFactor, int intelKind);
    void build(const Record& row);

    int offerPrice() const { return m_offerPrice; }
    int influencePercent() const { return m_influencePercent; }
    KVETalentModel* talent() const { return m_talent; }  // autoreleased; null none
    const std::vector<Line>& lines() const { return m_lines; }

private:
    void addExplanation(const Record& row, bool scientific);
    void addTouchedConflicts(const Record& row, bool scientific);
    void addLinkedContacts(const Record& row);
    void addTalent();

    KVRegionMap* m_map;
    KVEGameContactModel* m_contact;
    float m_factor;
    int m_intelKind;
    int m_offerPrice = 0;
    int m_influencePercent = 100;
    KVETalentModel* m_talent = nullptr;
    std::vector<Line> m_lines;
};

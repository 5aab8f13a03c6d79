/*
 * Builds a page of skill sliders from a fixed row table and keeps the new-captain record in step
 * with them. Construction reads each listed skill through a table of getter and setter pointers
 * and shows it as a label, a description and a slider with a hover. When a slider reports a
 * change, its tag leads back to the same table, the setter stores the number, and the value label
 * and header total are rewritten. Reset moves the sliders and leaves the record to that handler.
 * The frame must exist before rows are added, and the layout is finished after them.
 */
#include "game/newgame/KVNewGameSkills.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/extensions/CCControlSlider.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "rules/GameLabels.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

// Upper end of every slider, also quoted in the explanation text, so the two cannot drift apart.
constexpr int kSkillMaximum = 10;
constexpr int kSkillCount = 17;
constexpr int kSliderCount = 12;

// The record's skill fields by skill id (1 to 17).
struct SkillField {
    // Member pointers let one handler serve all the skills: the id picks the pair, and the pair is
    // applied to whichever record is current.
    int (KVEGameNewCharacterModel::*get)() const;
    void (KVEGameNewCharacterModel::*set)(int);
};

// The position is the skill id minus one, so the order must not change: id 13 reads entry 12, the
// Doctor pair. Skills without a slider keep their entries here, since removing one would shift all
// the ids after it.
const SkillField kSkillFields[kSkillCount] = {
    {&KVEGameNewCharacterModel::getSkLightFirearms, &KVEGameNewCharacterModel::setSkLightFirearms},
    {&KVEGameNewCharacterModel::getSkHeavyFirearms, &KVEGameNewCharacterModel::setSkHeavyFirearms},
    {&KVEGameNewCharacterModel::getSkMelee, &KVEGameNewCharacterModel::setSkMelee},
    {&KVEGameNewCharacterModel::getSkEvasion, &KVEGameNewCharacterModel::setSkEvasion},
    {&KVEGameNewCharacterModel::getSkTactics, &KVEGameNewCharacterModel::setSkTactics},
    {&KVEGameNewCharacterModel::getSkStealth, &KVEGameNewCharacterModel::setSkStealth},
    {&KVEGameNewCharacterModel::getSkPilot, &KVEGameNewCharacterModel::setSkPilot},
    {&KVEGameNewCharacterModel::getSkShipOps, &KVEGameNewCharacterModel::setSkShipOps},
    {&KVEGameNewCharacterModel::getSkGunnery, &KVEGameNewCharacterModel::setSkGunnery},
    {&KVEGameNewCharacterModel::getSkRepair, &KVEGameNewCharacterModel::setSkRepair},
    {&KVEGameNewCharacterModel::getSkElectronics, &KVEGameNewCharacterModel::setSkElectronics},
    {&KVEGameNewCharacterModel::getSkNavigation, &KVEGameNewCharacterModel::setSkNavigation},
    {&KVEGameNewCharacterModel::getSkDoctor, &KVEGameNewCharacterModel::setSkDoctor},
    {&KVEGameNewCharacterModel::getSkCommand, &KVEGameNewCharacterModel::setSkCommand},
    {&KVEGameNewCharacterModel::getSkNegotiate, &KVEGameNewCharacterModel::setSkNegotiate},
    {&KVEGameNewCharacterModel::getSkIntimidate, &KVEGameNewCharacterModel::setSkIntimidate},
    {&KVEGameNewCharacterModel::getSkExplorer, &KVEGameNewCharacterModel::setSkExplorer},
};

// The id ties a row to its accessor pair, its slider tag and its value label. It is independent of
// the row's place on the screen, so rows can be reordered within a group without touching the
// record.
struct SkillRow {
    int id;
    const char* description;
    const char* hoverTitle;
    const char* hoverText;
};

// Crew Combat (the first six), then Personnel and Ship, in screen order.
const SkillRow kSkillRows[kSliderCount] = {
    {1, "Light and fast, Pistols adapt to many combat strategies.", "Pistols Skill",
     "Primary skill for determining chance-to-hit with Pistols in Crew Combat."},
    {2, "Rifles provide heavy hitting fire support, up close or at a distance.", "Rifles Skill",
     "Primary skill for determining chance-to-hit with Rifles in Crew Combat."},
    {3, "Leading battle from the front row, Blades Skill doubles as both melee accuracy and defense.", "Blades Skill",
     "Primary skill for determining chance-to-hit with Blades in Crew Combat. Also, primary Skill for determining "
     "melee defense dice in Crew Combat."},
    {4, "Evasion is primarily for avoiding ranged attacks and is secondary for avoiding melee attacks.",
     "Evasion Skill",
     "Primary skill for avoiding ranged attacks in Crew Combat and secondary skill for avoiding melee attacks."},
    {6, "Sneaky combatants benefit from high Stealth, while it is also used in Missions, Black Market and Talents.",
     "Stealth Skill",
     "If in Stealth Mode in crew combat, crew members gain a 10% + Stealth Skill chance of scoring a Critical Hit "
     "when attacking. Increases rewards when trying to access a Black Market. Stealth is used in missions and "
     "increases the effectiveness of Spy Talents."},
    {13,
     "Healing in crew combat or used in combination with ship's Medical Rating to save lives while traveling and in "
     "Orbital Operations.",
     "Doctor Skill",
     "This skill is tested while traveling in deep space and while exploring wild zones. The Doctor skill plays a "
     "key role in several life saving Talents."},
    {14, "Enforcing discipline while traveling in deep space, Patrolling, during Missions and wide variety of Talents.",
     "Command Skill",
     "This skill is tested while traveling in deep space and while on patrol. The Command skill plays a key role in "
     "several Talents for Commander, Quartermaster and Zealot Jobs."},
    {16, "Threatening your way to success while traveling in deep space, Missions, Black Market, Blockade and Talents.",
     "Intimidate Skill",
     "This skill is tested in deep space travel, while accessing the Black Market and during Blockades."},
    {15, "Securing the best deal in Missions, trading and Talents.", "Negotiate Skill",
     "This skill is tested in missions to complete steps and increase rewards. Increases the effectiveness of "
     "Talents in the Diplomat, Smuggler and Merchant Jobs."},
    {5,
     "Important in every ship combat operation and while Patrolling, Tactics is also used during space travel and "
     "Missions.",
     "Tactics Skill",
     "Every point of Tactics grants a +1% chance of scoring a Critical Hit whenever attacking in crew combat. "
     "Tactics tests occur in deep space travel, while on patrol and during certain missions."},
    {10, "Keeping the ship in one piece during combat and travel or making the most of Orbital Salvage.",
     "Repair Skill",
     "This skill is used for deep space travel and by the Engineer and Mechanic jobs. A well trained mechanical "
     "crew keeps the ship running safe and helps with ship maintenance."},
    {17, "Leading ground expeditions to seek discoveries on wild planets.", "Explore Skill",
     "The primary skill for determining risk and reward for exploring wild planets."},
};

// Used both when the row is built and after each movement, so the label keeps one form. A text
// beyond 63 characters is cut by snprintf rather than overrunning the buffer.
std::string valueTextSkills(int id, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%s %d", skillName(id), value);
    return text;
}

// The pattern must hold exactly two %d fields, the spent points first and the available points
// second; 12 and 20 give a text starting with 12/20.
std::string headerText(const char* pattern, int spent, int points) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, spent, points);
    return text;
}

}  // namespace

KVNewGameSkills* KVNewGameSkills::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGameSkills();
    if (screen->initWithDelegate(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The steps follow the screen from top to bottom. initFrame comes first because it creates the
// layout and the hover layer that the later calls use, and its failure ends the build before the
// record is read.
bool KVNewGameSkills::initWithDelegate(KVNewGameDelegate* delegate) {
    if (!initFrame(delegate, 1300, 925, 610, -1025)) {
        return false;
    }
    KVEGameNewCharacterModel* record = delegate->getDraft();
    // The total is copied once and later header updates use this copy, while the spent points are
    // asked of the record again each time.
    m_skillPoints = record->getSkillPoints();
    addHeader(headerText("%d/%d Skill Points Assigned", record->skillPointsSpent(), m_skillPoints));
    char explanation[360];
    std::snprintf(explanation, sizeof(explanation),
                  "At this priority, you have %d points to assign to permanent Skill Bonuses and no Skill Bonus may "
                  "exceed the maximum of %d during character creation. Beyond character creation, additional Skill "
                  "Bonuses are rare so spend these points well.",
                  m_skillPoints, kSkillMaximum);
    addExplanation(explanation, static_cast<float>(m_width - 50), 10);
    for (int i = 0; i < kSliderCount; ++i) {
        // The groups start at row positions, not at skill ids: rows 0 to 5 go under the first
        // title and rows 6 to 11 under the second. Inserting a row into the first group means
        // moving the 6 as well.
        if (i == 0 || i == 6) {
            addGroup(i == 0 ? "Crew Combat Skills" : "Personnel and Ship Skills", i == 0 ? 1 : 2);
        }
        const SkillRow& row = kSkillRows[i];
        const int value = (record->*kSkillFields[row.id - 1].get)();
        // The slider's range starts at 0, so a negative record value is raised to 0 for it. The
        // row id becomes the slider's tag, by which the handler and Reset find the skill.
        engine::extension::CCControlSlider* slider =
            addValueRow(row.id, valueTextSkills(row.id, value), row.description, static_cast<float>(m_columnWidth - 20),
                        std::max(value, 0), 0, kSkillMaximum, cccontrol_selector(KVNewGameSkills::onSkillChanged));
        getHoverLayer()->addHover(slider, KVHover::create(row.hoverTitle, row.hoverText, "", 0, ""));
    }
    // Comes after the last row, because the compact form measures the height of the filled layout
    // to size its scroll area.
    finishLayout(menu_selector(KVNewGameSkills::onReset));
    return true;
}

// Handles one slider movement from record to labels. The skill is stored before the header text is
// made, so that the spent total is asked of a record that already holds the new value. The total
// is not limited here: spending 23 of 20 points is displayed as 23/20.
void KVNewGameSkills::onSkillChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    const int id = slider->getTag();
    // The cast drops the fraction, so a slider resting at 3.9 counts as 3 points.
    const int value = static_cast<int>(slider->getValue());
    KVEGameNewCharacterModel* record = getDelegate()->getDraft();
    // Guards the table index: ids 1 to 17 map to entries 0 to 16, and a tag outside that range
    // writes nothing to the record.
    if (id >= 1 && id <= kSkillCount) {
        (record->*kSkillFields[id - 1].set)(value);
    }
    setLabelText(kKVSliderLabelTagBase + id, valueTextSkills(id, value));
    setLabelText(kKVSliderHeaderTag, headerText("%d/%d Skill Bonus", record->skillPointsSpent(), m_skillPoints));
}

// Sets the sliders of the listed rows to 0 and writes nothing itself; storing the zeros and
// refreshing the texts belong to onSkillChanged, which listens for value changes. Skills without a
// row are not touched.
void KVNewGameSkills::onReset(engine::CCObject*) {
    for (const SkillRow& row : kSkillRows) {
        if (engine::extension::CCControlSlider* slider = sliderFor(row.id)) {
            slider->setValue(0);
        }
    }
}

void KVNewGameSkills::keyReleased(int) {}

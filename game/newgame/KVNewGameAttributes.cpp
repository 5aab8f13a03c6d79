/*
 * Builds the six attribute sliders from one table and writes their movements straight into the
 * wizard's draft record. create() runs initWithDelegate(), which copies the points and the base
 * from the draft, then lays out the header, the explanation and two groups of three rows before
 * finishLayout(). A moved slider arrives in onAttributeChanged(), which finds its table row by the
 * slider's tag, calls that row's setter and refreshes the header and the row's label. The spent
 * count is read from the draft each time, so the setter has to run before the header is refreshed.
 */
#include "game/newgame/KVNewGameAttributes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/extensions/CCControlSlider.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "rules/GameLabels.h"

namespace {

// Upper end given to each slider and the limit quoted in the explanation, so both change together.
constexpr int kAttributeMaximum = 30;

// The getter and setter are member pointers, which lets one loop build the rows and one handler
// serve all six attributes.
struct AttributeRow {
    int id;
    int (KVEGameNewCharacterModel::*get)() const;
    void (KVEGameNewCharacterModel::*set)(int);
    const char* description;
};

// Physical first, then mental, in screen order.
const AttributeRow kAttributes[] = {
    {1, &KVEGameNewCharacterModel::getAttStrength, &KVEGameNewCharacterModel::setAttStrength,
     "Strength is the measure of your physical power and is used for heavy ranged and melee attack accuracy and is a "
     "factor in maximum hit points."},
    {2, &KVEGameNewCharacterModel::getAttQuickness, &KVEGameNewCharacterModel::setAttQuickness,
     "Quickness is the measure of your reaction speed and hand-eye coordination and influences ranged attack "
     "accuracy, initiative score and defense in crew combat."},
    {3, &KVEGameNewCharacterModel::getAttFortitude, &KVEGameNewCharacterModel::setAttFortitude,
     "Fortitude is the measure of your physical toughness and resistance to damage and is a factor in maximum hit "
     "points."},
    {5, &KVEGameNewCharacterModel::getAttCharisma, &KVEGameNewCharacterModel::setAttCharisma,
     "Charisma is the measure of your social intelligence and leadership ability and is tested in missions, during "
     "ship command and with Talents."},
    {4, &KVEGameNewCharacterModel::getAttWisdom, &KVEGameNewCharacterModel::setAttWisdom,
     "Wisdom is the measure of your mental dexterity and is used for crew combat initiative and is a factor in "
     "maximum morale and is tested in missions as well as spying and exploring. If Wisdom exceeds Quickness, it is "
     "used in ranged defense."},
    {6, &KVEGameNewCharacterModel::getAttResilience, &KVEGameNewCharacterModel::setAttResilience,
     "Resilience is the measure of your mental toughness and is used determine the character's chance to survive a "
     "fatal blow and is a factor in maximum morale."},
};

// Searches by id because ids do not follow screen order: the fourth row has id 5 and the fifth has
// id 4, so an id cannot serve as an index. An unknown id gives null.
const AttributeRow* attributeById(int id) {
    for (const AttributeRow& row : kAttributes) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::string valueText(int id, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%s %d", attributeName(id), value);
    return text;
}

}  // namespace

KVNewGameAttributes* KVNewGameAttributes::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGameAttributes();
    if (screen->initWithDelegate(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool KVNewGameAttributes::initWithDelegate(KVNewGameDelegate* delegate) {
    if (!initFrame(delegate, 1200, 850, 560, 0)) {
        // Without a frame nothing below may be added; create() then deletes the screen.
        return false;
    }
    KVEGameNewCharacterModel* record = delegate->getDraft();
    m_attributePoints = record->getAttributePoints();
    m_attributeBase = record->getAttributeBase();
    // Laid out with its text, so the explanation goes under it.
    addHeader(headerLine());
    char explanation[320];
    std::snprintf(explanation, sizeof(explanation),
                  "At this priority, each Attribute starts at a base of %d and you have %d points to assign on top of "
                  "that base. No Attribute may exceed the maximum of %d.",
                  m_attributeBase, m_attributePoints, kAttributeMaximum);
    addExplanation(explanation, static_cast<float>(m_width), 30);
    for (int group = 0; group < 2; ++group) {
        addGroup(group == 0 ? "Physical Attributes" : "Mental Attributes", group + 1);
        // Group 0 takes table rows 0 to 2 and group 1 takes rows 3 to 5, so the table must keep
        // three physical rows followed by three mental ones.
        for (int i = group * 3; i < group * 3 + 3; ++i) {
            const AttributeRow& row = kAttributes[i];
            // Spacers go between rows only, so the first row sits directly under its group title.
            if (i != group * 3) {
                addSpacer();
            }
            const int value = (record->*row.get)();
            addValueRow(row.id, valueText(row.id, value), row.description, static_cast<float>(m_columnWidth),
                        std::max(value, m_attributeBase), m_attributeBase, kAttributeMaximum,
                        cccontrol_selector(KVNewGameAttributes::onAttributeChanged));
        }
    }
    finishLayout(menu_selector(KVNewGameAttributes::onReset));
    return true;
}

std::string KVNewGameAttributes::headerLine() {
    char header[64];
    // The first number comes fresh from the draft, the second from the copy made at init.
    std::snprintf(header, sizeof(header), "%d/%d Attributes Assigned",
                  getDelegate()->getDraft()->attributePointsSpent(), m_attributePoints);
    return header;
}

void KVNewGameAttributes::refreshHeader() {
    setLabelText(kKVSliderHeaderTag, headerLine());
}

void KVNewGameAttributes::onAttributeChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    const int id = slider->getTag();
    // The cast drops the fraction: a slider resting at 12.9 stores and shows 12.
    const int value = static_cast<int>(slider->getValue());
    if (const AttributeRow* row = attributeById(id)) {
        (getDelegate()->getDraft()->*row->set)(value);
    }
    refreshHeader();
    setLabelText(kKVSliderLabelTagBase + id, valueText(id, value));
}

void KVNewGameAttributes::onReset(engine::CCObject*) {
    // These are attribute ids, not table positions; an id without a slider is skipped.
    for (int id = 1; id <= 6; ++id) {
        if (engine::extension::CCControlSlider* slider = sliderFor(id)) {
            slider->setValue(static_cast<float>(m_attributeBase));
        }
    }
}

// The cargo screen's detail pane of a batch and the venting of its units.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCInvocation.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusCargoList.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/RowText.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Goods above this id are the rare trade goods of a quadrant.
constexpr int kPaneLastCommonGood = 50;

// The label under the slider and the question in dumpCargo both take their wording from here, so
// they always agree. Only exactly one unit is singular: 0 gives "0 Units", 1 gives "1 Unit".
std::string paneUnits(int units) {
    return rowFormat(units == 1 ? "%d Unit" : "%d Units", units);
}

}  // namespace

// A negative economy value marks a shortage, so just those zone types are named; zero and above
// are skipped. With getFarmEcon() at -2, getMineEcon() at -1 and the others at 0, the text reads
// "In demand on Farming, Mining Zones." How far below zero a value lies has no effect here, and
// the names follow the order of the table.
std::string KVStatusCargoList::demandSentence(const KVEResourcesByResourceModel& resource, int resourceId) {
    const struct {
        int value;
        const char* name;
    } economies[] = {{resource.getPopEcon(), "Pop"},           {resource.getFarmEcon(), "Farming"},
                     {resource.getMineEcon(), "Mining"},       {resource.getRefineEcon(), "Refinery"},
                     {resource.getIndustEcon(), "Industrial"}, {resource.getOrbitalEcon(), "Orbital, High Tech"},
                     {resource.getLuxEcon(), "Lux Pop"},       {resource.getSmuggEcon(), "Tradeway"}};
    std::string names;
    for (const auto& economy : economies) {
        if (economy.value >= 0) continue;
        if (!names.empty()) names += ", ";
        names += economy.name;
    }
    // A good no zone type is short of gets a sentence of its own rather than
    // a cut-off list.
    std::string sentence =
        names.empty() ? std::string("Not in high demand on any Zones.") : "In demand on " + names + " Zones.";
    // Ids from 51 up get the extra sentence; 50 itself does not.
    if (resourceId > kPaneLastCommonGood) {
        sentence +=
            " When selling Rare Trade Goods, you will gain Rep with the local Faction and increase the Influence of "
            "Contacts in their quadrant of origin.";
    }
    return sentence;
}

// Builds the pane anew for the row at index. The old pane is closed first, so a missing row, or
// one with a negative cargo type, leaves no pane open. The method does not set m_selectedRow, yet
// setDumpUnits, dumpCargo and ventSelected take their row from it, so it has to name the same row
// while the pane is up.
void KVStatusCargoList::showDetailPane(int index) {
    closeDetailPane();
    KVEShipCargoModel* row = rowAt(index);
    if (row == nullptr || row->getCargoTypeId() < 0) return;
    const int type = row->getCargoTypeId();
    const float dw = m_detailSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(label(resourceName(type), -1, kKVFontModalTitle, dw));
    pane->addNode(labelPair("Legality:", rowFormat("%d", row->getLegal()), -1, 0, dw));
    if (row->getPermit() > 0) {
        pane->addNode(labelPair("Permit:", rowFormat("%s's (Rank %d)", permitName(row->getPermit()), row->getPermit()),
                                -1, 0, dw));
        pane->addNode(label("If we lack the required permit, we will need to seek out a Black Market or Indie world.",
                            -1, kKVFontBodySmallBlue, dw));
    }
    // The note appears for a legality of 5 or less and quotes that number: a batch at 3 is told to
    // look for Trade Law 3 or lower. From 6 up there is no note.
    if (row->getLegal() <= 5) {
        pane->addNode(label(rowFormat("Unless we can find a world with Trade Law %d or lower, we will need to seek out "
                                      "a Black Market.",
                                      row->getLegal())
                                .c_str(),
                            -1, kKVFontBodySmallBlue, dw));
    }
    // A good without a resource row loses only this demand box; the rest of the pane is built from
    // the cargo row.
    if (KVEResourcesByResourceModel* resource = resourceOf(type)) {
        pane->addNode(
            textBox(demandSentence(*resource, type), -1, kKVFontBodySmallWhite, 1, "icon_prop_trade.png", dw));
    }

    // The vent block: slider, units and title, then the value and button.
    m_dumpUnits = row->getCargoCount();
    engine::CCNode* block = engine::CCNode::create();
    block->setContentSize(CCSize(dw, 96));
    // m_dumpUnits already holds the full count at this point, so pressing the dump button before
    // moving the slider asks about the whole batch.
    engine::extension::CCControlSlider* slider =
        makeSlider(row->getCargoCount(), 0, 0, row->getCargoCount(), row->getCargoCount(), 1000);
    slider->addTargetWithActionForControlEvents(this, cccontrol_selector(KVStatusCargoList::onDumpUnitsChanged),
                                                engine::extension::CCControlEventValueChanged);
    slider->setTouchPriority(-128);
    slider->setPosition(CCPoint(dw / 2, 40));
    block->addChildKeepZ(slider);
    m_unitsLabel = label(paneUnits(m_dumpUnits).c_str(), 100, kKVFontYellow, 0);
    m_unitsLabel->setAnchorPoint(CCPoint(0.5f, 0));
    m_unitsLabel->setPosition(CCPoint(dw / 2, 0));
    block->addChildKeepZ(m_unitsLabel);
    engine::CCLabelBMFont* title = label(m_tab == 2 ? "DUMP STASHED CARGO?" : "DUMP CARGO?", 100, kKVFontModalTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    KVEInterfaceBuilder::fitLabelToWidth(title, dw);
    title->setPosition(CCPoint(dw / 2, 81));
    block->addChildKeepZ(title);
    pane->addNode(block);
    pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));

    engine::extension::CCScale9Sprite* holder =
        KVEInterfaceBuilder::frameWithInsets("ui_stash_putget_holder.png", engine::CCRect(125, 25, 5, 10));
    holder->setAnchorPoint(CCPoint(0, 0));
    holder->setContentSize(CCSize(dw + 20, holder->getContentSize().height));
    m_valueLabel = label(formatMoney(row->getScreenValue1() * m_dumpUnits), 100, kKVFontYellow, 0);
    m_valueLabel->setAnchorPoint(CCPoint(1, 0.5f));
    // The value ends at dw - 148 and the button's menu sits at dw - 57, so the two keep their
    // distance at any pane width. Anchored at its right edge, the value grows to the left, away
    // from the button, as the sum gets longer.
    m_valueLabel->setPosition(CCPoint(dw + 20 - 168, 34));
    holder->addChildWithZ(m_valueLabel, 1);
    engine::CCMenuItemSprite* dump =
        menuButtonWithHover("btn_dump", this, menu_selector(KVStatusCargoList::dumpCargo), "Dump Cargo",
                            "Venting this cargo out the airlock will make it disappear permanently", "", this);
    engine::CCMenu* menu = engine::CCMenu::create(dump, nullptr);
    menu->setPosition(CCPoint(dw - 57, 30));
    holder->addChildWithZ(menu, 1);
    pane->addNode(holder);

    pane->addNode(textBox(resourceDescription(type), -1, kKVFontBodySmallWhite, 2, "", dw));
    if (row->getPermit() > 0) {
        engine::CCDictElement* element = nullptr;
        // Names the ranks whose permit is at least as high as the one the good asks for: a good
        // with permit 3 lists ranks with permit 3 or 4 and passes over those with 2.
        CCDICT_FOREACH(mapOf()->getCharacterRanks(), element) {
            auto* rank = static_cast<KVECharacterRankModel*>(element->getObject());
            if (rank->getPermit() < row->getPermit()) continue;
            pane->addNode(textBox(rowFormat("%s %s (Rank %d)", factionShortName(rank->getFactionId()),
                                            permitName(rank->getPermit()), rank->getPermit()),
                                  -1, kKVFontBodySmallWhite, 1, "icon_prop_icon_contact_permit.png", dw));
        }
    }
    showPane(pane);
}

// Both labels live in the pane's content, so their pointers must not outlast it. Null labels also
// make setDumpUnits ignore a slider event that comes late, and zero units make ventSelected do
// nothing.
void KVStatusCargoList::closeDetailPane() {
    closePaneContent();
    m_unitsLabel = nullptr;
    m_valueLabel = nullptr;
    m_dumpUnits = 0;
}

// The slider reports a fractional value and the cast drops the fraction, so 3.9 counts as 3 units.
void KVStatusCargoList::onDumpUnitsChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider != nullptr) setDumpUnits(static_cast<int>(slider->getValue()));
}

// Keeps the chosen count and the two labels in step. Testing m_unitsLabel is enough for both,
// because showDetailPane sets the labels together and closeDetailPane clears them together. The
// count is stored as given, so the caller has to keep it between 0 and the batch's size.
void KVStatusCargoList::setDumpUnits(int units) {
    KVEShipCargoModel* row = rowAt(m_selectedRow);
    if (row == nullptr || m_unitsLabel == nullptr) return;
    m_dumpUnits = units;
    m_unitsLabel->setString(paneUnits(units).c_str());
    m_valueLabel->setString(formatMoney(resourceBasePrice(row->getCargoTypeId()) * units));
}

// Only asks the question; the cargo goes in ventSelected, once onDialogResult has the answer. The
// count is not carried by the dialog but read again from m_dumpUnits then, so it has to stay
// unchanged while the dialog is open.
void KVStatusCargoList::dumpCargo(engine::CCObject*) {
    KVEShipCargoModel* row = rowAt(m_selectedRow);
    if (row == nullptr) return;
    if (m_dumpUnits == 0) {
        showToast("No orders were given to dump cargo.");
        return;
    }
    showDialog(kKVCargoDumpDialog, "btn_yes", "btn_no", "", "Dump Cargo?",
               rowFormat("Vent %s of %s out of the airlock? They will be lost for good.",
                         paneUnits(m_dumpUnits).c_str(), resourceName(row->getCargoTypeId())),
               "", this);
}

// Result 1 is the yes. Another result, or the answer to a different dialog, leaves the cargo
// alone.
void KVStatusCargoList::onDialogResult(int dialogId, int result) {
    if (dialogId == kKVCargoDumpDialog && result == 1) ventSelected();
}

// The row and the count are checked again because the answer arrives some time after the question.
// A batch with nothing left is deleted rather than kept at zero units.
void KVStatusCargoList::ventSelected() {
    KVEShipCargoModel* row = rowAt(m_selectedRow);
    const int u = m_dumpUnits;
    if (row == nullptr || u <= 0) return;
    KWGGameDb* db = getGameDb();
    const int count = row->getCargoCount();
    const int left = count - u;
    if (m_tab == 2) {
        if (left <= 0) {
            db->deleteStashCargo(row->getId());
        } else {
            KVEStashCargoModel* stash = KVEStashCargoModel::create();
            stash->setId(row->getId());
            // In a stash row the ship id field carries the id of the stash's zone, so it goes back
            // into the zone field here.
            stash->setMapZoneId(row->getGameShipId());
            stash->setCargoTypeId(row->getCargoTypeId());
            stash->setCargoFactionId(row->getCargoFactionId());
            stash->setCargoCount(left);
            stash->setCargoCost(left * (count != 0 ? row->getCargoCost() / count : 0));
            db->updateStashCargo(stash);
        }
    } else {
        // Only the hold counts towards the ship's load, which is why the stash branch leaves the
        // ship sprite alone.
        mapOf()->getShipSprite()->addCargoUnits(-u);
        if (left <= 0) {
            db->deleteShipCargo(row->getId());
        } else {
            // The cost shrinks with the units: 10 units that cost 250 come to 25 each, so venting
            // 4 leaves 6 units at 150. The count cannot be zero here, since both u and left are
            // positive.
            const float each = static_cast<float>(row->getCargoCost()) / static_cast<float>(count);
            row->setCargoCost(static_cast<int>(each * static_cast<float>(left)));
            row->setCargoCount(left);
            db->updateShipCargo(row);
        }
    }
    // The selection goes before the reload: a deleted batch moves the rows below it up, and the
    // old index could then name a different batch.
    closeDetailPane();
    m_selectedRow = -1;
    reloadRows();
    refreshCreditTray();
}

/*
 * Shows the starting contacts as a table beside a summary pane and lets the player toggle them in
 * the draft record. The draft's contact array is the real selection and its order is the picking
 * order; the selected flag and order number on the listed contacts are only copies, renewed by
 * markChosen(). A touch edits the draft, then markChosen() must run before the table and the pane
 * are rebuilt, because both read those copies. Table cells are built once and refilled on reuse,
 * so whatever differs between rows has to be set on each pass through tableCellAtIndex().
 */
#include "game/newgame/KVNewGameContacts.h"

#include <algorithm>
#include <cstdio>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameContactsCell.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "models/KVEContactModel.h"
#include "rules/AwardTexts.h"
#include "rules/ContactServiceTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// These tags are how a reused cell's children are found again; each must stay unique within the
// cell.
constexpr int kPictureTag = 124;
constexpr int kContactsNameTag = 200;
constexpr int kOrderTag = 201;
constexpr int kDescriptionTag = 202;
constexpr int kOffersTag = 203;
constexpr int kCrownTag = 400;
// A row's portrait frame stands this far from the row's left end; the
// portrait, the crown and the texts keep this far inside or beside it.
constexpr float kPortraitLeft = 8;
// Gap between the frame's edge and the portrait, also used as the margin beside the texts.
constexpr float kPortraitInset = 6;
// This contact is read on its own and appended after the starting contacts, so it is listed last.
constexpr int kExtraContactId = 41;

// One line of the services summary: which contacts count, its two texts
// and its icon.
struct ServiceLine {
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*counts)(KVEContactModel*);
    const char* singular;
    const char* plural;
    const char* icon;
};

// Lines are tested independently, so one contact can count in several: one that offers both
// missions and permits raises both counts. Table order is the order in the pane.
const ServiceLine kServiceLines[] = {
    {[](KVEContactModel* c) { return c->getOfferMission() > 0; }, "%d of your Contacts offers Missions.",
     "%d of your Contacts offer Missions.", "icon_prop_missions.png"},
    {[](KVEContactModel* c) { return c->getOfferPermit() > 0; }, "%d of your Contacts offers access to Trade Permits.",
     "%d of your Contacts offer access to Trade Permits.", "icon_prop_permit.png"},
    {[](KVEContactModel* c) { return c->getOfferRank() > 0; },
     "%d of your Contacts offers military promotions to gain Rank.",
     "%d of your Contacts offer military promotions to gain Rank.", "icon_prop_rank.png"},
    {[](KVEContactModel* c) { return c->getOfferEdict() > 0; },
     "%d of your Contacts offers Edicts which allow you to act as a bounty hunter.",
     "%d of your Contacts offer Edicts which allow you to act as a bounty hunter.", "icon_prop_edict.png"},
    {[](KVEContactModel* c) { return c->getOfferMarket() > 1; },
     "%d of your Contacts offers Black Market access to trade goods illegally.",
     "%d of your Contacts offer Black Market access to trade goods illegally.", "icon_prop_tradelaw.png"},
    {[](KVEContactModel* c) { return c->getOfferRecruit() > 0; },
     "%d of your Contacts offers special recruits for staffing your ship.",
     "%d of your Contacts offer special recruits for staffing your ship.", "icon_prop_population.png"},
    {[](KVEContactModel* c) { return c->getOfferBuyData() == 1; },
     "%d of your Contacts offers to buy intelligence data.", "%d of your Contacts offer to buy intelligence data.",
     "icon_prop_intel.png"},
    {[](KVEContactModel* c) { return c->getOfferBuyData() == 2; }, "%d of your Contacts offers to buy scientific data.",
     "%d of your Contacts offer to buy scientific data.", "icon_prop_intel_science.png"},
    {[](KVEContactModel* c) { return c->getOfferPardon() > 0; },
     "%d of your Contacts offers pardons to purge negative standing with their faction.",
     "%d of your Contacts offer pardons to purge negative standing with their faction.", "icon_prop_rep.png"},
    {[](KVEContactModel* c) { return c->getOfferService() == 25; },
     "%d of your Contacts offers to introduce new contacts.", "%d of your Contacts offer to introduce new contacts.",
     "icon_prop_influence.png"},
    {[](KVEContactModel* c) {
         // Values 21 to 24 and 41 share this line, while 25 and 26 have lines of their own. A
         // service value outside these, such as 27, is counted in no service line.
         return (c->getOfferService() >= 21 && c->getOfferService() <= 24) || c->getOfferService() == 41;
     },
     "%d of your Contacts offers weapons, armor or specialist gear for your captain, officers or crew.",
     "%d of your Contacts offer weapons, armor or specialist gear for your captain, officers or crew.",
     "icon_prop_icon_contact_service_gear.png"},
    {[](KVEContactModel* c) { return c->getOfferService() == 26; },
     "%d of your Contacts may sell Rare Trade Goods if their Quadrant can provide them.",
     "%d of your Contacts may sell Rare Trade Goods if their Quadrant can provide them.",
     "icon_prop_icon_contact_utr.png"},
    {[](KVEContactModel* c) { return c->getOfferBuyRumor() > 0; },
     "%d of your Contacts offers access to Salvage, Economic or Recruitment Rumors.",
     "%d of your Contacts offer access to Salvage, Economic or Recruitment Rumors.",
     "icon_prop_icon_contact_rumor.png"},
};

// Fills patterns with one or two integer places; a pattern with one place ignores b. "%d/%d
// Starting Contacts" with 2 and 5 gives "2/5 Starting Contacts". Text beyond 255 characters is
// cut.
std::string formatNumbers(const char* pattern, int a, int b = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), pattern, a, b);
    return buffer;
}

}  // namespace

KVNewGameContacts* KVNewGameContacts::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGameContacts();
    if (screen->initWithDelegate(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVNewGameContacts::~KVNewGameContacts() {
    // Balances the retain in readContacts(); the check covers a screen deleted before its list was
    // read.
    if (m_contacts != nullptr) {
        m_contacts->release();
    }
}

bool KVNewGameContacts::initWithDelegate(KVNewGameDelegate* delegate) {
    if (!initList(delegate, 607, 144)) {
        return false;
    }
    // The contacts come first: the table asks for their number and the pane reads their selected
    // flags.
    readContacts();
    const CCSize win = getContentSize();
    buildTable("ui_table8_large.png", engine::CCRect(630, 40, 10, 10), CCSize(win.width - 100, win.height - 130), 50);
    buildDetailPane();
    return true;
}

void KVNewGameContacts::readContacts() {
    m_contacts = engine::CCArray::create();
    // create() returns an autoreleased array, so this retain keeps it alive for as long as the
    // screen uses it.
    m_contacts->retain();
    if (engine::CCArray* starting = getDataDb()->readStartingContacts()) {
        m_contacts->addObjectsFromArray(starting);
    }
    if (KVEContactModel* extra = getDataDb()->readContact(kExtraContactId)) {
        m_contacts->addObject(extra);
    }
    // Taken after both sources are added, because contactAt() checks its index against this count
    // and the loops below rely on it.
    m_contactCount = static_cast<int>(m_contacts->count());
    for (int i = 0; i < m_contactCount; ++i) {
        KVEContactModel* contact = contactAt(i);
        // A negative unlock id means no unlock is needed. With id 7 and a count of 0 the contact
        // becomes locked; with a count of 1 its flag stays as it was read.
        if (contact->getUnlockId() >= 0 && getCoreDb()->countUnlock2(contact->getUnlockId()) == 0) {
            contact->setIsUnlocked(false);
        }
    }
    // Contacts already in the draft show as chosen when the screen opens.
    markChosen();
}

void KVNewGameContacts::markChosen() {
    engine::CCArray* chosen = getDelegate()->getDraft()->getContacts();
    // Clearing everything first removes the mark of a contact just dropped and the old numbers of
    // those that moved up.
    for (int i = 0; i < m_contactCount; ++i) {
        contactAt(i)->setIsSelected(false);
        contactAt(i)->setSelectionOrder(0);
    }
    // A null array leaves all contacts unmarked.
    for (unsigned int position = 0; chosen != nullptr && position < chosen->count(); ++position) {
        const int id = static_cast<KVEContactModel*>(chosen->objectAtIndex(position))->getId();
        for (int i = 0; i < m_contactCount; ++i) {
            // Compared by id, not by pointer, because the draft may hold a different object for
            // the same contact.
            if (contactAt(i)->getId() == id) {
                contactAt(i)->setIsSelected(true);
                // Positions count from 0 and orders from 1, which leaves 0 to mean not chosen.
                contactAt(i)->setSelectionOrder(static_cast<int>(position) + 1);
            }
        }
    }
}

KVEContactModel* KVNewGameContacts::contactAt(int index) {
    if (index < 0 || index >= m_contactCount) {
        return nullptr;
    }
    return static_cast<KVEContactModel*>(m_contacts->objectAtIndex(static_cast<unsigned int>(index)));
}

// Turns a picking order into the row's corner text: 2 gives "2nd / Local Quad", 4 gives "4th / Not
// Local", 11 gives "~ / Not Local", and 0 gives an empty text. The limit of 3 matches the rule
// explained in the pane.
std::string KVNewGameContacts::orderText(int order) {
    static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    if (order <= 0) {
        return "";
    }
    // The ordinal table ends at ten entries, so larger orders must not index it.
    const std::string ordinal = order <= 10 ? kOrdinals[order - 1] : "~";
    return ordinal + (order <= 3 ? " / Local Quad" : " / Not Local");
}

// Joins the contact's services into one line. The first item follows a space and later ones a
// comma, so permits and edicts alone give "Offers Trade Permits, Edicts". A contact with nothing
// to offer leaves just "Offers".
std::string KVNewGameContacts::offersText(KVEContactModel* contact) {
    std::string text = "Offers";
    bool first = true;
    auto add = [&](const std::string& item) {
        text += (first ? " " : ", ") + item;
        first = false;
    };
    if (contact->getOfferMission() >= 1) {
        add(missionKindName(contact->getOfferMission()));
    }
    if (contact->getOfferRank() >= 1) {
        add("Faction Rank");
    }
    if (contact->getOfferPermit() >= 1) {
        add("Trade Permits");
    }
    if (contact->getOfferRecruit() >= 1) {
        add(getDataDb()->readJobConfigName(contact->getOfferRecruit(), false) + " Recruits");
    }
    if (contact->getOfferEdict() >= 1) {
        add("Edicts");
    }
    if (contact->getOfferService() >= 1) {
        add(specialServiceName(contact->getOfferService()));
    }
    if (contact->getOfferBuyData() == 1) {
        add("to Buy Intel");
    } else if (contact->getOfferBuyData() == 2) {
        add("to Buy Scientific Intel");
    }
    // Only values from 2 up count as Black Market, the same threshold the summary line uses; a
    // value of 1 adds nothing.
    if (contact->getOfferMarket() >= 2) {
        add("Black Market");
    }
    if (contact->getOfferPardon() >= 1) {
        add("Pardons");
    }
    if (contact->getOfferDiscount() >= 1) {
        add(specialDiscountName(contact->getOfferDiscount()));
    }
    if (contact->getOfferBuyRumor() >= 1) {
        // Rumor values are named through the same lookup as the special services above.
        add(specialServiceName(contact->getOfferBuyRumor()));
    }
    return text;
}

unsigned int KVNewGameContacts::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_contactCount);
}

engine::extension::CCTableViewCell* KVNewGameContacts::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    // The picture depends on the row's parity, not on the contact: rows 0, 2 and 4 use the first,
    // rows 1, 3 and 5 the second.
    const char* picture = index % 2 == 0 ? "ui_newgame_contact1.png" : "ui_newgame_contact2.png";
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // Only a new cell gets its children here; a reused one already has them and goes straight to
    // the filling below.
    if (cell == nullptr) {
        cell = KVNewGameContactsCell::create();
        addRowBackground(cell);
        // The portrait stands whole in its frame, the frame whole in the
        // row, and the texts right of both.
        engine::CCSprite* frame = engine::CCSprite::createWithSpriteFrameName("ui_frame_dropout.png");
        const CCSize frameSize = frame->getContentSize();
        const float frameBottom = (height - frameSize.height) / 2;
        frame->setAnchorPoint(CCPoint(0, 0));
        frame->setPosition(CCPoint(kPortraitLeft, frameBottom));
        cell->addChildWithZ(frame, 3);
        const CCPoint frameCentre(kPortraitLeft + frameSize.width / 2, frameBottom + frameSize.height / 2);
        engine::CCSprite* face = engine::CCSprite::createWithSpriteFrameName(picture);
        const CCSize faceSize = face->getContentSize();
        // The smaller ratio keeps the proportions and fits both sides. In a frame of 112 by 112
        // the free area is 100 by 100, so a face of 200 by 125 gets min(0.5, 0.8) = 0.5 and shows
        // as 100 by 62.5.
        face->setScale(std::min((frameSize.width - 2 * kPortraitInset) / faceSize.width,
                                (frameSize.height - 2 * kPortraitInset) / faceSize.height));
        face->setAnchorPoint(CCPoint(0.5f, 0.5f));
        face->setPosition(frameCentre);
        cell->addChild(face, 2, kPictureTag);
        engine::CCSprite* crown = engine::CCSprite::createWithSpriteFrameName("unlock_crown_stacked.png");
        crown->setScale(0.65f);
        crown->setAnchorPoint(CCPoint(0.5f, 0));
        crown->setPosition(CCPoint(frameCentre.x, frameBottom + kPortraitInset));
        cell->addChild(crown, 4, kCrownTag);
        const float textLeft = kPortraitLeft + frameSize.width + kPortraitInset;
        engine::CCLabelBMFont* name = label("", kContactsNameTag, kKWGFontTitle, 0);
        name->setAnchorPoint(CCPoint(0, 1));
        name->setPosition(CCPoint(textLeft, height - 6));
        cell->addChild(name, 3, kContactsNameTag);
        engine::CCLabelBMFont* order = label("", kOrderTag, kKVFontTableTitle, 0);
        order->setAnchorPoint(CCPoint(1, 1));
        order->setPosition(CCPoint(width - 5, height - 6));
        cell->addChild(order, 3, kOrderTag);
        engine::CCLabelBMFont* description =
            label("", kDescriptionTag, kKWGFontBody, width - textLeft - kPortraitInset);
        description->setAnchorPoint(CCPoint(0, 1));
        // This height is provisional; stackRowTexts() sets the final one once the texts are known.
        description->setPosition(CCPoint(textLeft, 110));
        cell->addChild(description, 3, kDescriptionTag);
        engine::CCLabelBMFont* offers = label("", kOffersTag, kKWGFontSmallBlue, width - textLeft - kPortraitInset);
        offers->setPosition(CCPoint(textLeft, 10));
        cell->addChild(offers, 3, kOffersTag);
    }
    KVEContactModel* contact = contactAt(static_cast<int>(index));
    showHighlight(cell, contact->getIsSelected());
    if (auto* face = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kPictureTag))) {
        // A reused cell may come from a row of the other parity, so the picture is set again.
        setSpriteImage(face, picture, true);
    }
    if (auto* crown = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kCrownTag))) {
        // Contacts that depend on an unlock keep their crown after it is earned; only the image
        // changes from locked to unlocked.
        crown->setVisible(contact->getUnlockId() != -1);
        setSpriteImage(crown, contact->getIsUnlocked() ? "unlock_crown_stacked.png" : "lock_crown_stacked.png", true);
    }
    auto setText = [cell](int tag, const std::string& text) {
        if (auto* found = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) {
            found->setString(text.c_str());
        }
    };
    setText(kContactsNameTag, contact->getTypeName());
    setText(kOrderTag, orderText(contact->getSelectionOrder()));
    setText(kDescriptionTag, contact->getDescription());
    setText(kOffersTag, offersText(contact));
    // Must follow the text changes, since it measures the height of the new texts.
    stackRowTexts(cell);
    return cell;
}

// The description hangs under the name and, shrunk when long, ends above
// the offers line, so the three texts of a row never cross.
void KVNewGameContacts::stackRowTexts(engine::CCNode* cell) {
    constexpr float kGap = 4;
    engine::CCNode* name = cell->getChildByTag(kContactsNameTag);
    engine::CCNode* description = cell->getChildByTag(kDescriptionTag);
    engine::CCNode* offers = cell->getChildByTag(kOffersTag);
    if (name == nullptr || description == nullptr || offers == nullptr) {
        return;
    }
    // The name hangs from its top edge, so its height is subtracted; the offers line stands on its
    // lower edge, so its height is added. A name at 138 that is 30 tall gives top 104, and offers
    // at 10 that are 20 tall give bottom 34.
    const float top = name->getPositionY() - name->getContentSize().height - kGap;
    const float bottom = offers->getPositionY() + offers->getContentSize().height + kGap;
    description->setPositionY(top);
    // The content size ignores the node's scale, so shrinking a reused cell again does not build
    // on its earlier scale.
    const float tall = description->getContentSize().height;
    // With 70 of room, a description 100 tall is scaled to 0.7. When it fits, the scale returns to
    // 1, undoing a shrink left from another row. Without the test that top lies above bottom, the
    // scale could become zero or negative.
    description->setScale(tall > top - bottom && top > bottom ? (top - bottom) / tall : 1.0f);
}

// Toggles a contact in the draft: a chosen one is removed, any other is appended. An index outside
// the list does nothing.
void KVNewGameContacts::onCellTouched(int index) {
    KVEContactModel* contact = contactAt(index);
    if (contact == nullptr) {
        return;
    }
    // A locked contact only explains what it needs; the draft and the list stay as they are.
    if (!contact->getIsUnlocked()) {
        char text[256];
        std::snprintf(text, sizeof(text), "This Starting Contact requires the \"%s\" unlock.",
                      unlockName(contact->getUnlockId()));
        showToast(text);
        return;
    }
    engine::CCArray* chosen = getDelegate()->getDraft()->getContacts();
    bool removed = false;
    // Runs from the end so that a removal does not shift entries still to be checked, and takes
    // out every entry with this id. Later picks move up: removing the 2nd of four turns the 4th
    // into the 3rd, which changes its text to "Local Quad".
    for (int i = static_cast<int>(chosen->count()) - 1; i >= 0; --i) {
        if (static_cast<KVEContactModel*>(chosen->objectAtIndex(static_cast<unsigned int>(i)))->getId() ==
            contact->getId()) {
            chosen->removeObjectAtIndex(static_cast<unsigned int>(i));
            removed = true;
        }
    }
    if (!removed) {
        // A new pick goes to the end and so gets the highest order. The allowance is not consulted
        // here; the pane's title shows it beside the count.
        chosen->addObject(contact);
    }
    // Renews the flags and order numbers first, because the reloaded rows and the new pane are
    // drawn from them.
    markChosen();
    reloadKeepingOffset();
    rebuildDetailPane();
}

// Assembles the whole pane anew from the current selection: the count against the allowance, two
// fixed explanations, then the services the chosen contacts bring.
void KVNewGameContacts::buildDetailPane() {
    const CCSize win = getContentSize();
    const float paneWidth = win.width - 770;
    KVEGameNewCharacterModel* record = getDelegate()->getDraft();
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setSpacing(10);
    layout->addNode(label(formatNumbers("%d/%d Starting Contacts", static_cast<int>(record->getContacts()->count()),
                                        record->getContactAllowance())
                              .c_str(),
                          -1, kKWGFontTitle, paneWidth));
    layout->addNode(
        label("Contacts are allies who are willing to help you, owe you a favor, or have access to "
              "important goods and services.",
              -1, kKWGFontSmallWhite, paneWidth));
    layout->addNode(
        label("Order matters when picking Contacts. Your first 3 Contacts will be live in your starting "
              "quadrant and be of your starting faction while any additional Contacts will start in "
              "nearby quadrants and be from a wide range of factions. Contacts offering Missions and "
              "Permits are especially helpful for starting Captains.",
              -1, kKWGFontSmallBlue, paneWidth));
    for (const ServiceLine& line : kServiceLines) {
        int count = 0;
        for (int i = 0; i < m_contactCount; ++i) {
            // A contact counts only if it is selected and offers the service; unselected ones
            // never reach the summary.
            if (contactAt(i)->getIsSelected() && line.counts(contactAt(i))) {
                ++count;
            }
        }
        // Services nobody offers get no line. A count of 1 picks the singular text, 2 or more the
        // plural.
        if (count > 0) {
            layout->addNode(textArea(formatNumbers(count == 1 ? line.singular : line.plural, count), -1,
                                     kKWGFontSmallWhite, 3, line.icon, paneWidth));
        }
    }
    // The point's x is the middle of a strip that starts at 670. On a screen 1280 wide paneWidth
    // is 510, so the strip ends at 1180 and its middle is 925.
    showPane(layout, paneWidth, 670, CCSize(paneWidth, 62), CCPoint(670 + paneWidth / 2, 108));
}

void KVNewGameContacts::rebuildDetailPane() {
    buildDetailPane();
}

void KVNewGameContacts::onSave(engine::CCObject*) {
    // Each touch has already changed the draft, so there is nothing to copy before closing.
    closeThroughOwner();
}

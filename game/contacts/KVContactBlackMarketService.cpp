/*
 * Builds the black market panel and its offer from the contact's level of the service.
 * showBlackMarketPanel reads the contact's levels once, asks offer for the wording and whether it
 * is open, and passes both with the costs to the offer sheet. permitGrade turns the same service
 * level into the grade that addPermitGradeLine prints on the sheet.
 */
#include "game/contacts/KVContactBlackMarketService.h"

#include <algorithm>

#include "engine/CCNode.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "models/KVEGameContactModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

KVContactBlackMarketService::Offer KVContactBlackMarketService::offer(int state, const std::string& displayName) {
    Offer offer;
    const char* name = displayName.c_str();
    // Only these two states close the offer; any other state falls to the last branch and opens
    // it.
    if (state == KVLevelLacksInfluence) {
        offer.text = rowFormat(
            "Only power players within the criminal underground command the right to invite Vedurari to illegal "
            "trading houses. We can help the %s gain Influence through Missions or taking action in local Conflicts.",
            name);
    } else if (state == KVLevelLacksEffectiveRep) {
        offer.text = rowFormat(
            "Our Effective Reputation is too low to incentivize %s to bring us into the criminal underground and risk "
            "legal consequences if we are caught.",
            name);
    } else {
        offer.open = true;
        offer.text = rowFormat(
            "Inviting a Kelvari to an illegal trading house is risky. If we are caught or run into trouble, it will "
            "cost %s Influence and damage our Personal Reputation.",
            name);
    }
    return offer;
}

// Levels 2 and 3 share grade 2, so level 4 gives 3 and level 5 gives 4. Any other value, 0
// included, gives 1.
int KVContactBlackMarketService::permitGrade(int level) {
    switch (level) {
    case 2:
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 1;
    }
}

// ---- The screen's side: the panel and the sheet's permit line

KVELinearLayer* KVZoneContactDetails::showBlackMarketPanel() {
    const float w = static_cast<float>(m_panelWidth);
    const KVContactServiceLevels standing = levels();
    const int service = KVContactServiceBlackMarket;
    // The offer is for the level already held, not the next one. A contact at level 0 is shown the
    // terms of level 1, and the state and all costs below use this same number.
    const int level = std::max(standing.currentLevel(service), 1);
    setPaneTitle("Black Market");
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(bodyRow(
        "Wherever there is trade law, taxes, and a record keeper watching over the Exchange like a hawk -- there "
        "will be a black market. Criminal elements form powerful illegal trading houses to flaunt local law and reap "
        "the profits.",
        w));
    panel->addNode(makeLevelTrack(service));
    const KVContactBlackMarketService::Offer offer =
        KVContactBlackMarketService::offer(standing.levelState(service, level), m_contact->getDisplayName());
    // The sign of the first argument carries the outcome: the service id when the offer is open,
    // its negative when it is closed. The costs are passed in both cases.
    panel->addNode(
        showOfferSheet(offer.open ? service : -service, standing.creditCost(service, level),
                       standing.personalRepCost(service, level), standing.requiredEffectiveRep(service, level),
                       standing.requiredInfluence(service, level), "Illegal Trading House", offer.text, 0, 0));
    return panel;
}

// The offered sheet's second line: the permit grade the contact's standing
// guarantees. Answers its height.
float KVZoneContactDetails::addPermitGradeLine(engine::CCNode* sheet, float y) {
    const float w = static_cast<float>(m_panelWidth);
    // The level is used without the panel's minimum of 1, since permitGrade already answers 1 for
    // level 0.
    const int grade = KVContactBlackMarketService::permitGrade(levels().currentLevel(KVContactServiceBlackMarket));
    engine::CCNode* line = textArea(rowFormat("Due to our contact's standing, we are guaranteed to access the Black "
                                              "Market as if we traded with a grade %d Permit or higher.",
                                              grade),
                                    -1, kKVFontBodySmallWhite, 10, "icon_prop_icon_contact_permit.png", w - 120);
    line->setPosition(engine::CCPoint(48, y));
    sheet->addChildWithZ(line, 2);
    // The height is that of the finished text area, so it follows the length of the text and the
    // panel width.
    return line->getContentSize().height;
}

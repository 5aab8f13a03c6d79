/*
 * Turns a card code into a finished card by looking up one table row and filling the gaps in it.
 * cardForCode is the entry point: where a row leaves a house text null, it asks the name, permit
 * or flavour helper, and the higher of the row's grade and the contact's level decides. Code 15 is
 * the one row whose wording is changed afterwards, by the name of a life-saving talent. Nothing is
 * kept between calls, so the same arguments give the same texts.
 */
#include "game/blackmarket/KVBlackMarketCatalogue.h"

#include <algorithm>
#include <cstdio>

#include "models/KVEExplorerResultModel.h"

namespace {

const char* const kBlackMarketPicture = "icon_explorer_crewdmg_1.png";
const char* const kBlackMarketIcon = "icon_prop_danger.png";

// A null is an instruction to cardForCode to fill the gap, not an absent value. A null title or
// summary makes the card speak as a trading house, so other cards must spell both out; their
// houseGrade of 0 is then not used for any text.
struct KVBlackMarketCardText {
    int code;
    const char* title;  // null: the trading house of the card's grade
    const char* summary;
    int value;
    const char* picture;  // null: the catalogue's picture
    const char* icon;     // null: the catalogue's icon
    const char* flavour;  // null: the house flavour
    int houseGrade;       // trading houses: the grade they show at least
};

// cardForCode uses the code itself as the index, so row n must hold code n, in rising order and
// without gaps. A card added at the end also needs the limit of 27 in cardForCode raised. Codes 5
// and 24 to 26 take a house title but bring a flavour of their own.
const KVBlackMarketCardText kBlackMarketCards[] = {
    {0, "Empty", "Nothing here", 0, nullptr, nullptr, "Empty", 0},
    {1, nullptr, nullptr, 2, nullptr, nullptr, nullptr, 1},
    {2, nullptr, nullptr, 3, nullptr, nullptr, nullptr, 2},
    {3, nullptr, nullptr, 4, nullptr, nullptr, nullptr, 3},
    {4, nullptr, nullptr, 5, nullptr, nullptr, nullptr, 4},
    {5, nullptr, nullptr, 3, nullptr, nullptr,
     "A well-played entrance to the illegal trading house increases our Contact's Influence", 1},
    {6, "Learn Rumor", "Learn Rumor", 1, nullptr, nullptr, "Whispers through the criminal underground carry secrets",
     0},
    {7, "Meet Contact", "New Contact Introduction", 1, nullptr, nullptr,
     "We pick up the identity of a Contact through illicit channels", 0},
    {8, "Data Record", "1-3 Intel Records", 1, "card_intel.png", "icon_prop_intel.png",
     "Many use the underground for their operations, leaving behind clues and secrets", 0},
    {9, "Rep Loss", "2-4 Rep Loss", -1, nullptr, nullptr,
     "Being caught in illegal activity threatens our relationship with the local Faction", 0},
    {10, "Influence Loss", "Contact loses Influence", -2, nullptr, nullptr,
     "Failure to reach the trading house costs our Contact credibility and clout", 0},
    {11, "Fast Talk", "Negotiation Test", 1, nullptr, nullptr,
     "We will have a chance to negotiate our way into an illegal trading house", 0},
    {12, "Sneak Past", "Stealth Test", 1, nullptr, nullptr,
     "Our only viable option will be to sneak past patrols and gangs into an illegal trading house", 0},
    {13, "Threatening Entry", "Intimidation Test", 1, nullptr, nullptr,
     "Local criminal elements will try to stop us from reaching an illegal trading house", 0},
    {14, "Tactical Challenge", "Tactics Test", 1, nullptr, nullptr,
     "Only a well-coordinated effort will allow us to reach an illegal trading house", 0},
    {15, "Deadly Encounter", "Death among Crew", -5, nullptr, nullptr,
     "A sudden and unpredictable turn to violence costs us a life among the crew", 0},
    {16, "Captain Injury", "20-40 Dmg to Captain", -1, nullptr, nullptr,
     "Especially at risk in the lead position, the Captain gets caught in a sudden crossfire", 0},
    {17, "Failure", "10-20 Morale Loss to 2 Crew", -1, nullptr, nullptr,
     "In the underworld network, we failed to make our connection", 0},
    {18, "Lost Time", "5-10 Morale Loss to up to 10 Crew", -2, nullptr, nullptr,
     "Our team becomes lost, trapped, delayed or hampered by local criminals", 0},
    {19, "Security Forces", "Hostile security patrol attacks", -3, "card_fdf_crew.png", nullptr,
     "Bursting out of the shadows, a security team leads a swift ambush", 0},
    {20, "Contact Rep Loss", "2-4 Rep Lost", -2, nullptr, nullptr,
     "Caught in a sting operation by local security forces we suffer Reputation loss", 0},
    {21, "Fail: Cargo Lost", "Confiscate 1 Illegal Type", -3, nullptr, nullptr,
     "Local authorities will search and attempt to confiscate any illegal cargo", 0},
    {22, "Fail: Cargo Lost", "Confiscate 2 Illegal Types", -4, nullptr, nullptr,
     "Local authorities catch us offguard and will attempt to confiscate any illegal cargo", 0},
    {23, "Fail: Cargo Lost", "All Illegal Cargo", -5, nullptr, nullptr,
     "Completely surrounded by security forces, all of our illegal cargo is forfeit", 0},
    {24, nullptr, nullptr, 4, nullptr, nullptr,
     "A well-played entrance to the illegal trading house increases our Contact's Influence", 2},
    {25, nullptr, nullptr, 5, nullptr, nullptr,
     "A stellar arrival to the illegal trading house increases our Contact's Influence", 3},
    {26, nullptr, nullptr, 6, nullptr, nullptr,
     "A star-studded entrance to the illegal trading house increases our Contact's Influence", 4},
    {27, "Backroom Deals", "Possible New Trait", 4, "card_trait.png", "icon_prop_trait.png",
     "Experience in the spicehall have a chance to change crew for the better", 0},
};

// Expects the grade already raised to the contact's level. Rows with a null flavour have a
// houseGrade of 1 to 4, so a grade below 1 does not arrive here and the default serves grade 4 and
// up.
const char* blackMarketHouseFlavour(int grade) {
    switch (grade) {
    case 1:
        return "Dodging patrols and following a smuggler's tip, we find a minor illegal trading house";
    case 2:
        return "With support a network of underworld agents, we reach an illegal free trading house";
    case 3:
        return "Behind layers of misdirection, we reach a bustling illegal full trading house";
    default:
        return "We gain access to an illegal trading house reserved for only  principal smugglers";
    }
}

}  // namespace

// The level lifts a low grade but cannot lower a high one: grade 1 with level 3 gives the Full
// house, while grade 4 with level 2 stays Principal. A maximum outside 1 to 4 gets the plain name.
std::string KVBlackMarketCatalogue::tradingHouseName(int grade, int blackMarketLevel) {
    switch (std::max(grade, blackMarketLevel)) {
    case 1:
        return "Spice Trading House";
    case 2:
        return "Free Trading House";
    case 3:
        return "Full Trading House";
    case 4:
        return "Principal Trading House";
    default:
        return "Trading House";
    }
}

// Must use the same maximum as tradingHouseName, because the two texts stand on one card as title
// and effect line and would otherwise name different ranks.
std::string KVBlackMarketCatalogue::permitEquivalentText(int grade, int blackMarketLevel) {
    switch (std::max(grade, blackMarketLevel)) {
    case 1:
        return "As if Spice Trader Permit";
    case 2:
        return "As if Free Trader Permit";
    case 3:
        return "As if Full Trader Permit";
    case 4:
        return "As if Principal Trader Permit";
    default:
        return "Trading House";
    }
}

KVEExplorerResultModel* KVBlackMarketCatalogue::cardForCode(int code, int slot, int blackMarketLevel,
                                                            const std::string& lifeSaverTalent) {
    // Checked before the table is touched, since the code becomes an index. The error card carries
    // code -1 and value 0, so it matches no row and counts as neither a gain nor a loss.
    if (code < 0 || code > 27) {
        return KVEExplorerResultModel::createCard(kErrorCode, "Error Result", kBlackMarketPicture, "", "", slot, 0,
                                                  "Error", kBlackMarketIcon);
    }
    const KVBlackMarketCardText& row = kBlackMarketCards[code];
    const int grade = row.houseGrade;
    // The contact's level changes wording only. Code 1 at level 3 is titled Full Trading House,
    // yet its value stays the 2 of its row.
    const std::string title = row.title != nullptr ? row.title : tradingHouseName(grade, blackMarketLevel);
    std::string summary = row.summary != nullptr ? row.summary : permitEquivalentText(grade, blackMarketLevel);
    const char* flavour =
        row.flavour != nullptr ? row.flavour : blackMarketHouseFlavour(std::max(grade, blackMarketLevel));
    std::string note;
    std::string icon = row.icon != nullptr ? row.icon : kBlackMarketIcon;
    // A ready talent changes the effect line, note and icon but not the value, so the card keeps
    // its -5 and still ranks among the negative cards.
    if (code == 15) {
        if (lifeSaverTalent.empty()) {
            note = "No Life Saving Talent Ready!";
        } else {
            summary = "Near Death among Crew";
            char text[160];
            // snprintf stops after 159 characters and the closing null, so a talent name longer
            // than 133 bytes costs the end of the sentence instead of overrunning the buffer.
            std::snprintf(text, sizeof text, "%s Talent will prevent death", lifeSaverTalent.c_str());
            note = text;
            icon = "icon_prop_checkmark.png";
        }
    }
    return KVEExplorerResultModel::createCard(code, title, row.picture != nullptr ? row.picture : kBlackMarketPicture,
                                              summary, note, slot, row.value, flavour, icon);
}

/*
 * Supplies the names, descriptions and pictures of what a contact offers: mission kinds, special
 * services, discounts and the options of the contact screen. Services lie in one gapless table
 * reached through serviceAt, while sparser sets carry their ids and are searched. Each lookup has
 * a general fallback, so callers get a usable text or icon for an unknown id.
 */
#include "rules/ContactServiceTexts.h"

#include "rules/TableRow.h"
#include "rules/TextTable.h"

namespace {

// Kind 0 has no name, and its null entry keeps kind 1 at index 1, so kind 4 reads "Bounty
// Missions" without any subtraction.
constexpr const char* kMissionKinds[] = {
    nullptr,
    "Smuggler Missions",
    "Diplomatic Missions",
    "Merchant Missions",
    "Bounty Missions",
    "Warden Missions",
    "Sabotage Missions",
    "Military Missions",
    "Explorer Missions",
    "Espionage Missions",
    "Prince Missions",
    "Medical Missions",
    "Commercial Missions",
    "Zudor Agent Missions",
    "Xeno Hunter Missions",
    "Salvage Missions",
    "Scientific Missions",
};

// Id of the first row of kServices: service 26 is row 5, "Rare Trade Goods".
constexpr int kFirstService = 21;
constexpr const char* kSpecialService = "Special Service";
constexpr const char* kStoryIcon = "icon_prop_icon_contact_story.png";
constexpr const char* kIntroTile = "icon_contact_intro.png";
constexpr const char* kGearIcon = "icon_prop_icon_contact_service_gear.png";
constexpr const char* kGearTile = "icon_contact_service_gear.png";
constexpr const char* kRumorIcon = "icon_prop_icon_contact_rumor.png";
constexpr const char* kRumorTile = "icon_contact_rumor.png";

// Rows are found by position alone, so ids without a name of their own, such as 30 to 40, still
// need a row. Removing one would move "Wing Specialist Gear" away from id 41. Service 43 has the
// general name and row icon but its own tile.
struct Service {
    const char* name;
    const char* icon;  // small icon of the service row
    const char* tile;  // tile of the contact screen
};

// Services 21 to 44, in id order.
constexpr Service kServices[] = {
    {"Weaponry", "icon_prop_icon_contact_service_weapon.png", "icon_contact_service_weapon.png"},
    {"Specialist Gear", kGearIcon, kGearTile},
    {"Combat Armor", "icon_prop_icon_contact_service_armor.png", "icon_contact_service_armor.png"},
    {"Military Gear", kGearIcon, kGearTile},
    {"Introductions", "icon_prop_icon_contact_intro.png", kIntroTile},
    {"Rare Trade Goods", "icon_prop_icon_contact_utr.png", "icon_contact_utr.png"},
    {"Trait Conditioning", "icon_prop_icon_contact_traits.png", "icon_contact_traits.png"},
    {"Salvage Rumors", kRumorIcon, kRumorTile},
    {"Economic Rumors", kRumorIcon, kRumorTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {"Wing Specialist Gear", kGearIcon, kGearTile},
    {kSpecialService, kStoryIcon, kIntroTile},
    {kSpecialService, kStoryIcon, "icon_contact_intel_science.png"},
    {"Recruitment Rumors", kRumorIcon, kRumorTile},
};

// Discount ids overlap service ids but mean something else: discount 35 is "Discounted Spice",
// while service 35 is a plain "Special Service".
constexpr IdText kDiscountNames[] = {
    {31, "Discounted Repairs"},         {32, "Discounted Fuel"},  {33, "Discounted Upgrades"},
    {34, "Discounted New Ships"},       {35, "Discounted Spice"}, {36, "Discounted Medical"},
    {40, "Discounted New Small Craft"},
};

struct Blurb {
    int service;
    const char* shortText;
    const char* longText;
};

// Covers services 21 to 29, 41 and 44, the ones with a name of their own in kServices. A newly
// named service needs a row here too, or it shows the undefined text.
constexpr Blurb kBlurbs[] = {
    {21, "Equip your crew with only the best weapons",
     "Close quarters combat requires the sharpest steel and most deadly firearms."},
    {22, "Push your performance to its limits",
     "Augmetics, exo-suits and injections all push the human body to perform beyond its limits."},
    {23, "Armor is your first line of defense in combat",
     "Personnel combat is always risky and can cost you valuable and irreplaceable crew. The strongest combat "
     "armor saves lives."},
    {24, "Military gear for combat officers",
     "Winning a deadly face to face combat requires the most powerful scopes, blades and hardest hitting "
     "ammunition."},
    {25, "Meet connected and allied Contacts",
     "Provide introductions, at a cost, to other Contacts that are favorable towards us."},
    {26, "Buy rare and valuable resources only available in this quadrant",
     "Purchase highly valuable rare trade resources that are only available in this quadrant."},
    {27, "Advanced techniques can remove negative Traits.",
     "Advanced techniques can remove negative Traits, scars and crippling wounds."},
    {28, "Pay to learn new Salvage Rumors from across the galaxy.",
     "Pay to learn galactic-wide news of salvageable orbitals and wrecks."},
    {29, "Pay to learn new economic Rumors from across the galaxy.",
     "Pay to learn galactic-wide news of major economic opportunities."},
    {41, "Equip your ace wing pilots with the best",
     "Augmetics, pilot suits, tracking systems and injections all elevate a wing pilot's performance."},
    {44, "Pay to learn new recruitment Rumors from across the galaxy.",
     "Pay to learn galactic-wide news of major recruitment opportunities."},
};

// The tiles of the standard options 1 to 20; the others show the intro tile.
constexpr IdText kStandardOptionTiles[] = {
    {1, "icon_contact_mission.png"},   {2, "icon_contact_edict.png"},   {3, "icon_contact_rank.png"},
    {4, "icon_contact_permit.png"},    {5, "icon_contact_details.png"}, {6, "icon_contact_blackmarket.png"},
    {7, "icon_contact_recruit.png"},   {15, "icon_contact_intel.png"},  {16, "icon_contact_pardon.png"},
    {19, "icon_contact_discount.png"},
};

// Null means that the id is no service; callers must test for it before reading a field.
const Service* serviceAt(int service) {
    return rowAt(kServices, service, kFirstService);
}

}  // namespace

const char* missionKindName(int kind) {
    const char* name = textAt(kMissionKinds, kind, nullptr);
    // Catches both the null entry of kind 0 and a kind outside the table. The result must not be
    // null, because ContactModelWords builds a std::string from it.
    return name != nullptr ? name : "Missions";
}

const char* specialServiceName(int service) {
    const Service* entry = serviceAt(service);
    return entry != nullptr ? entry->name : kSpecialService;
}

const char* specialDiscountName(int discount) {
    return textFor(kDiscountNames, discount, "Special Discount");
}

const char* specialServiceBlurb(int service, bool longForm) {
    for (const Blurb& blurb : kBlurbs) {
        if (blurb.service == service) {
            return longForm ? blurb.longText : blurb.shortText;
        }
    }
    // Reached by services that have a name row but no blurb, such as 30, as well as by unknown
    // ids.
    return longForm ? "Special services are hard to come by (UNDEFINED)." : "Special services are rare (UNDEFINED)";
}

const char* contactServiceIcon(int service) {
    const Service* entry = serviceAt(service);
    return entry != nullptr ? entry->icon : kStoryIcon;
}

// Standard options and services share one run of ids, so services are tried first and the standard
// tiles after. Option 43 gives the science intel tile, option 7 the recruit tile, and option 10,
// which is in neither table, the intro tile.
const char* contactOptionIcon(int option) {
    const Service* entry = serviceAt(option);
    if (entry != nullptr) {
        return entry->tile;
    }
    return textFor(kStandardOptionTiles, option, kIntroTile);
}

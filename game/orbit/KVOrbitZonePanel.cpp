/*
 * Builds one card of text, bars and buttons per zone of the world and hangs it on the orbit
 * screen's layer. build() places the first zone's card on the right and any other on one shared
 * spot at the left, and buildCard() fills each in turn with header, ratings, landing button and
 * markers. What must outlast the build is handed to the orbit: the two zone ids, the marker nodes
 * and the hovers. Taps go to the orbit's callbacks too, with the zone id as the item's tag.
 * landingButton() and the text helpers work from their arguments alone.
 */
#include "game/orbit/KVOrbitZonePanel.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/EffectLists.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericListItem.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kWildZone = 9;
constexpr int kStationZone = 10;
constexpr int kRuinedZoneRumor = 23;
constexpr int kOrbitalDisasterRumor = 11;
constexpr int kOrbitalConstructionRumor = 12;
constexpr int kRighteousFallenStory = 13023;
constexpr int kStationPictureZ = 101;
constexpr int kOrbitalSelectorZ = 102;
// Room between a zone card's faction badge and the zone's name.
constexpr float kBadgeGap = 8;
constexpr int kPrimaryHotkey = kLinkLandPrimary;
constexpr int kSecondaryHotkey = kLinkLandSecondary;
constexpr std::size_t kZoneNameLimit = 18;
// The zone's name is drawn larger than its font; in the compact layout the
// first card stands 460 points in from the window's right side, where the
// HUD's icon strip takes the last 72: its name ends 8 points short of it.
constexpr float kZoneNameScale = 1.3f;
constexpr float kCompactNameEnd = 460 - 72 - 8;
// The name stands this far over the card's top line: drawn at its scale, the
// tails of its letters ("y", "p") reached into the zone's type under it.
constexpr float kZoneNameRise = 6;
// The card's frame reaches this far over the card's origin.
constexpr float kFrameRise = 15;
// Room in the compact layout between the officer's remark bubble and the
// cards' frames under it (on a short window the bubble came down over the
// left card's name and top corner).
constexpr float kRemarkGap = 8;
// Heights on a card are counted from its origin near the top edge, so what hangs below has a
// negative y.
constexpr float kMarkerRowY = -285;
constexpr float kRatingBarY = -155;
constexpr float kRatingIconY = -170;
constexpr int kRatingBarLength = 70;
constexpr float kRatingIconScale = 0.7f;
// Points from one rating bar to the next, and how many a card shows.
constexpr float kRatingPitch = 40;
constexpr int kTownRatings = 7;
constexpr int kWildRatings = 3;
// The bookmark star beside the ratings, and the card's shortest frame, which
// holds it.
constexpr float kStarX = 30 + kRatingPitch * kTownRatings;
constexpr float kStarY = -70;
// The star stands where an eighth bar would, at 30 + 40 * 7 = 310, which makes the shortest frame
// 360 points long.
constexpr float kFrameLength = kStarX + 50;

const char* const kLandedTitle = "Return to Landing Zone";
const char* const kLandedText = "Return to the zone where your ship is currently landed at no cost of fuel or time.";

struct ServiceMarker {
    const char* frame;
    const char* deniedFrame;
    const char* title;
    const char* text;
};

// The order is shared with the offered and allowed arrays in serviceMarkers(), which are read by
// the same index; a row moved here has to move in both.
const ServiceMarker kServices[] = {
    {"mapmark_refuel.png", "mapmark_refuel_denied.png", "Refuel",
     "Purchase precious Water-Fuel to keep your Void Reactor operating safely."},
    {"mapmark_repair.png", "mapmark_repair_denied.png", "Repair",
     "Purchase repairs to your vessel's hull, components and weapons."},
    {"mapmark_doctor.png", "mapmark_doctor_denied.png", "Doctor", "Seek healing for your Crew and Officers."},
    {"mapmark_spice.png", "mapmark_spice_denied.png", "Spice", "Recover morale for your Crew and Officers."},
};

// The marker-node slots of the first card and of the others.
int markerSlot(bool first, int index) {
    // Each card owns one half of the orbit's slots. Were kOrbitMarkerCount 16, index 5 would be
    // slot 5 for the first card and slot 13 for the other.
    return (first ? 0 : kOrbitMarkerCount / 2) + index;
}

// The size is that of the unturned patch. The callers here turn it by 90 degrees, so the height
// they pass becomes the length along the card.
engine::extension::CCScale9Sprite* ninePatch(const char* frame, const CCSize& size) {
    engine::extension::CCScale9Sprite* patch = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
    patch->setPreferredSize(size);
    return patch;
}

}  // namespace

// ---- Queries

KVOrbitZonePanel::LandingButton KVOrbitZonePanel::landingButton(const KVEMapZoneModel& zone,
                                                                const KVERumorPlanetModel* planetRumor,
                                                                const KVERumorZoneModel* zoneRumor) {
    // The world's rumor is tested first, then the zone's, then the zone's type, and the first hit
    // wins: a ruined zone on a quarantined world shows the quarantine. A world rumor with id -1
    // counts as none.
    const bool worldRumor = planetRumor != nullptr && planetRumor->getId() != -1;
    const int worldType = worldRumor ? planetRumor->getRumorType() : 0;
    const bool wild = zone.getZoneType() == kWildZone;
    // The button stays enabled here: the refusal itself comes from KVOrbitLanding::land(), which
    // lets wild zones through as well.
    if (worldRumor && worldType == 5 && !wild) {
        return {"_quarantine", "Quarantine Rumor",
                "Some disastrous event on the faction holding has caused the starport and security forces to suspend "
                "all landings of Vedurari. We can help end this Rumor by Patrolling.",
                true};
    }
    // For these two types the landing roll forces an interruption, and a forced one bars the
    // saving talent, which is what the text warns of.
    if (worldRumor && !wild && (worldType == 1 || worldType == 7)) {
        return {"blockade", "Run Blockade",
                "A blockade in orbit is attempting to stop Vedurari from landing on this faction holding. A Pilot "
                "check will be required to land here and saving Talents cannot prevent failures.",
                true};
    }
    // The one disabled state. It is tested before the station case, so a ruined station offers no
    // docking.
    if (zoneRumor != nullptr && zoneRumor->getRumorType() == kRuinedZoneRumor) {
        return {"", "Nowhere to Land", "The indie holding is in ruins. It has been razed to the ground by Roviru.",
                false};
    }
    if (zone.getZoneType() == kStationZone) {
        return {"_dock", "Attempt Docking",
                "Order the crew to attempt a docking at the orbital station. No Skill check or fuel is required for "
                "landing at an orbital.",
                true};
    }
    return {"", "Attempt Landing",
            "Order the crew to attempt an atmospheric reentry and landing. A Pilot check will be required and saving "
            "Talents can prevent failure.",
            true};
}

std::string KVOrbitZonePanel::contactsText(int count, const std::string& names) {
    const std::string contacts = formatCount(count, "Contact", "Contacts");
    return rowFormat("We have %s among the gravs here (%s)", contacts.c_str(), names.c_str());
}

// Each name is put in front of the earlier ones, so the list comes out reversed: A and then B give
// "A, " and "B, A, ", and cutting the last two characters leaves "B, A". A null or empty array
// gives an empty string.
std::string KVOrbitZonePanel::contactNames(engine::CCArray* contacts) {
    std::string names;
    const unsigned int count = contacts != nullptr ? contacts->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        names = rowFormat("%s, %s", contact->fullName().c_str(), names.c_str());
    }
    return names.size() >= 2 ? names.substr(0, names.size() - 2) : names;
}

// The dots come on top of the limit: with 18, a name of 18 characters stays whole and one of 19
// becomes 18 plus three dots, 21 in all.
std::string KVOrbitZonePanel::shortened(const std::string& text, std::size_t limit) {
    return text.size() > limit ? text.substr(0, limit) + "..." : text;
}

// ---- The cards

bool KVOrbitZonePanel::build(engine::CCLayer* layer, engine::CCArray* zones) {
    const int landedZone = orbit.getOrbitMap()->getLandedZoneId();
    bool landedHere = false;
    const unsigned int count = zones != nullptr ? zones->count() : 0;
    const CCSize size = orbit.getContentSize();
    const bool compact = orbit.isCompactLayout(-1);
    for (unsigned int i = 0; i < count; ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // Once true it stays true, so the result says whether any of the listed zones is the
        // landed one.
        landedHere = landedHere || zone->getId() == landedZone;
        addStationPicture(layer, zone, i == 0);
        // On a window 1280 wide the roomy layout puts the cards at 840 and 180, the compact one at
        // 820 and 200. The zones after the first share the left place, so a third card would cover
        // the second.
        const float x = i == 0 ? size.width - (compact ? 460 : 440) : (compact ? 200 : 180);
        CCNode* card = buildCard(zone, i == 0);
        card->setPosition(CCPoint(x, compact ? compactCardY() : size.height / 2 + 280));
        layer->addChildWithZ(card, 10);
    }
    return landedHere;
}

// The lower of two heights wins, with y counting upwards. In a window 640 high the first is 462;
// if the bubble's lower edge is at 470, then 470 - 8 - 15 = 447 is taken and keeps the frame 8
// points under it.
float KVOrbitZonePanel::compactCardY() const {
    const float below = orbit.getContentSize().height / 2 + 142;
    return std::min(below, orbit.remarkArea().getMinY() - kRemarkGap - kFrameRise);
}

// An orbital station stands beside the planet, right of it for the first
// card and left for the others; while the world's station is being built or
// mended, scaffolding and a new ring's frame hang on it.
void KVOrbitZonePanel::addStationPicture(engine::CCLayer* layer, KVEMapZoneModel* zone, bool first) {
    engine::CCSprite* planet = orbit.getPlanetSprite();
    // The station's place and size are taken from the planet's sprite, so without one no station
    // is drawn.
    if (zone->getZoneType() != kStationZone || planet == nullptr) {
        return;
    }
    const bool storyStation = zone->getZoneStoryId() == kRighteousFallenStory;
    const std::string picture =
        storyStation ? std::string("planets/orbital_rf.png") : rowFormat("planets/orbital_%d.png", zone->getId());
    engine::CCSprite* station = engine::CCSprite::create(picture.c_str());
    if (station == nullptr) {
        return;
    }
    const CCSize size = orbit.getContentSize();
    const float s = planet->getScale();
    const CCSize world = planet->getContentSize();
    const float side = first ? 1.0f : -1.0f;
    station->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The offsets follow the planet's drawn size: for a sprite 1000 wide at scale 0.5 the station
    // stands 160 points to the right or left of the window's centre.
    station->setPosition(
        CCPoint(size.width / 2 + side * 0.32f * world.width * s, size.height / 2 + 0.25f * world.height * s));
    // Half the planet's scale, held between 0.15 and 0.6: a scale of 0.5 gives 0.25, 2 gives 0.6
    // and 0.2 gives 0.15.
    station->setScale(std::max(std::min(0.5f * s, 0.6f), 0.15f));
    layer->addChildWithZ(station, kStationPictureZ);
    const KVERumorPlanetModel* worldRumor = orbit.getPlanetRumor();
    const int rumor = worldRumor != nullptr && worldRumor->getId() != -1 ? worldRumor->getRumorType() : 0;
    if (rumor != kOrbitalConstructionRumor && rumor != kOrbitalDisasterRumor) {
        return;
    }
    // Both pieces are children of the station, so they are placed by its unscaled size and shrink
    // with it; z 1 draws over the station and -1 behind it. If one picture is missing, the other
    // still hangs there.
    const CCSize own = station->getContentSize();
    engine::CCSprite* overlay = engine::CCSprite::create("planets/orbital_construction_overlay.png");
    engine::CCSprite* underlay = engine::CCSprite::create("planets/orbital_construction_underlay.png");
    if (overlay != nullptr) {
        overlay->setAnchorPoint(CCPoint(0.5f, 0.5f));
        overlay->setPosition(CCPoint(0.55f * own.width, 0.4f * own.height));
        station->addChildWithZ(overlay, 1);
    }
    if (underlay != nullptr) {
        const bool high = zone->getId() % 2 != 0 || storyStation;
        underlay->setAnchorPoint(CCPoint(0.5f, 0.5f));
        underlay->setPosition(CCPoint(0.55f * own.width, (high ? 0.75f : 0.8f) * own.height));
        station->addChildWithZ(underlay, -1);
    }
    spine::SkeletonAnimation* works =
        orbit.getOrbitMap()->loadSkeleton(kKVOrbitalSelectorsJson, kKVOrbitalSelectorsAtlas);
    if (works != nullptr) {
        works->setSkin("Orbital Zone");
        // Spine keeps the old attachments in the slots until they are reset, so the reset has to
        // follow the change of skin.
        works->setSlotsToSetupPose();
        works->setAnimation(0, rumor == kOrbitalConstructionRumor ? "Spin Construction" : "Spin", true);
        // The skeleton hangs on the layer and not on the station, so it copies the station's
        // position and takes the planet's full scale, with the same lower bound but no upper one.
        works->setPosition(station->getPosition());
        works->setScale(std::max(s, 0.15f));
        layer->addChildWithZ(works, kOrbitalSelectorZ);
    }
}

// Reads the rank and the zone's rumor once and passes them on, so the parts of a card agree with
// each other. serviceMarkers() needs both to be non-null, and addMarkers() takes a rumor id above
// 0 as a real rumor.
CCNode* KVOrbitZonePanel::buildCard(KVEMapZoneModel* zone, bool first) {
    CCNode* card = CCNode::create();
    KWGGameDb* gameDb = orbit.getGameDb();
    KVECharacterRankModel* rank = orbit.getOrbitMap()->getCharacterRank(zone->getFactionId());
    const int hotkey = first ? kPrimaryHotkey : kSecondaryHotkey;
    // The hotkey and the stored zone id follow the same split, so the key named in the button's
    // hover belongs to the zone kept here.
    if (first) {
        orbit.setPrimaryZoneId(zone->getId());
    } else {
        orbit.setSecondaryZoneId(zone->getId());
    }
    addHeader(card, zone, rank, first);
    // The update comes before the read, so the row used for the rest of the card already carries
    // it.
    gameDb->updateRumorZoneToKnown(zone->getId());
    KVERumorZoneModel* zoneRumor = gameDb->readRumorZone(zone->getId());
    addRatings(card, zone, zoneRumor);
    addLandingButton(card, zone, zoneRumor, orbit.getOrbitMap()->shortcutName(hotkey));
    addMarkers(card, zone, rank, zoneRumor, first);
    return card;
}

void KVOrbitZonePanel::addHeader(CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank, bool first) {
    KVXHoverLayer* hovers = orbit.getHoverLayer();
    engine::CCLabelBMFont* name =
        engine::CCLabelBMFont::create(shortened(zone->getName(), kZoneNameLimit).c_str(), kKVFontModalTitle);
    name->setScale(kZoneNameScale);
    name->setAnchorPoint(CCPoint(0, 1));
    name->setPositionY(kZoneNameRise);
    card->addChildKeepZ(name);
    engine::CCLabelBMFont* type = orbit.bodyLabel(zoneTypeName(zone->getZoneType()), 0);
    type->setScale(1.2f);
    type->setAnchorPoint(CCPoint(0, 1));
    type->setPosition(CCPoint(6, -40));
    card->addChildKeepZ(type);

    engine::CCSprite* badge =
        engine::CCSprite::createWithSpriteFrameName(factionSmallBannerImage(zone->getFactionId()));
    badge->setAnchorPoint(CCPoint(0, 1));
    badge->setPosition(CCPoint(-36, 0));
    card->addChild(badge, 0, kZoneBadgeTag);
    // The name starts clear of the badge hanging at the card's left edge.
    name->setPositionX(badge->boundingBox().getMaxX() + kBadgeGap);
    // Needs the x just set, and has to run before the frame is measured below, which reads the
    // name's final scale.
    fitName(name);
    hovers->addHover(badge, hovers->makeFactionHover(rank, orbit.getOrbitMap()));

    KVEGameZoneBookmarkModel* bookmark = orbit.getGameDb()->readGameZoneBookmark(zone->getId());
    const std::string star = rowFormat("%s.png", zoreMarkImage(bookmark->getBookmarkTypeId()));
    engine::CCMenuItemSprite* starItem =
        engine::CCMenuItemSprite::create(engine::CCSprite::createWithSpriteFrameName(star.c_str()),
                                         engine::CCSprite::createWithSpriteFrameName(star.c_str()), nullptr, &orbit,
                                         menu_selector(KVWorldOrbit::onBookmarkTapped));
    // The tag carries the zone to the callback, since the stars of both cards share it.
    starItem->setTag(zone->getId());
    hovers->addHover(
        starItem, orbit.makeHover("Bookmark Zone", "Zore a Zone to locate it faster on the map and in the atlas.", ""));
    engine::CCMenu* starMenu = engine::CCMenu::create(starItem, nullptr);
    // Below the name and past the town's last rating bar: on the name's line
    // it stood over the name's end, above the bars over the last bar.
    starMenu->setPosition(CCPoint(kStarX, kStarY));
    card->addChildWithZ(starMenu, 24);
    keepMarker(first, 0, starItem);

    // A name at x 10 that is 300 wide at scale 1.3 gives 10 + 390 + 40 = 440; one 200 wide gives
    // 310, and the minimum of 360 is used.
    const float frameLength =
        std::max(name->getPositionX() + name->getContentSize().width * name->getScaleX() + 40, kFrameLength);
    engine::extension::CCScale9Sprite* frame = ninePatch("ui_frame_dropout.png", CCSize(218, frameLength));
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(-15, kFrameRise));
    // Turned clockwise about its lower left corner, the patch runs frameLength to the right and
    // 218 down from its position, behind the card's contents.
    frame->setRotation(90);
    card->addChildWithZ(frame, -1);
}

// Shrinks the name only in the compact layout and only when it is too long. At x 10 the room is
// 370, so a name 300 wide would need 390 and gets the scale 370 / 300, about 1.23. The width test
// keeps an empty name out of the division.
void KVOrbitZonePanel::fitName(engine::CCLabelBMFont* name) const {
    const float width = name->getContentSize().width;
    const float room = kCompactNameEnd - name->getPositionX();
    if (orbit.isCompactLayout(-1) && width * kZoneNameScale > room && width > 0) name->setScale(room / width);
}

void KVOrbitZonePanel::addRatings(CCNode* card, KVEMapZoneModel* zone, KVERumorZoneModel* zoneRumor) {
    const bool wild = zone->getZoneType() == kWildZone;
    // The box behind the bars is as long as their row: a wilderness's three
    // stood in a box made for a town's seven.
    const float length = kRatingPitch * static_cast<float>(wild ? kWildRatings : kTownRatings);
    // Four points thick, and 3 * 40 = 120 long for a wilderness or 7 * 40 = 280 for a town once
    // turned.
    engine::extension::CCScale9Sprite* box = ninePatch("ui_separator.png", CCSize(4, length));
    box->setRotation(90);
    box->setAnchorPoint(CCPoint(0, 0));
    box->setPosition(CCPoint(0, -70));
    card->addChild(box, 0, kRatingBoxTag);
    if (wild) {
        addRating(card, 0, "Danger", "icon_prop_danger.png", zone->getDangerRating(),
                  "A Danger rating of %d out of 10 determines how difficult Exploration is here.");
        addRating(card, 1, "Richness", "icon_prop_reward.png", zone->getRichnessRating(),
                  "An Richness rating of %d out of 10 determines how rich the rewards for Exploration could be.");
        addRating(card, 2, "Explorer", "icon_prop_explorer.png", zone->getExplorerRating(),
                  "A Explorer rating of %d out of 10 determines how many rounds of Exploration is possible each year.");
        return;
    }
    KVRegionMap* map = orbit.getOrbitMap();
    addRating(card, 0, "Economy", "icon_prop_credits.png", zone->getEconRating(),
              "Determines quantity and base price of trade goods. \nRated %d out of 28.");
    // Starport, Spice and Trade Law show the value with the zone's rumor taken into account, and
    // Trade Law also takes in the quadrant's and the world's. The other ratings are the zone's
    // own.
    addRating(card, 1, "Starport", "icon_prop_starport.png", effectiveStarportRating(*zone, zoneRumor),
              "Determines efficiency and capabilities of starship engineering. \nRated %d out of 10.");
    addRating(card, 2, "Military", "icon_prop_military.png", zone->getMilitaryRating(),
              "Determines power and scale of military forces. \nRating %d out of 10.");
    addRating(card, 3, "Government", "icon_prop_government.png", zone->getGovRating(),
              "Determines scope and competence of zone leadership. \nRated %d out of 10.");
    addRating(card, 4, "Spice", "icon_prop_spice.png", effectiveSpiceRating(*zone, zoneRumor),
              "Determines availability of Spice and Entertainers. \nRated %d out of 10.");
    addRating(card, 5, "Trade Law", "icon_prop_tradelaw.png",
              effectiveTradeLaw(*zone, map->getQuadrantRumor(), orbit.getPlanetRumor(), zoneRumor),
              "Determines how restricted trade is in the Exchange. \nRated %d out of 10.");
    addRating(card, 6, "Population", "icon_prop_population.png", zone->getPopulationRating(),
              "Determines scope and scale of this zone's economic demands. \nRated %d out of 10.");
}

void KVOrbitZonePanel::addRating(CCNode* card, int index, const char* title, const char* icon, int value,
                                 const char* text) {
    // A value of -1 draws nothing. The column stays empty, because places come from the index and
    // the later ratings do not move up.
    if (value == -1) {
        return;
    }
    const float x = 30 + kRatingPitch * static_cast<float>(index);
    CCNode* bar = orbit.slimProgressBar(0, kRatingBarLength, false, static_cast<float>(value), 10.0f);
    bar->setRotation(-90);
    bar->setPosition(CCPoint(x, kRatingBarY));
    card->addChildKeepZ(bar);
    engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(icon);
    picture->setPosition(CCPoint(x - 10, kRatingIconY));
    picture->setScale(kRatingIconScale);
    card->addChildKeepZ(picture);
    // The text is used as the format for the value, so it must hold exactly one %d, and a literal
    // percent sign in it would have to be doubled.
    orbit.getHoverLayer()->addHover(picture, orbit.makeHover(title, rowFormat(text, value), ""));
}

void KVOrbitZonePanel::addLandingButton(CCNode* card, KVEMapZoneModel* zone, KVERumorZoneModel* zoneRumor,
                                        const std::string& corner) {
    const LandingButton state = landingButton(*zone, orbit.getPlanetRumor(), zoneRumor);
    // The suffix brings its own underscore: "_dock" gives btn_text_land_dock_normal.png and an
    // empty one gives btn_text_land_normal.png.
    const std::string normalText = rowFormat("btn_text_land%s_normal.png", state.suffix.c_str());
    const std::string pressedText = rowFormat("btn_text_land%s_pressed.png", state.suffix.c_str());
    // Makes new sprites on each call, because a node can have only one parent and the button needs
    // three pictures, each with its own words.
    auto image = [](const char* frame, const std::string& words) {
        engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(frame);
        engine::CCSprite* label = engine::CCSprite::createWithSpriteFrameName(words.c_str());
        label->setPosition(CCPoint(148, 40));
        picture->addChildKeepZ(label);
        return picture;
    };
    engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::create(
        image("btn_minigameblue_normal.png", normalText), image("btn_minigameblue_pressed.png", pressedText),
        image("btn_minigameblue_disabled.png", pressedText), &orbit, menu_selector(KVWorldOrbit::onZoneTapped));
    button->setTag(zone->getId());
    button->setEnabled(state.enabled);
    // Where the ship already stands only the hover changes; the words on the button and its
    // enabled state still come from landingButton().
    const bool landed = orbit.getOrbitMap()->getLandedZoneId() == zone->getId();
    orbit.getHoverLayer()->addHover(
        button, orbit.makeHover(landed ? kLandedTitle : state.title, landed ? kLandedText : state.text, corner));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(146, -230));
    card->addChildWithZ(menu, 25);
}

// ---- Markers

CCNode* KVOrbitZonePanel::addMarker(CCNode* card, int slot, const char* frame, const std::string& title,
                                    const std::string& text) {
    engine::CCSprite* marker = engine::CCSprite::createWithSpriteFrameName(frame);
    // Slot 0 stands at x 20 and slot 3 at 140.
    marker->setPosition(CCPoint(20 + 40.0f * slot, kMarkerRowY));
    card->addChildKeepZ(marker);
    // An empty title, as for a service that is not offered, leaves the marker without a hover.
    if (!title.empty()) {
        orbit.getHoverLayer()->addHover(marker, orbit.makeHover(title, text, ""));
    }
    return marker;
}

void KVOrbitZonePanel::keepMarker(bool first, int index, CCNode* node) {
    // An index past the half would reach into the other card's slots or beyond the last one, so it
    // is dropped.
    if (index < kOrbitMarkerCount / 2) {
        orbit.setMarkerNode(markerSlot(first, index), node);
    }
}

int KVOrbitZonePanel::serviceMarkers(CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank,
                                     KVERumorZoneModel* zoneRumor) {
    const bool offered[] = {zone->offersRefuel(*zoneRumor), zone->offersRepair(*zoneRumor), zone->hasDoctor(),
                            zone->hasSpiceHall()};
    const bool allowed[] = {KVECharacterRankModel::allowsRefuel(*rank), KVECharacterRankModel::allowsRepair(*rank),
                            KVECharacterRankModel::allowsDoctor(*rank), KVECharacterRankModel::allowsSpiceHall(*rank)};
    // A service the zone lacks still fills its slot with the empty mark, so each service keeps its
    // place from town to town and the markers that follow start at slot 4.
    for (int slot = 0; slot < 4; ++slot) {
        const ServiceMarker& service = kServices[slot];
        if (!offered[slot]) {
            addMarker(card, slot, "mapmark_empty.png", "", "");
            continue;
        }
        addMarker(card, slot, allowed[slot] ? service.frame : service.deniedFrame, service.title, service.text);
    }
    return 4;
}

void KVOrbitZonePanel::addMarkers(CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank,
                                  KVERumorZoneModel* zoneRumor, bool first) {
    KWGGameDb* gameDb = orbit.getGameDb();
    // The slot is the next free place in the row and varies by zone, while the index given to
    // keepMarker() is fixed per kind: 5 is the contact marker whether it is drawn in slot 0 or in
    // slot 4.
    int slot = 0;
    if (zone->getZoneType() == kWildZone) {
        if (zone->getExplorerRating() > 0) {
            keepMarker(first, 1,
                       addMarker(card, slot, "mapmark_explore.png", "Exploration",
                                 "Seek riches and hidden knowledge on the planet's untamed surface."));
            ++slot;
        }
        if (zone->getCacheRating() > 0) {
            CCNode* stash = addMarker(card, slot, "mapmark_stash.png", "Stashed Cargo",
                                      "We have hidden trade goods in this wilderness zone.");
            // A hidden stash marker still takes its slot and is kept, so making it visible later
            // moves no other marker.
            stash->setVisible(gameDb->countStashCargo(zone->getId()) > 0);
            keepMarker(first, 2, stash);
            ++slot;
        }
    } else {
        slot = serviceMarkers(card, zone, rank, zoneRumor);
    }
    const int contacts = gameDb->countGameContactsKnownByZone(zone->getId());
    if (contacts > 0) {
        const std::string names = contactNames(gameDb->readGameContactsKnownByZone(zone->getId()));
        keepMarker(first, 5, addMarker(card, slot++, "mapmark_contact.png", "Contact", contactsText(contacts, names)));
    }
    if (zoneRumor->getId() > 0) {
        const int type = zoneRumor->getRumorType();
        // This marker is not made by addMarker(), because its hover takes a list of effects
        // instead of one text. The position below repeats the formula used there, so the two have
        // to change together.
        engine::CCArray* lines = engine::CCArray::create();
        for (const KVEEffectListLine& line : zoneRumorEffectsList(type)) {
            lines->addObject(KVEGenericListItem::create(0, line.text, line.imageName));
        }
        engine::CCSprite* marker = engine::CCSprite::createWithSpriteFrameName("mapmark_rumor.png");
        marker->setPosition(CCPoint(20 + 40.0f * slot++, kMarkerRowY));
        card->addChildKeepZ(marker);
        orbit.getHoverLayer()->addHover(
            marker, KVHoverLateBindGenericArray::create(lines, zoneRumorName(type),
                                                        zoneRumorText(type, zone->getName().c_str()), "", -1));
        keepMarker(first, 6, marker);
    }
    // Last in the row: in a town with contacts, a rumor and a mission these take slots 4, 5 and 6,
    // at x 180, 220 and 260.
    if (gameDb->countGameMissionStepsByZone(zone->getId()) > 0) {
        keepMarker(
            first, 7,
            addMarker(card, slot++, "mapmark_mission.png", "Mission", "We have a Mission that involves this Zone."));
    }
}

// What the officers say when consulted: the lessons of each screen's topic,
// the general advice that later consults fall through to, and the ship
// status lessons. Every lesson except desertion is taught once per saved
// game, guarded by its advice-state id.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/advice/KVBarkBox.h"
#include "game/advice/KVStatusMainDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "rules/path/KVEArray.h"

namespace {

// Advice-state ids of the lessons.
const int kTipAlertBar = 3000;
// These numbers are what markTipSeen records in the saved game. Giving a lesson another number
// would teach it again to players who have had it, and reusing a number would silence a lesson
// whose id is already recorded.
const int kTipMapHelp = 3001;
const int kTipCrewTraining = 3002;
const int kTipMoney = 3003;
const int kTipCardDraw = 3004;
const int kTipCardTalents = 3005;
const int kTipSkillPools = 3007;
const int kTipInjuries = 3008;
const int kTipLowMorale = 3009;
const int kTipArchitecture = 3010;
const int kTipSpecialists = 3011;
const int kTipVoidEngine = 3012;
const int kTipComponentList = 3013;
const int kTipCargoList = 3014;
const int kTipShipsLog = 3015;
const int kTipOfficerCabins = 3020;
const int kTipGalaxyMap = 3021;
const int kTipOrbitOps = 3022;
const int kTipCargoTrade = 3025;
const int kTipFuelGauge = 3026;

// The five-card roller's table: a card of 248 by 399 points, 12 apart.
const int kCardWidth = 248;
const int kCardHeight = 399;
const int kCardGap = 12;

// What the player does in a five-card draw of the topic.
const char* cardDrawVerb(int topic) {
    // Each phrase is a bare verb form, because the card lesson drops it into "When you %s", "Each
    // attempt to %s" and "help us %s". Topic 8, for instance, gives "When you explore a planet's
    // wilderness, one of these five cards will be your final result."
    switch (topic) {
    case 8:
        return "explore a planet's wilderness";
    case 9:
        return "spy to steal intel";
    case 10:
        return "engage in piracy";
    case 11:
        return "patrol a friendly system";
    default:
        // Covers topic 12, the one remaining topic that showTopic sends to the card lesson.
        // Another card topic added there would get this phrase until it has its own case.
        return "sneak into a Black Market";
    }
}

// Whole points in the coordinates that highlight() takes, measured against boxWidth() and
// boxHeight().
struct AdviceRect {
    int x, y, width, height;
};

// The card row, stats panel and talents panel of the five-card roller in
// a screen of this size.
struct CardTableRects {
    // These rectangles are worked out from the screen size alone, not read from the roller's
    // nodes, so a change to the roller's layout has to be repeated in cardTableRects.
    AdviceRect cards, stats, talents;
};

// Works in two stages: first the scale and corner of the card row, then the three rectangles
// derived from them. Screen width and height limit the scale separately, and compact screens use
// other fixed margins than full ones.
CardTableRects cardTableRects(int width, int height, bool compact) {
    // The width left over when five full-size cards, each with its 12 point gap, take 1300 points.
    // At a width of 2048 it is 748; at 1024 it is -276, meaning the cards have to shrink.
    const int gap = static_cast<int>(width - 5 * (kCardWidth + kCardGap));
    // Spreads the missing width over the five cards and leaves the gaps at 12. A width of 1024
    // lacks 276, so each card loses 55 points (integer division) and the scale becomes 193/248,
    // about 0.78. With room to spare the shrink is 0 and the scale 1.
    const int shrink = gap < 0 ? -gap / 5 : 0;
    const float gapScale = static_cast<float>(kCardWidth - shrink) / kCardWidth;
    float scale = 1;
    int cardsX = 0;
    int rowY = 0;
    if (compact) {
        // The height that remains for the cards on a compact screen. A height of 640 leaves 244,
        // less than the 399 of a full card, so the branch that fits by height is taken;
        // full-height cards need more than 795.
        const int room = height - 396;
        if (kCardHeight < room) {
            if (gap < 0) {
                scale = gapScale;
                cardsX = 150;
            } else {
                cardsX = gap / 2;
            }
        } else {
            const float fit = static_cast<float>(room) / kCardHeight;
            // The tighter of the two limits wins. On 1136 by 640 the height allows 244/399, about
            // 0.61, and the width about 0.87, so the cards are drawn at 0.61. The 1.0 limit keeps
            // cards from growing past full size.
            scale = gap < 0 ? std::min(fit, gapScale) : std::min(fit, 1.0f);
            if (gap > 1) {
                cardsX = gap / 2;
            } else {
                // Once the height has shrunk the cards, a row too wide at full size may fit with
                // space at the sides, so it is centred by its scaled width: (1136 - 1300 * 0.6115)
                // / 2 gives 170. The lower limit of 0 covers a row that is still too wide.
                cardsX = std::max(static_cast<int>((width - 5 * (kCardWidth + kCardGap) * scale) / 2), 0);
            }
        }
        // Applies to every compact case above, so a compact row starts at 150 or further right.
        // The margin below relies on this.
        cardsX = std::max(cardsX, 150);
        rowY = 212;
    } else {
        // Full screens reserve 434 points of height, so 768 leaves 334 and 1536 leaves 1102. Only
        // the second has room for a card of 399.
        const int room = height - 434;
        if (gap < 0) scale = gapScale;
        cardsX = gap < 0 ? 0 : gap / 2;
        if (kCardHeight < room) {
            // Spare height goes below the row and pushes it up from its base of 250. A height of
            // 1536 with full-size cards gives 250 + (1102 - 399) = 953, and the two panels grow
            // with it because their height is rowY.
            rowY = 250 + std::max(static_cast<int>(room - kCardHeight * scale), 0);
        } else {
            // Replaces the scale set from the width with the smaller of the two limits. At 1024 by
            // 768 the height allows 334/399, about 0.84, but the width only 0.78, so 0.78 stays.
            scale = std::min(static_cast<float>(room) / kCardHeight, gap < 0 ? gapScale : 1.0f);
            rowY = 250;
        }
    }
    const float cardWidth = kCardWidth * scale;
    const float cardHeight = kCardHeight * scale;
    // Half the row's left inset, at most 60. On compact screens the inset is 150 or more, so this
    // comes out as 60; on a full screen whose cards had to shrink the inset is 0 and so is the
    // margin.
    const int margin = std::min(cardsX / 2, 60);
    const int half = width / 2;
    CardTableRects rects;
    // The frame starts 20 points left of the cards and is 25 larger than they are. For 1136 by 640
    // it is x 150, y 282, 843 wide and 269 high. The gaps keep their 12 points here whatever the
    // scale.
    rects.cards = {cardsX - 20, rowY + 70, static_cast<int>(5 * (cardWidth + kCardGap) + 25),
                   static_cast<int>(cardHeight + 25)};
    if (compact) {
        // The compact stats panel has a fixed width of 250, while the full one takes the left half
        // of the screen less its margins, as the talents panel does on the right.
        rects.stats = {margin - 10, 66, 250, rowY};
        rects.talents = {margin + 278, 102, 2 * (half - margin - 50) + 4, rowY - 92};
    } else {
        rects.stats = {margin - 10, 66, half - margin - 30, rowY};
        rects.talents = {half + 34, 66, half - margin - 30, rowY};
    }
    return rects;
}

// How far the compact status panel scrolls for a lesson; 0 for none.
int statusLessonScroll(int stateId) {
    // The result serves twice in teachStatusLesson: as the offset the panel scrolls to and as the
    // upward shift of the highlighted rectangle. Skill pools, architecture and the void engine
    // share the 200 at the end, since they point at the same stretch of the panel.
    if (stateId == kTipSpecialists) return 500;
    if (stateId == kTipComponentList || stateId == kTipShipsLog) return 0;
    return 200;
}

}  // namespace

// Topics --------------------------------------------------------------------------

int KVBarkBox::showTopic(int topic) {
    // The topic is stored and old pages are dropped before any lesson runs, so a second consult
    // replaces the first instead of adding to it, and the empty-queue tests below speak only of
    // this call.
    m_topic = topic;
    clearAdviceQueues();
    // A lesson either queues its pages or returns with the queue untouched because it was taught
    // before. Topics without a case, such as the zone screen's 4, queue nothing and go straight on
    // to the general advice.
    switch (topic) {
    case kKVAdviceTopicMapHelp:
        showMapHelpTopic();
        break;
    case kKVAdviceTopicGalaxyMap:
        showGalaxyMapTopic();
        break;
    case kKVAdviceTopicOrbit:
        showOrbitOpsTopic();
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        showCardGameTopic(topic);
        break;
    case kKVAdviceTopicDesertion:
        showDesertionTopic();
        break;
    case kKVAdviceTopicShipCombat:
        // This return passes over the general advice and the filler below as well as openPages, so
        // what the combat lesson queues stays there until the caller starts it.
        return showShipCombatTopic();
    case kKVAdviceTopicCrewCombat:
        clearForCrewCombat();
        return 0;
    default:
        break;
    }
    // Reached with an empty queue when the topic has no lesson or its lesson is used up. A topic
    // lesson thus comes before general advice, and one consult gives one or the other, not both.
    if (m_pageQueue->count() == 0) showGeneralAdvice();
    // Still empty means that no general lesson was left to teach, or that the remaining ones do
    // not fit the ship's present state, such as injuries with nobody wounded. The player then gets
    // a standing line, so Consult has something to show.
    if (m_pageQueue->count() == 0) {
        captain(
            "Check back with your Officers as the situation changes. The Consult button provides assistance on "
            "most screens.");
        queueQuadrantRemark();
        addDialogPage(2);
    }
    if (m_pageQueue->count() > 0) openPages();
    return 0;
}

void KVBarkBox::clearForCrewCombat() {
    // Stores the topic itself because this method is public and can be called without going
    // through showTopic.
    m_topic = kKVAdviceTopicCrewCombat;
    clearAdviceQueues();
}

void KVBarkBox::queueQuadrantRemark() {
    // Both a map without a ship sprite and a ship without a crew member to pick end in a null
    // member, which adds no line.
    KVMapShipSprite* ship = m_map->getShipSprite();
    KVEGameCharacterModel* member = ship ? ship->pickRandomWorkingCrew() : nullptr;
    // A ship without crew has nobody to remark on the quadrant.
    if (member == nullptr) return;
    const std::string remark = member->quadrantChatter(m_map->getQuadrantRumor(), GameCrewDice::shared());
    // The picked crew member supplies only the words; the line is queued under the officer as
    // speaker, like the other advice.
    officer(remark);
}

void KVBarkBox::highlight(int x, int y, int width, int height, const std::string& text) {
    // Each call queues a page at once, whereas captain() and officer() only add waiting lines that
    // addDialogPage turns into a page. The order of these calls is therefore the order in which
    // the player sees the pages.
    addHighlightPage(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height), text);
}

void KVBarkBox::showMapHelpTopic() {
    // markTipSeen asks and records in one step, so the lesson counts as taught from here on, even
    // if the player closes the box before the last page. On later consults this returns with
    // nothing queued and showTopic moves on to general advice.
    if (!markTipSeen(kTipMapHelp)) return;
    const int W = boxWidth();
    const int H = boxHeight();
    // Compact screens reach Consult through the Links menu, so both the place and the wording
    // differ. The compact rectangle is 200 high from H / 2 - 100, which centres it on the left
    // edge.
    if (compact()) {
        highlight(0, H / 2 - 100, 120, 200,
                  "Whenever you need advice or help with a screen, open the Links menu and then chose to Consult with "
                  "your officers.");
    } else {
        highlight(W - 404, -8, 96, 96,
                  "Whenever you need advice or help with an interface, use Consult to talk with your officers.");
    }
    // Both widths run 10 points past the right edge (W - 65 + 75 and W - 515 + 525), so the
    // frame's right side falls off the screen. showDesertionTopic points at the same log with the
    // same numbers; change them together.
    const AdviceRect log = compact() ? AdviceRect{W - 65, 89, 75, 404} : AdviceRect{W - 515, 89, 525, 404};
    highlight(log.x, log.y, log.width, log.height,
              "This is the event log where we can see the most recent events, such as Skill tests during travel. Tap "
              "and hold for descriptive tooltips.");
    officer("Tap a star system on the map to move your ship. Tap and drag to pan.");
    officer("To zoom the map, pinch zoom with two fingers.");
    officer("Our current waypoint is already set to the Arbiter's location.");
    officer("To sail towards a Waypoint, tap the Navigate button.");
    officer("To see a tooltip about anything in the game, tap and hold on the button, icon or text.");
    officer("You can rely on us, Captain.");
    // The count has to equal the captain and officer lines queued since the last dialog page, here
    // six. Adding or removing a line in any lesson means changing the number that follows it.
    addDialogPage(6);
}

void KVBarkBox::showGalaxyMapTopic() {
    // This lesson has dialog lines only and no highlight, so it needs no layout for compact and
    // full screens.
    if (!markTipSeen(kTipGalaxyMap)) return;
    officer("The Galaxy Map shows all of the quadrants in the galaxy and the hyperwarp gates that connect them.");
    officer("Here you can consult the galactic charts, review faraway quadrants and plot courses to distant stars.");
    officer("Our knowledge of Rumors, Contacts and Missions are all shown for each of the quadrants in this view.");
    addDialogPage(3);
}

void KVBarkBox::showOrbitOpsTopic() {
    if (!markTipSeen(kTipOrbitOps)) return;
    const int half = boxWidth() / 2;
    const bool small = compact();
    // The offsets run from the middle of the screen to each button's left edge. On full screens
    // they are 80 apart while the rectangles are 86 wide, so neighbours overlap by 6 points and
    // each frame stands slightly outside its button.
    const struct {
        int compactOffset, fullOffset;
        const char* text;
    } buttons[] = {
        {-210, -120,
         "Use Patrol to join in the defense of local ship traffic in order to gain favor with the local faction."},
        {-76, -40,
         "Raid innocent merchants and smugglers as you hunt the shipping lanes for profit and to hurt this "
         "faction."},
        {76, 40,
         "Use the Spy game to steal valuable Intel from the transmissions of this Faction, which can be sold to "
         "Contacts."},
    };
    // Queues the three highlights first; the officer's lines follow as a single page after the
    // last button has been explained.
    for (const auto& button : buttons) {
        if (small) {
            highlight(half + button.compactOffset, 38, 152, 52, button.text);
        } else {
            highlight(half + button.fullOffset, 30, 86, 86, button.text);
        }
    }
    officer("The Patrol, Blockade and Spy games can have major impacts on Conflicts and Contacts.");
    officer(
        "The Danger, Size, Military, Starport and planet will determine how difficult these games are for each "
        "world.");
    officer("A clever Kelvari can manipulate Factions, Contacts, Missions and Conflicts using these games.");
    addDialogPage(3);
}

void KVBarkBox::showCardGameTopic(int topic) {
    const char* verb = cardDrawVerb(topic);
    const bool small = compact();
    // Worked out from the current size on each consult, so the rectangles follow the screen
    // instead of a stored layout.
    const CardTableRects rects = cardTableRects(boxWidth(), boxHeight(), small);
    auto at = [this](const AdviceRect& r, const std::string& text) { highlight(r.x, r.y, r.width, r.height, text); };
    // The five card topics share these two ids. The first consult on any roller teaches the draw
    // and the second teaches talents, even if it happens on another roller; only the verb follows
    // the topic. From the third on, nothing is queued here and general advice takes over.
    if (markTipSeen(kTipCardDraw)) {
        at(rects.cards, "Many types of risky ship or crew operations are played out in a 5 card draw.");
        at(rects.cards, rowFormat("When you %s, one of these five cards will be your final result.", verb));
        officer("The five cards that are drawn from the deck are determined by the risk and reward factors.");
        // Closes a page of one line before the next highlight, so the player sees the cards twice,
        // then this line, then the stats panel, then the two lines below.
        addDialogPage(1);
        // On compact screens the factors are opened by tapping Key Stats, so the text names the
        // tap instead of saying that they are in view.
        at(rects.stats, small ? "All risk and reward factors can be seen by tapping Key Stats."
                              : "All risk and reward factors can be seen here.");
        officer(
            "From the five, the final card that is picked is completely random. Each card has a 20% chance of "
            "being drawn.");
        officer(rowFormat(
            "Each attempt to %s is a gamble, so beware of high risk cards and decide when it is best to stop.", verb));
        addDialogPage(2);
    } else if (markTipSeen(kTipCardTalents)) {
        // Reached only when the draw lesson was already recorded. The else keeps the talents id
        // unspent on the first consult, so the two lessons come on separate visits.
        at(rects.talents, "Many Jobs offer Talents that can help change the odds in a 5 card draw.");
        at(rects.talents, "Talents can remove risk cards or swap out risk cards for another card.");
        officer("After the Talent does its work, the final card that is picked from the remaining set is random.");
        officer(
            rowFormat("These Talents will go into a cool-down after use, so the more Talents to help us %s the "
                      "better.",
                      verb));
        addDialogPage(2);
    }
}

void KVBarkBox::showDesertionTopic() {
    const int W = boxWidth();
    const AdviceRect log = compact() ? AdviceRect{W - 65, 89, 75, 404} : AdviceRect{W - 515, 89, 525, 404};
    // No markTipSeen guards this topic, because it reports an event that can happen again. It
    // queues pages on every call, so the fallbacks in showTopic do not run for it.
    highlight(log.x, log.y, log.width, log.height,
              "A crew member has deserted our ship and disappeared into the spice hall.");
    // The 35 is part of the sentence and is not read from the morale rules, so the text has to be
    // edited by hand if that threshold changes.
    highlight(log.x, log.y, log.width, log.height,
              "Whenever a crew member drops below 35 Morale, there is a chance that they will desert at their next "
              "opportunity.");
    officer("There are many ways to reduce the chance that a valuable crew member will desert.");
    officer(
        "Both Quartermaster and Zealot Jobs have Talents that outright prevent desertion in exchange for a small "
        "pay raise.");
    officer("An officer with the Magnetic Trait can prevent desertions as well.");
    officer("The longer a crew member serves on the ship, the less likely they are to desert.");
    officer("Finally, we could consider landing in less appealing faction holdings to reduce desertions.");
    officer(
        "If we land in a crew member's home faction, they are most likely to chose to leave. Landing in a "
        "different faction holding or at an indie zone helps keep them aboard.");
    captain("My officers are loyal and will never desert.");
    // The captain's closing line counts as well: six officer lines and one of the captain make
    // seven.
    addDialogPage(7);
}

// General advice ------------------------------------------------------------------

void KVBarkBox::showGeneralAdvice() {
    // The order of this table is the order of teaching. Money and the alert bar have no condition,
    // so they fill the first two consults that get here; the later ones may wait for something to
    // happen on the ship.
    bool (KVBarkBox::*const lessons[])() = {
        &KVBarkBox::teachMoney,      &KVBarkBox::teachAlertBar,     &KVBarkBox::teachFuelGauge,
        &KVBarkBox::teachCargoTrade, &KVBarkBox::teachCrewTraining, &KVBarkBox::teachOfficerCabins,
        &KVBarkBox::teachInjuries,   &KVBarkBox::teachLowMorale,    &KVBarkBox::teachCargoList,
    };
    for (auto lesson : lessons) {
        // Stops at the first lesson that queued pages, which keeps a consult short. A lesson whose
        // condition fails answers false without being recorded, so it is tried again on every
        // later consult.
        if ((this->*lesson)()) return;
    }
}

bool KVBarkBox::teachMoney() {
    if (!markTipSeen(kTipMoney)) return false;
    highlight(0, 0, 135, 100, "As Captain, you have to make enough credits to keep your ship running and crew paid.");
    officer("Crew will want to be paid once a month, otherwise Morale will start to drop.");
    officer("The ship will need repairs and fuel.");
    officer(
        "There are many ways to make credits -- missions, trading, piracy, spying. We can help improve our income "
        "by being a part-time trader whenever we travel the void.");
    addDialogPage(3);
    // The lesson goes back to a highlight after its first dialog page, this time on the cargo
    // button beside the credits. teachCargoTrade uses the same rectangle.
    highlight(128, 0, 125, 100, "Consider stocking our cargo hold with goods from a planetary exchange.");
    officer(
        "Then keep an eye out for a planet that needs the resource. We can turn a healthy profit by building "
        "trading into our routine.");
    addDialogPage(1);
    return true;
}

bool KVBarkBox::teachAlertBar() {
    if (!markTipSeen(kTipAlertBar)) return false;
    // The bar spans 545 points around the middle, near the top. The marks for injuries, low morale
    // and empty cabins start from the same height - 122, so moving the bar means moving those too.
    const AdviceRect bar{boxWidth() / 2 - 275, boxHeight() - 122, 545, 85};
    highlight(bar.x, bar.y, bar.width, bar.height,
              "This is your ship's alert bar. It's an information hub for both ship and crew");
    officer("If the ship is understaffed or badly damaged, you will see that here.");
    officer(
        "And we will see the crew's status -- how many empty beds we have, who needs to level up and if anyone is "
        "injured or demoralized.");
    addDialogPage(2);
    highlight(bar.x, bar.y, bar.width, bar.height, "Hover or click to see details on any active alerts");
    officer("Check alerts as they come in and use the Consult button for advice on how to resolve them.");
    addDialogPage(1);
    return true;
}

bool KVBarkBox::teachFuelGauge() {
    if (!markTipSeen(kTipFuelGauge)) return false;
    const int W = boxWidth();
    if (compact()) {
        // The gauge stretches with the screen between fixed margins, 255 on the left and 213 on
        // the right, which together make the 468. A width of 1136 gives a rectangle 668 wide.
        highlight(255, 0, W - 468, 65,
                  "This is our fuel gauge, letting us know how much Water-Fuel we have in the ship's tanks.");
    } else {
        // On full screens more lies beside the gauge: the margins are 493 and 491, hence the 984.
        highlight(493, 0, W - 984, 65,
                  "This is our fuel gauge, letting us know how much Water-Fuel we have in the ship's tanks.");
    }
    highlight(255, 0, W - 468, 65,
              "The blue marker indicates the minimum amount of Water-Fuel required to make a Hyperwarp Jump.");
    officer("Water-Fuel provides a containment field for our ship's void engine.");
    officer("That means we can keep flying when we are out of fuel but everything is more dangerous and difficult.");
    officer(
        "If our tanks run dry, crew Morale will drop steadily and we need to head to a starport as soon as "
        "possible.");
    addDialogPage(3);
    return true;
}

bool KVBarkBox::teachCargoTrade() {
    if (!markTipSeen(kTipCargoTrade)) return false;
    highlight(128, 0, 125, 100, "As Captain, you may decide to haul cargo between star systems in profitable trade.");
    highlight(128, 0, 125, 100,
              "Tap and hold to see a quick view of your cargo in a tooltip, or simply tap to open your full cargo "
              "list.");
    officer(
        "If you are purchasing cargo at an Exchange, you want to buy cargo with an 'A' rating and sell it into an "
        "economy where it has an 'A' rating to make the most profit.");
    officer("Restricted types of cargo require Trade Permits from each faction to carry.");
    officer("Beware, pirates will loot your cargo hold if they get a chance.");
    officer(
        "And military officers will want to search and confiscate any goods for which you lack a Trade Permit "
        "with their faction.");
    addDialogPage(4);
    // A highlight is a page of its own and needs no addDialogPage after it, so a lesson may end on
    // one.
    highlight(128, 0, 125, 100, "You can also acquire cargo by piracy of your own or by Exploring or Orbital Salvage.");
    return true;
}

bool KVBarkBox::teachCrewTraining() {
    // The ship is tested first, and that order matters: markTipSeen records the lesson as soon as
    // it is asked, so asking it first would use up the lesson while nobody had points to spend.
    if (m_map->getShipSprite()->getCrewWithUnspentPoints() < 1 || !markTipSeen(kTipCrewTraining)) return false;
    const AdviceRect mark{boxWidth() / 2 + 112, boxHeight() - 118, 84, 84};
    highlight(mark.x, mark.y, mark.width, mark.height,
              "This notification lets you know that you have crew or officers who need to level up.");
    highlight(mark.x, mark.y, mark.width, mark.height, "They either need Job training or to learn a new Talent.");
    officer("Don't delay in making training decisions.");
    officer("Job training grants critical Skill Points to help with many types of activities.");
    officer(
        "And Talents are powerful abilities which can prevent disaster, boost your results, discover new "
        "Contacts or Rumors and more.");
    addDialogPage(3);
    return true;
}

bool KVBarkBox::teachOfficerCabins() {
    KVMapShipSprite* ship = m_map->getShipSprite();
    // A ship without an officer skills object counts as having nobody aboard.
    const int aboard = ship->getOfficerSkills() ? ship->getOfficerSkills()->getMemberCount() : 0;
    // Taught only while a cabin is free: three officers in four cabins pass, four in four do not.
    // A ship with no cabins fails too, since 0 >= 0. As above, the id is recorded only after that
    // test.
    if (aboard >= ship->officerCapacity() || !markTipSeen(kTipOfficerCabins)) return false;
    const AdviceRect mark{boxWidth() / 2 + 203, boxHeight() - 122, 80, 80};
    highlight(mark.x, mark.y, mark.width, mark.height,
              "This notification lets you know that you have unoccupied officer cabins on your ship.");
    highlight(mark.x, mark.y, mark.width, mark.height,
              "It is important keep a full command structure in place to keep the crew in line and keep the ship "
              "running efficiently.");
    officer(
        "Each officer can train in up to 3 Jobs, which makes us great leaders who are capable of filling multiple "
        "roles.");
    officer(
        "When considering who to promote to join our ranks, be sure to check Attributes, Skill Bonuses and "
        "Traits.");
    officer(
        "Attributes never change, so choosing an officer with good scores that match their future Job is "
        "important. Combatants with Fortitude, Strength and Quickness where Diplomats and Merchants with "
        "Charisma.");
    officer(
        "Except for in crew combat, Skill Bonuses are only counted for officers. So, characters with bonuses in "
        "Command, Doctor or other important Skills are great candidates for promotion.");
    officer(
        "Traits are special aspects or quirks that a character possesses and can be powerfully positive or "
        "negative. Be sure to pick an officer with strong Traits for promotion.");
    officer(
        "When you promote a crew member to an officer, their Job will reset to level 1 so that you have full "
        "flexibility in reallocating all of their Job points.");
    captain(
        "Many Contacts can help us directly hire new officers whom have rarer starting Jobs like Doctor, "
        "Exo-Scout or Assassin.");
    addDialogPage(7);
    return true;
}

bool KVBarkBox::teachInjuries() {
    // With nobody wounded the id stays unrecorded, so the lesson waits for the first consult after
    // an injury, when the mark it points at has a reason to show.
    if (m_map->getShipSprite()->getCrewWounded() < 1 || !markTipSeen(kTipInjuries)) return false;
    const AdviceRect mark{boxWidth() / 2 - 193, boxHeight() - 122, 80, 80};
    highlight(mark.x, mark.y, mark.width, mark.height,
              "This notification lets you know that there are serious injuries among the crew.");
    highlight(mark.x, mark.y, mark.width, mark.height,
              "It is important to find a nearby zone that has a medical clinic and to visit the Doctor.");
    officer(
        "Injured crew and officers are at a risk of death from accidents, ship combat or any other risky "
        "operation.");
    addDialogPage(1);
    return true;
}

bool KVBarkBox::teachLowMorale() {
    // Waits in the same way for at least one crew member of low spirit before it spends its id.
    if (m_map->getShipSprite()->getCrewLowSpirit() < 1 || !markTipSeen(kTipLowMorale)) return false;
    const AdviceRect mark{boxWidth() / 2 - 159, boxHeight() - 122, 80, 80};
    highlight(mark.x, mark.y, mark.width, mark.height,
              "This notification lets you know that some crew members are dangerously low Morale.");
    highlight(mark.x, mark.y, mark.width, mark.height,
              "It is important to find a nearby zone that has a bustling Spice Hall to give them planet-side leave "
              "and payment.");
    officer("Keeping the crew happy is critical to keeping the ship flying.");
    officer(
        "Crew who are low Morale will stop contributing to the ship operations, foment more trouble among the "
        "crew and may desert when we land on an urban zone.");
    officer("If enough crew or officers reach the breaking point, they will even rise up in mutiny against you.");
    addDialogPage(3);
    return true;
}

bool KVBarkBox::teachCargoList() {
    if (!markTipSeen(kTipCargoList)) return false;
    highlight(118, 0, 150, 95, "Here you can access a complete list of all your ship's cargo.");
    highlight(118, 0, 150, 95,
              "You can also review your inventory of Intel Records -- critical data about the factions and "
              "Conflicts.");
    highlight(118, 0, 150, 95,
              "And if we have any special Mission packages, passengers or prisoners we can review them under their "
              "tab.");
    officer(
        "Finally, in addition to the cargo on board your ship, you can review and plot waypoints to hidden Stashes "
        "you have left in wilderness zones across the galaxy.");
    // Each branch adds exactly one line, so together with the line above the page has two,
    // whichever way the hold is.
    if (m_map->getShipSprite()->getCargoTotal() >= 1) {
        officer("We should find somewhere profitable to sell off the trade goods in our hold.");
    } else {
        officer("Our cargo hold is empty. We should stop at a nearby zone and look for some profitable trade goods.");
    }
    addDialogPage(2);
    return true;
}

// Ship status ------------------------------------------------------------------------

int KVBarkBox::showShipOperatorsTopic(KVStatusMainDelegate* statusDelegate) {
    // The ship status screen has no topic number of its own here, so getTopic answers the zone's 4
    // after this call.
    m_topic = kKVAdviceTopicZone;
    clearAdviceQueues();
    // Puts the compact panel back to its start before any lesson. Lessons with no scroll of their
    // own count on this, as the panel may still stand where an earlier lesson or the player left
    // it.
    if (compact() && statusDelegate) statusDelegate->scrollToOffset(0);
    const int lessons[] = {kTipSkillPools, kTipArchitecture,  kTipSpecialists,
                           kTipVoidEngine, kTipComponentList, kTipShipsLog};
    // The array gives the order of teaching and the loop ends at the first lesson not yet
    // recorded, so six consults go through all of them.
    for (int stateId : lessons) {
        if (teachStatusLesson(stateId, statusDelegate)) break;
    }
    // After the status lessons are used up, this screen continues with the same general advice as
    // showTopic, under the same ids, so a lesson learned on one screen is not repeated on the
    // other.
    if (m_pageQueue->count() == 0) showGeneralAdvice();
    if (m_pageQueue->count() == 0) {
        captain("More explanations, suggestions and quips from my officers will be coming in future updates.");
        addDialogPage(1);
    }
    if (m_pageQueue->count() > 0) openPages();
    return 0;
}

bool KVBarkBox::teachStatusLesson(int stateId, KVStatusMainDelegate* statusDelegate) {
    if (!markTipSeen(stateId)) return false;
    const bool small = compact();
    // The rectangles are placed from this point: x0 is the middle of the screen moved by the
    // screen's own offset, and y0 lies 95 points below the top, lowered further by the panel
    // offset.
    const int x0 = boxWidth() / 2 + m_xOffset;
    const int y0 = boxHeight() - m_panelOffset - 95;
    int e = m_yOffset;
    // The compact panel scrolls to the part the lesson points at first.
    const int scroll = statusLessonScroll(stateId);
    // After scrolling, the content sits higher by the scroll, so that amount takes the place of
    // m_yOffset. With a height of 640 and no panel offset, y0 is 545; the skill pools scroll by
    // 200 and their rectangle starts at 545 + 200 - 450 = 295.
    if (small && scroll > 0) {
        if (statusDelegate) statusDelegate->scrollToOffset(scroll);
        e = scroll;
    }
    switch (stateId) {
    case kTipSkillPools: {
        // The three parts of the panel stand side by side from x0: the hull takes 230 points, the
        // void engine the next 240, and the skill pools begin at 470. A change to one width has to
        // be carried into the neighbouring lessons.
        const AdviceRect pools{x0 + 470, y0 + e - 450, 440, 460};
        highlight(pools.x, pools.y, pools.width, pools.height,
                  "Our ship and its complex components demands skilled operators.");
        highlight(pools.x, pools.y, pools.width, pools.height,
                  "For example, our ship's engines and bridge each demand a number of Pilot Skill points from the "
                  "crew.");
        highlight(pools.x, pools.y, pools.width, pools.height,
                  "If a Skill Pool is 100% or higher, we have enough skilled crew to attend to those systems of the "
                  "ship.");
        highlight(pools.x, pools.y, pools.width, pools.height,
                  "If a Skill Pool is less than 100% of what our ship needs, we are understaffed and everything "
                  "related to that Skill is much harder.");
        officer(
            "If the Skill Pool is exceeding our ship's demands by more than 150%, we should upgrade our ship's "
            "components.");
        officer("A larger Skill Pool gives us more powerful dice to roll on any Skill test.");
        officer(
            "If a Skill Pool is too low and we are understaffed, we need to hire new crew at a spice hall or make "
            "some changes to our crew allocation.");
        addDialogPage(3);
        highlight(x0 + 460, y0 - 450, 440, 460,
                  "The maximum number of Crew and Officer components that we can install is determined by the hull "
                  "size.");
        break;
    }
    case kTipArchitecture: {
        const AdviceRect hull{x0, y0 + e - 275, 230, 300};
        highlight(hull.x, hull.y, hull.width, hull.height,
                  "Our ship's architecture, hull and components define the vessel's capabilities.");
        highlight(hull.x, hull.y, hull.width, hull.height,
                  "Upgrades such as guest cabins, prison cells, medical bays can be installed to increase our ship's "
                  "utility.");
        officer(
            rowFormat("We can replace the components in our ship at a friendly Starport with a rating higher "
                      "than %d.",
                      5));
        officer("With enough Credits we could upgrade almost every compartment, from Bridge to Engines.");
        officer(
            "However, there are always trade offs. More powerful components may consume more fuel, and will be "
            "expensive to repair.");
        officer("We can add and remove, replace and swap components as much as we need to.");
        addDialogPage(4);
        break;
    }
    case kTipSpecialists: {
        // Same column as the skill pools but only a strip 155 high within it. On compact screens
        // this lesson scrolls by 500 instead of 200, which raises the strip accordingly.
        const AdviceRect skills{x0 + 470, y0 + e - 430, 435, 155};
        highlight(skills.x, skills.y, skills.width, skills.height,
                  "Beyond the skills required to keep the ship flying, the officers and crew can provide specialist "
                  "skills.");
        highlight(skills.x, skills.y, skills.width, skills.height,
                  "Some of these Skills, such as Doctor and Repair, improve safety on our ship.");
        highlight(skills.x, skills.y, skills.width, skills.height,
                  "Some of these Skills, such as Explorer and Command, are important when ranging out in planetary "
                  "operations.");
        highlight(skills.x, skills.y, skills.width, skills.height,
                  "Some of these Skills, such as Negotiate and Stealth, are important in completing Missions for "
                  "Contacts.");
        officer("We can promote and train officers in specialist jobs or hire specialist crew from our Contacts.");
        addDialogPage(1);
        break;
    }
    case kTipVoidEngine: {
        const AdviceRect engineRect{x0 + 230, y0 + e - 275, 240, 300};
        highlight(engineRect.x, engineRect.y, engineRect.width, engineRect.height,
                  "The heart of our ship is the mighty Void Engine.");
        highlight(engineRect.x, engineRect.y, engineRect.width, engineRect.height,
                  "Every Void Engine reactor core is unique and has properties that make it efficients, powerful, "
                  "durable or fast.");
        highlight(engineRect.x, engineRect.y, engineRect.width, engineRect.height,
                  "Map Fuel Cost determines how much Water-Fuel our ship consumes for each stellar unit traveled.");
        highlight(engineRect.x, engineRect.y, engineRect.width, engineRect.height,
                  "Combat Fuel cost determines how much Water-Fuel our ship consumes during an encounter with another "
                  "ship.");
        officer("This ship is our home.");
        addDialogPage(1);
        break;
    }
    case kTipComponentList: {
        const int half = boxWidth() / 2;
        // The component and log buttons have fixed heights on the screen and do not use e, which
        // is why statusLessonScroll answers 0 for both. Their sizes are those of the orbit
        // screen's buttons, 152 by 52 or 86 by 86.
        if (small) {
            highlight(half - 142, 38, 152, 52, "Here we can access a complete list of all our ship's components.");
        } else {
            highlight(x0 - 120, 30, 86, 86, "Here we can access a complete list of all our ship's components.");
        }
        officer("Some components, like the Bridge, Engine and Hyperwarp drive, are mandatory but most are optional.");
        officer("Customizing and understanding our ship's layout and build out will help us be successful.");
        addDialogPage(2);
        break;
    }
    // Serves the ship's log, the last id in the caller's list. A new lesson id needs its own case
    // above, or it would show this text under its own number.
    default: {
        const int half = boxWidth() / 2;
        const AdviceRect log = small ? AdviceRect{half + 131, 38, 152, 52} : AdviceRect{half + 40, 30, 86, 86};
        highlight(log.x, log.y, log.width, log.height, "Here we can access all of the ship's log information.");
        highlight(log.x, log.y, log.width, log.height,
                  "We can review the Captain's Log which includes entries for most important events on board the "
                  "ship.");
        highlight(log.x, log.y, log.width, log.height,
                  "If we wish we can review the scores and statistics and let the ship's historical numbers speak for "
                  "themselves.");
        highlight(log.x, log.y, log.width, log.height,
                  "We can also review all of the Captain's Award and Achievements.");
        officer("Be sure to keep an eye on the Captain's Log for important events with the Crew.");
        addDialogPage(1);
        break;
    }
    }
    // Every case has queued at least one page by now, so the caller can stop looking and open
    // them.
    return true;
}

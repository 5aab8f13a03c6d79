/*
 * Builds what the crew fight's result screens show: the combat log, the captain's log entries, and
 * a card for each of our fighters still aboard. The builders return columns or cards without
 * placing them on the screen, and showReportTab then puts a finished column into the tab pane.
 * Nothing here changes the save or the crew; experience is only looked up or displayed.
 */
#include "game/outcomes/KVCrewResoReport.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// Indexed by turns minus one, so a quicker fight pays more.
constexpr int kCrewResoXpByTurns[] = {35, 33, 31, 29, 25, 21, 19, 13, 9};
constexpr int kCrewResoXpOtherwise = 5;
// The player id that marks a fighter as ours in the list of both sides.
constexpr int kCrewResoOurSide = -1;
constexpr float kCrewResoCardHeight = 160;

constexpr float kCrewResoIconScale = 0.5f;

// Where an icon label goes so that it sits about centred on x with its
// text's baseline near y.
engine::CCPoint iconLabelAt(float x, float y) {
    return engine::CCPoint(x - 70, y + 30);
}

// Style 0 is blue and 2 is yellow; all other values, including the 1 used for a missing style,
// fall back to white.
const char* crewResoLogFont(int style) {
    if (style == 0) return kKVFontBodySmallBlue;
    if (style == 2) return kKVFontBodyYellow;
    return kKVFontBodySmallWhite;
}

void crewResoLine(KVELinearLayer* column, KVLayer& screen, const std::string& text, const char* font, float width) {
    column->addNode(screen.label(text.c_str(), -1, font, width));
}

// A nine-slice sprite stretches its middle and keeps its corners, so one frame serves any size.
// The frame name must already be in the sprite frame cache.
engine::extension::CCScale9Sprite* crewResoSlice(const char* frame, float width, float height) {
    auto* slice = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
    slice->setContentSize(engine::CCSize(width, height));
    return slice;
}

}  // namespace

// Turn 1 gives 35 and turn 9 gives 9; turn 10 and beyond, and also 0 or less, give 5. The count is
// taken from the array, so the table can grow without a change here.
int KVCrewResoReport::crewCombatExperience(int turns) {
    const int count = static_cast<int>(sizeof kCrewResoXpByTurns / sizeof kCrewResoXpByTurns[0]);
    return turns >= 1 && turns <= count ? kCrewResoXpByTurns[turns - 1] : kCrewResoXpOtherwise;
}

KVELinearLayer* KVCrewResoReport::combatLog(KVLayer& screen, KVRegionMap* map, float width) {
    KVELinearLayer* column = KVELinearLayer::create();
    crewResoLine(column, screen, "Crew Combat Log", kKVFontModalTitle, width);
    engine::CCArray* lines = map->getCrewCombatLog();
    engine::CCArray* styles = map->getCrewCombatLogStyles();
    // A missing log counts as empty and leads to the message at the end.
    const unsigned int count = lines != nullptr ? lines->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* line = dynamic_cast<engine::CCString*>(lines->objectAtIndex(i));
        // Styles run parallel to the lines by index. A list that is missing, too short or holds
        // another type only costs the line its colour, not its text.
        auto* style = styles != nullptr && i < styles->count()
                          ? dynamic_cast<engine::CCInteger*>(styles->objectAtIndex(i))
                          : nullptr;
        if (line != nullptr) {
            crewResoLine(column, screen, line->getCString(), crewResoLogFont(style != nullptr ? style->getValue() : 1),
                         width);
        }
    }
    if (count == 0) {
        crewResoLine(column, screen, "No log entries to report, Captain!", kKVFontBody, width);
    }
    return column;
}

// Draws one member's card from bottom-left coordinates, with the back at depth 0, the bar at 1,
// the portrait at 2 and the names at 3 so that the text stays on top. The gained experience is
// only shown; the caller must have worked it out.
engine::CCNode* KVCrewResoReport::crewCard(KVLayer& screen, KVMapGameActivity& game, KVEGameCharacterModel* member,
                                           int gainedXp, int maxLevel, float width) {
    const float w = width - 20;
    engine::CCNode* card = engine::CCNode::create();
    // A plain node has no size of its own, so the card states the one it needs in the column.
    card->setContentSize(engine::CCSize(w, kCrewResoCardHeight));
    auto* back = crewResoSlice("table_row_split_60.png", w, kCrewResoCardHeight);
    back->setAnchorPoint(engine::CCPoint(0, 0));
    card->addChildWithZ(back, 0);
    auto* bar = crewResoSlice("ui_table7_headerrow.png", width - 100, 40);
    bar->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    bar->setPosition(engine::CCPoint(width / 2, 138));
    card->addChildWithZ(bar, 1);
    // A member without a portrait still gets a card, just without the picture.
    if (engine::CCSprite* portrait = member->buildPortrait(2, nullptr)) {
        portrait->setAnchorPoint(engine::CCPoint(0, 0));
        portrait->setPosition(engine::CCPoint(1, 1));
        portrait->setScale(0.38f);
        card->addChildWithZ(portrait, 2);
    }
    engine::CCLabelBMFont* name = screen.label(member->getDisplayName().c_str(), -1, kKVFontModalTitle, 0);
    name->setAnchorPoint(engine::CCPoint(0.5f, 0));
    name->setPosition(engine::CCPoint(w / 2, 130));
    card->addChildWithZ(name, 3);
    engine::CCLabelBMFont* role =
        screen.label(member->roleDescription(*game.getDataDb()).c_str(), -1, kKVFontTableTitle, 0);
    role->setAnchorPoint(engine::CCPoint(0.5f, 0));
    role->setPosition(engine::CCPoint(w / 2, 104));
    card->addChildWithZ(role, 3);
    const int maxHealth = member->getMaxHealth();
    const int maxSpirit = member->getMaxSpirit();
    // The half is a whole-number division: with a maximum of 25 the limit is 12, so 11 counts as
    // low and 12 does not.
    const bool lowHealth = member->getHealth() < maxHealth / 2;
    const bool lowSpirit = member->getSpirit() < maxSpirit / 2;
    screen.addIconLabel(
        rowFormat(lowHealth ? "Hit Points Low %d/%d" : "Hit Points %d/%d", member->getHealth(), maxHealth), -1,
        lowHealth ? "icon_prop_lowhealth.png" : "icon_prop_health.png", card, iconLabelAt(width * 0.25f, 50), true,
        kCrewResoIconScale);
    screen.addIconLabel(rowFormat(lowSpirit ? "Morale Low %d/%d" : "Morale %d/%d", member->getSpirit(), maxSpirit), -1,
                        lowSpirit ? "icon_prop_lowmorale.png" : "icon_prop_morale.png", card,
                        iconLabelAt(width * 0.75f, 50), true, kCrewResoIconScale);
    screen.addIconLabel(rowFormat("Gained +%d XP", gainedXp), -1, "icon_prop_xp.png", card, iconLabelAt(width / 2, 50),
                        true, kCrewResoIconScale);
    const KVECharacterLevelModel* next = member->getNextLevel();
    // A maxLevel of 0 or below means no cap.
    const bool capped = maxLevel > 0 && member->getLevel() >= maxLevel;
    // Experience must exceed the next level's figure, so a member exactly on it gets no notice. A
    // member with no next level, or at the cap, gets none either.
    if (next != nullptr && member->getExperience() > next->getXp() && !capped) {
        screen.addIconLabel(rowFormat("Ready to Advance to Level %d at the Spice Hall", next->getLevel()), -1,
                            "table_crew_levelup.png", card, iconLabelAt(width / 2, 4), true, kCrewResoIconScale);
    }
    return card;
}

// Lists this turn's log entries first, or emptyText when there are none, then the cards. The
// fighters list may hold both sides; each of ours is looked up again on the ship, so the card
// shows the member's present state and not the fighter's.
KVELinearLayer* KVCrewResoReport::crewReport(KVLayer& screen, KVMapGameActivity& game, KVMapShipSprite* ship,
                                             engine::CCArray* fighters, const std::string& emptyText,
                                             const std::string& cardsTitle, const std::vector<int>& gainedXp,
                                             int maxLevel, float width) {
    KVELinearLayer* column = KVELinearLayer::create();
    crewResoLine(column, screen, "Log Entries", kKVFontModalTitle, width);
    engine::CCArray* logs = game.getGameDb()->readCaptainsLogs(game.getGameData()->getTurn());
    for (unsigned int i = 0; i < logs->count(); ++i) {
        crewResoLine(column, screen, static_cast<KVECaptainsLogModel*>(logs->objectAtIndex(i))->getLogEntry(),
                     kKVFontBodyItalics, width);
    }
    if (logs->count() == 0) {
        crewResoLine(column, screen, emptyText, kKVFontBodyItalics, width);
    }
    // Without fighters the column ends after the log, with no title standing over an empty space.
    if (fighters == nullptr || fighters->count() == 0) {
        return column;
    }
    crewResoLine(column, screen, cardsTitle, kKVFontModalTitle, width);
    size_t ours = 0;
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i));
        if (fighter->getCharacterPlayerId() != kCrewResoOurSide) continue;
        // The slot is taken before the member is looked up, so a fallen fighter still uses up an
        // entry and those after keep their own experience.
        const size_t index = ours++;
        KVEGameCharacterModel* member = ship->findCrewMember(fighter->getGameCharacterId());
        if (member == nullptr) continue;  // fell in the fight
        // When the list is shorter than our side, its last entry serves the rest: with 20 and 10,
        // the third fighter shows 10. A single entry therefore applies to everyone, and an empty
        // list shows 0.
        const int xp = gainedXp.empty() ? 0 : gainedXp[std::min(index, gainedXp.size() - 1)];
        column->addNode(crewCard(screen, game, member, xp, maxLevel, width));
    }
    return column;
}

void KVCrewResoReport::showReportTab(KVLayerCommandList& screen, KVELinearLayer* column) {
    const engine::CCSize size = screen.getInnerSize();
    engine::CCNode* pane = screen.getTabPane();
    // Clears the previous tab first; otherwise frames and contents would pile up with each change
    // of tab.
    pane->removeAllChildren(true);
    auto* frame = crewResoSlice("ui_textarea_1.png", size.width, size.height - 8);
    frame->setAnchorPoint(engine::CCPoint(0, 0));
    pane->addChildWithZ(frame, 0);
    pane->setVisible(true);
    screen.showInfoContent(column);
}

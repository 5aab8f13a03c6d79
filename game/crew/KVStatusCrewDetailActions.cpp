// The commands of KVStatusCrewDetail that change the member or the crew:
// the bookmark star, renaming, the answers to equipment and looks changed
// in a panel, dismissal, promotion and handing the uniform on. A permanent
// change is asked first in a dialog and committed when done.
#include <algorithm>
#include <cstdio>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewListDelegate.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVMapStoryActs.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVStoryActs.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "rules/GameLabels.h"
#include "rules/PortraitParts.h"

namespace {

constexpr int kActionsCaptain = 1;
constexpr int kActionsOfficer = 2;
constexpr int kActionsCrew = 3;
constexpr int kActionsDadirerType = 7;
// Used twice: askPromote compares the money with it and promote takes it away. The dialog texts
// spell out $2,500 by hand, so a change here needs both texts changed too.
constexpr int kActionsPromotionBonus = 2500;
constexpr int kActionsOfficerPay = 40;
constexpr int kActionsOfficerStatus = 2;
constexpr int kActionsPromotionScore = 3;
constexpr int kActionsLogEntryType = 8;
// The last turn on which a dismissal costs no time. On turn 520 the turn stays as it is, while on
// turn 521 dismiss moves the game to turn 522.
constexpr int kActionsFreeDismissalTurns = 520;
// Face ids from 101 up form one group and lower ids the other. assignUniforms hands an outfit on
// only within the same group.
constexpr int kActionsFirstWomanFace = 101;
constexpr int kActionsOfficerLevels = 2;
constexpr int kActionsAbandonStory = 5000;
constexpr int kActionsPromiseStory = 6201;

// The format must hold exactly one %s, which takes the name. The result is cut at 511 characters,
// so a long dialog text with a long name loses its end instead of overrunning the buffer.
std::string actionsText(const char* format, const std::string& name) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, name.c_str());
    return buffer;
}

// Cuts at the first space: "Mara Voss Lee" gives "Mara", and a name without a space comes back
// whole.
std::string firstName(const std::string& name) {
    const size_t space = name.find(' ');
    return space == std::string::npos ? name : name.substr(0, space);
}

}  // namespace

// The star ---------------------------------------------------------------------------

void KVStatusCrewDetail::toggleZore(engine::CCObject*) {
    playSfx78();
    // The star runs through five states, 0 to 4. From 4 the sum is 5, which is over the limit and
    // wraps to 0, the state without a step before it.
    int starred = m_member->getIsStarred() + 1;
    if (starred > 4) {
        starred = 0;
    }
    m_member->setIsStarred(starred);
    getGameDb()->updateCharacterStarred(m_member->getId(), starred);
    setStarPicture();
    if (m_listDelegate != nullptr) {
        // The list behind this screen shows the same members, so it reloads after the save holds
        // the new star. The delegate may be null when no list opened the screen.
        m_listDelegate->reloadCrewList(true);
    }
}

// Name and looks ---------------------------------------------------------------------

void KVStatusCrewDetail::startRename(engine::CCObject*) {
    if (m_combatLock != 0) {
        showToast("Customization is locked during combat");
        return;
    }
    if (m_member->getStoryCharacterId() >= kKVCrewDetailFirstStoryCharacter) {
        showToast("Cannot change name or appearance for story characters.");
        return;
    }
    playSfx1();
    closeChildPanel();
    // Touches stay off while the studio is built, so a second tap cannot start another one. They
    // come back on at the end even when makeStudio returned null.
    setTouches(false);
    auto* studio = static_cast<KVStatusCrewStudio*>(makeStudio());
    if (studio != nullptr) {
        showPanel(kKVCrewDetailStudio);
        m_openPanel = studio;
        addChildWithZ(studio, 100);
        setKeypadEnabled(false);
        studio->beginRename(nullptr);
    }
    setTouches(true);
}

// Copies the weapon, armor and move ids from the saved row into the member held by this screen,
// since the panels write their changes to the save. The ids are taken only when the row read back
// is really this member's; otherwise the member keeps the old ones. Gear ids are not among those
// copied here.
void KVStatusCrewDetail::equipmentChanged() {
    KVEGameCharacterModel* stored = getGameDb()->readGameCharacter(m_member->getId());
    if (stored != nullptr && stored->getId() == m_member->getId()) {
        m_member->setWeapon1Id(stored->getWeapon1Id());
        m_member->setWeapon2Id(stored->getWeapon2Id());
        m_member->setArmorId(stored->getArmorId());
        m_member->setMove1Id(stored->getMove1Id());
        m_member->setMove2Id(stored->getMove2Id());
    }
    reloadPart(4);
    reloadPart(2);
    // This must follow the reloads, because writeLoadedAppearance reads the member's weapon
    // objects and not the ids copied above. Only the captain has looks in the saved-games list, so
    // other members skip it.
    if (m_member->getCrewTypeId() == kActionsCaptain) {
        writeLoadedAppearance();
    }
    m_needsRebuild = true;
}

void KVStatusCrewDetail::appearanceChanged() {
    // The looks are saved before the figure is rebuilt, from the same member object, so the save
    // and the screen agree.
    getGameDb()->updateCharacterSkinFields(m_member);
    addFigure(true);
    if (m_member->getCrewTypeId() == kActionsCaptain) {
        writeLoadedAppearance();
    }
}

// Passes on the ids of the weapons now loaded. An empty hand counts as 0, and so does a weapon
// object whose id is negative, for example -1.
void KVStatusCrewDetail::writeLoadedAppearance() {
    KVEWeaponModel* first = m_member->getWeapon1();
    KVEWeaponModel* second = m_member->getWeapon2();
    writeAppearance(first != nullptr ? std::max(first->getId(), 0) : 0,
                    second != nullptr ? std::max(second->getId(), 0) : 0);
}

// The captain's looks as the saved-games list shows them.
void KVStatusCrewDetail::writeAppearance(int weapon1Id, int weapon2Id) {
    if (getCoreData() == nullptr) {
        return;
    }
    KVEWeaponModel* first = m_member->getWeapon1();
    KVEWeaponModel* second = m_member->getWeapon2();
    // The two ids come from the caller, but the weapon type and both picture paths come from the
    // member's loaded weapons. A caller must therefore pass ids that belong to those same weapons,
    // or the stored look mixes two sets.
    const std::string look =
        appearanceString(m_member->getCrewSkinId(), m_member->getFaceId(), weapon1Id,
                         first != nullptr ? first->getWeaponType() : 0, weapon2Id, m_member->getSkinAccessoryId(),
                         first != nullptr ? first->getPngPath() : "", second != nullptr ? second->getPngPath() : "");
    getCoreDb()->updateGameSetup1(getCoreData()->getId(), look.c_str());
}

// Dialogs ----------------------------------------------------------------------------

void KVStatusCrewDetail::refuse(int dialogId, const std::string& title, const std::string& message) {
    // Shows a message with a cancel button alone. It uses the same dialog id as the matching
    // question, so onDialogResult is told of both and can tell them apart by the result alone.
    showDialog(dialogId, "", "", "btn_cancel", title, message, "", this);
}

void KVStatusCrewDetail::confirm(int dialogId, const std::string& title, const std::string& message) {
    showDialog(dialogId, "btn_yes", "btn_no", "", title, message, "", this);
}

void KVStatusCrewDetail::onDialogResult(int dialogId, int result) {
    // Result 1 carries out a dismissal or promotion, and other results leave everything as it was.
    // The uniforms dialog has two ways to agree: 1 dresses all crew and 2 only those with the
    // member's job.
    if (dialogId == kKVCrewDetailDismissDialog && result == 1) {
        dismiss();
    } else if (dialogId == kKVCrewDetailPromoteDialog && result == 1) {
        promote();
    } else if (dialogId == kKVCrewDetailUniformsDialog && (result == 1 || result == 2)) {
        assignUniforms(result == 2);
    }
}

// Dismissal ----------------------------------------------------------------------------

void KVStatusCrewDetail::askDismiss(engine::CCObject*) {
    closeChildPanel();
    showPanel(kKVCrewDetailStats);
    const int story = m_member->getStoryCharacterId();
    KVMapStoryActs acts(*m_regionMap);
    const std::string confirmation = actionsText(
        "Are you sure you want to permanently dismiss %s? This cannot be undone.", m_member->getDisplayName());
    KVECharacterTypeModel* type = getDataDb()->readCharacterType(m_member->getCharacterId());
    // The order of these tests decides which answer wins. Captain and type come first because they
    // hold everywhere. The landing test comes before the story tests, so story character 5000 gets
    // the airlock refusal in space and the question about abandoning her only when landed.
    if (m_member->getCrewTypeId() == kActionsCaptain) {
        refuse(kKVCrewDetailDismissDialog, "Dismiss Yourself?",
               "You may dismiss officers and crew from your service, but you cannot abdicate your charter.");
    } else if (type != nullptr && type->getId() == kActionsDadirerType) {
        refuse(kKVCrewDetailDismissDialog, "By Redudi", "A Dadirer is not simply dismissed.");
    } else if (m_regionMap->getLandedZoneId() == 0) {
        refuse(kKVCrewDetailDismissDialog, "To the Airlock?",
               "Out in the cold of the void, the only option would be to space the crew member out the airlock. Not "
               "a good idea.");
    } else if (story < kKVCrewDetailFirstStoryCharacter) {
        confirm(kKVCrewDetailDismissDialog, "Dismiss Crew", confirmation);
    } else if (story == kActionsPromiseStory) {
        refuse(kKVCrewDetailDismissDialog, "Pending Promise",
               "You gave your word to a prince to keep this companion aboard for two years. A captain's promise "
               "holds.");
    } else if (story == kActionsAbandonStory) {
        confirm(kKVCrewDetailDismissDialog, "Abandon " + firstName(m_member->getDisplayName()),
                actionsText("You promised her father, a prince, and %s herself to protect her through the Duel of "
                            "Assassins. Sending her away now fails that mission.",
                            firstName(m_member->getDisplayName())));
    } else if (KVStoryActs::storyCrewPromised(acts, story)) {
        refuse(kKVCrewDetailDismissDialog, "Pending Promise",
               "You promised a prince to hand this man over to him. Now is not the time to send him away.");
    } else {
        // Reached by story characters to whom no promise is attached any more; they are dismissed
        // like ordinary crew.
        confirm(kKVCrewDetailDismissDialog, "Dismiss Crew", confirmation);
    }
}

// The format must take, in this order, role, name, level, job and quadrant: %s %s %d %s %s. Role
// and level are read from the member at the time of the call, so where a caller places the call
// decides what the entry says.
void KVStatusCrewDetail::logCrewChange(const char* format) {
    char entry[512];
    const std::string job = getDataDb()->readJobConfigName(m_member->getJobType(), false);
    KVEMapQuadrantModel* quadrant = m_regionMap->getCurrentQuadrant();
    std::snprintf(entry, sizeof entry, format, roleName(m_member->getCrewTypeId()), m_member->getDisplayName().c_str(),
                  m_member->getLevel(), job.c_str(), quadrant != nullptr ? quadrant->getName().c_str() : "");
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(getGameData()->getTurn());
    log->setEntryTypeId(kActionsLogEntryType);
    KVERegionModel* region = m_regionMap->getCurrentRegion();
    // Without a current region the entry is filed under -1, and without a quadrant its name is
    // left empty, so the entry is written either way.
    log->setRegionId(region != nullptr ? region->getId() : -1);
    log->setLogEntry(entry);
    getGameDb()->insertCaptainsLog(log);
}

// Commits what askDismiss asked. The steps that need the member's record, which are the story, the
// log entry and the recovery of gear, run before the row is deleted. Then the crew in memory is
// brought into line, the game is committed and the screen closes.
void KVStatusCrewDetail::dismiss() {
    KWGGameDb* game = getGameDb();
    const int characterId = m_member->getGameCharacterId();
    KVMapStoryActs story(*m_regionMap);
    KVStoryActs::storyCrewDismissed(story, m_member->getStoryCharacterId());
    NativeInterface().logEvent("qo_event_dismiss_crew");
    logCrewChange("Dismissed %s %s (level %d %s) while in %s.");
    m_regionMap->recoverCrewGear(characterId);
    game->deleteGameCharacter(characterId);
    // Keep the member alive past its removal from the crew.
    m_member->retain();
    // Balances the retain above. The member is let go when the autorelease pool drains, so it
    // outlives the removal from the dictionary and the rest of this method.
    m_member->autorelease();
    m_regionMap->getShipSprite()->getCrew()->removeObjectForIntKey(characterId);
    // Runs after the member has left the crew dictionary, so that the ship's jobs are worked out
    // without them.
    m_regionMap->rebuildShipJobs();
    KVXGameDataModel* data = getGameData();
    if (data->getTurn() > kActionsFreeDismissalTurns) {
        data->setTurn(data->getTurn() + 1);
        game->updateGameDataPosition(data);
    }
    m_regionMap->commitGame();
    if (m_listDelegate != nullptr) {
        m_listDelegate->reloadCrewList(true);
    }
    // This screen shows a member who no longer belongs to the crew, so leaving it is the last
    // step.
    navigateBack(false);
}

// Promotion ----------------------------------------------------------------------------

void KVStatusCrewDetail::askPromote(engine::CCObject*) {
    closeChildPanel();
    showPanel(kKVCrewDetailStats);
    const std::string& name = m_member->getDisplayName();
    // Exactly 2,500 is enough; 2,499 is refused. The check is made here and not repeated in
    // promote.
    if (getGameData()->getMoney() < kActionsPromotionBonus) {
        refuse(kKVCrewDetailPromoteDialog, "Promote to Officer",
               actionsText("Promoting a crew member to a ship's officer requires the traditional signing bonus of "
                           "$2,500. You lack the funds to honor %s, an important part of welcoming a new officer into "
                           "the command structure.",
                           name));
        return;
    }
    confirm(kKVCrewDetailPromoteDialog, "Promote to Officer",
            actionsText("Are you sure you want to permanently promote %s to a ship's officer? A signing bonus of "
                        "$2,500 Credits is required. This cannot be undone.",
                        name));
}

// Each change is made twice, on the member in memory and in the save, because the panels read the
// first and a reload reads the second. A change added to only one of them would be lost or would
// stay unseen until the next load.
void KVStatusCrewDetail::promote() {
    KWGGameDb* game = getGameDb();
    KVXGameDataModel* data = getGameData();
    const int id = m_member->getId();
    playSfx16();
    data->setMoney(std::max(0, data->getMoney() - kActionsPromotionBonus));
    m_member->setCrewTypeId(kActionsOfficer);
    game->updateCharacterCrewType(id, kActionsOfficer);
    if (m_rankLabel != nullptr) {
        m_rankLabel->setString("Officer");
    }
    // Promotion never lowers pay: a rate of 25 rises to 40, and a rate of 55 stays at 55.
    m_member->setPayRate(std::max(m_member->getPayRate(), kActionsOfficerPay));
    game->updateCharacterPayRate(id, m_member->getPayRate());
    m_member->setStatus(kActionsOfficerStatus);
    game->updateCharacterStatus(id, kActionsOfficerStatus);
    KVEGameScoreModel* score = game->readGameScore(kActionsPromotionScore);
    score->setScoreType(kActionsPromotionScore);
    // A negative stored value counts as 0 before one is added, so -1 becomes 1 and 4 becomes 5.
    score->setScoreValue(std::max(score->getScoreValue(), 0) + 1);
    game->updateGameScore(score);
    // All talents and jobs are wiped, and the present job type is then entered again at rank 1
    // without experience. The totals on the member are set to match, 0 talents and 1 job rank,
    // because addTrainingRows compares them with what the level grants.
    game->deleteGameCharacterTalents(id);
    m_member->setTalentCount(0);
    game->deleteGameCharacterJobs(id);
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(id);
    job->setJobType(m_member->getJobType());
    job->setJobLevel(1);
    job->setExperience(0);
    game->insertGameJob(job);
    m_member->setJobLevelTotal(1);
    // The level itself stays. Its records are read again from the officers' table, which sets the
    // job ranks and talents due at this level and the next.
    m_member->setCurrentLevel(getDataDb()->readCharacterLevel(m_member->getLevel(), kActionsOfficerLevels));
    m_member->setNextLevel(getDataDb()->readCharacterLevel(m_member->getLevel() + 1, kActionsOfficerLevels));
    reloadPart(3);
    reloadPart(1);
    if (m_listDelegate != nullptr) {
        m_listDelegate->reloadCrewList(true);
    }
    m_regionMap->rebuildShipJobs();
    game->updateGameDataPosition(data);
    // The crew type is already changed here, so the entry names the member by the new role.
    logCrewChange("Promoted %s %s (level %d %s) while in %s.");
    m_regionMap->commitGame();
    buildStatsPanel();
    refreshCreditTray();
}

// Uniforms ----------------------------------------------------------------------------

void KVStatusCrewDetail::askAssignUniforms() {
    showDialog(kKVCrewDetailUniformsDialog, "btn_allcrew", "btn_byjob", "btn_cancel", "Assign Uniforms",
               "Do you want to order all other crew to wear this uniform and accessory set? Only crew members will be "
               "affected, your captain and officer must be assigned by hand.",
               "You can always reassign crew outfits later.", this);
}

void KVStatusCrewDetail::assignUniforms(bool sameJobOnly) {
    // The member's own face decides which group of the crew can receive the outfit.
    const bool woman = m_member->getFaceId() >= kActionsFirstWomanFace;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_regionMap->getShipSprite()->getCrew(), element) {
        auto* other = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Skips the member, anyone with a story id other than 0, captain and officers, faces of
        // the other group and, if asked, other jobs. With a member of face 105, a crew member of
        // face 110 is dressed and one of face 20 is not.
        if (other->getId() == m_member->getId() || other->getStoryCharacterId() != 0 ||
            other->getCrewTypeId() != kActionsCrew || (other->getFaceId() >= kActionsFirstWomanFace) != woman ||
            (sameJobOnly && other->getJobType() != m_member->getJobType())) {
            continue;
        }
        other->setCrewSkinId(m_member->getCrewSkinId());
        other->setSkinAccessoryId(m_member->getSkinAccessoryId());
        getGameDb()->updateCharacterSkinFields(other);
    }
    if (m_listDelegate != nullptr) {
        m_listDelegate->reloadCrewList(true);
    }
    // The ship's jobs and the commit wait until the loop is done, so the game is committed once
    // and not for each crew member.
    m_regionMap->rebuildShipJobs();
    getGameDb()->updateGameDataPosition(getGameData());
    m_regionMap->commitGame();
}

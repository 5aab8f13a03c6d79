/*
 * Pays credits for three conflict cards, tells of the payout in result lines, then tries to join
 * the conflict and closes the draw. Codes 111 to 113 are tied to two handlers, with coercion
 * serving the last two. Both handlers work on the screen and its draw in the same order: money,
 * text, then joinConflict, whose answer decides how the draw closes or what the closing shows.
 */
#include "game/orbitops/KVOrbitalConflictDealResults.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "models/KVEGameCharacterModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kConflictDealItalic = kKVFontBodyItalics;
constexpr const char* kConflictDealGood = "icon_event_good.png";
constexpr int kConflictDealUncompromisingTrait = 172;

}  // namespace

void KVOrbitalConflictDealResults::install() {
    KVOrbitalCardHandlers::setHandler(111, &spyWarLeak);
    KVOrbitalCardHandlers::setHandler(112, &coercion);
    KVOrbitalCardHandlers::setHandler(113, &coercion);
}

void KVOrbitalConflictDealResults::spyWarLeak(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int credits = halfPlusRandomHalf(20000);
    KVOrbitalCardProcedures::addMoney(screen, credits);
    screen.addResultLine(
        rowFormat("During our %s run, we cracked open a critical signal in the on-going Spy War. "
                  "Upon breaking its encryption, we stole %s credits from a %s commercial "
                  "transaction. ",
                  screen.opActionWord(), formatMoney(credits), factionName(screen.getOrbitZone()->getFactionId())),
        kConflictDealGood, kConflictDealItalic);
    KVOrbitalDraw* draw = screen.getDraw();
    // The credits are already paid and stay paid when no conflict is joined; that path skips the
    // flags below and closes through closeWithCrewXp.
    if (!KVOrbitalCardProcedures::joinConflict(screen)) {
        draw->closeWithCrewXp();
        return;
    }
    KVOrbitalClosingFlags flags;
    flags.crewXpAward = true;
    flags.reputationTraitShown = true;
    // The payout above is the plain roll without creditBonus, so the credit trait is hidden in the
    // report; coercion applies the bonus and clears this flag.
    flags.creditTraitHidden = true;
    draw->closeWithTalentReport(flags);
}

void KVOrbitalConflictDealResults::coercion(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const bool tradeBan = card->getCardCode() == KVOrbitalCardCatalogue::kTradeBanCoercionCode;
    const int x = halfPlusRandomHalf(tradeBan ? 16000 : 20000);
    KVEGameCharacterModel* captain = screen.getOpsMap()->getShipSprite()->getCaptain();
    // The null test also covers the later use of captain, which is reached only when
    // uncompromising is true.
    const bool uncompromising = captain != nullptr && captain->hasTrait(kConflictDealUncompromisingTrait);
    // The product is cut to a whole number after each factor, so the order matters. With x 10001
    // and both bonuses 1.5, 15001.5 becomes 15001 and 22501.5 becomes 22501, while a single cut at
    // the end would give 22502. The trait then doubles the whole number to 45002, which is both
    // paid and told.
    int credits = static_cast<int>(draw->talentRewardBonus *
                                   static_cast<float>(static_cast<int>(draw->creditBonus * static_cast<float>(x))));
    if (uncompromising) {
        credits *= 2;
    }
    KVOrbitalCardProcedures::addMoney(screen, credits);
    const char* merchantLine =
        tradeBan ? "During our %s run, we cornered a merchant vessel and intimidated the %s captain into paying bribes "
                   "to avoid getting scuttled in retribution for Trade Ban."
                 : "During our %s run, we cornered a merchant vessel and intimidated the %s captain into paying bribes "
                   "to avoid getting caught up in the on-going Trade War.";
    screen.addResultLine(
        rowFormat(merchantLine, screen.opActionWord(), factionName(screen.getOrbitZone()->getFactionId())),
        kConflictDealGood, kConflictDealItalic);
    if (uncompromising) {
        screen.addResultLine(
            rowFormat("%s's Uncompromising Trait has doubled the price.", captain->getDisplayName().c_str()),
            "icon_prop_captain.png", kConflictDealItalic);
    }
    screen.addResultLine(rowFormat("We extorted %s from the captain.", formatMoney(credits)), kConflictDealGood,
                         kKVFontBodySmallGold);
    KVOrbitalClosingFlags flags;
    // The result of joining only decides whether the reputation trait is shown; crew experience is
    // awarded either way.
    flags.reputationTraitShown = KVOrbitalCardProcedures::joinConflict(screen);
    flags.crewXpAward = true;
    flags.creditTraitHidden = false;
    draw->closeWithTalentReport(flags);
}

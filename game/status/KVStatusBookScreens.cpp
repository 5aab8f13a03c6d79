/*
 * Turns the arguments of a screen request into a page of the record book or the hold, or null when
 * the request has no region map or names a tab the book lacks. install registers the three makers
 * with KVScreens under their ids, and uninstall takes the same ids out. No state is kept here.
 */
#include "game/status/KVStatusBookScreens.h"

#include "game/advice/KVStatusMainDelegate.h"
#include "game/map/KVScreens.h"
#include "game/status/KVStatusCargoBook.h"
#include "game/status/KVStatusRecordBook.h"

namespace {

// A tab's number as the book's tab, or false when the book has no such tab.
template <class Tab>
bool tabOf(int mode, Tab last, Tab& tab) {
    // Accepted numbers run from 0 to the last tab; tab is left untouched on failure. The bounds
    // rely on the tabs being numbered from 0 without gaps.
    if (mode < 0 || mode > static_cast<int>(last)) {
        return false;
    }
    tab = static_cast<Tab>(mode);
    return true;
}

}  // namespace

engine::CCNode* KVStatusBookScreens::makeCaptainsLog(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVStatusRecordBook::createTab(KVStatusRecordBook::Tab::Log, args.regionMap,
                                                                     dynamic_cast<KVStatusMainDelegate*>(args.caller))
                                     : nullptr;
}

engine::CCNode* KVStatusBookScreens::makeRecordBookTab(const KVScreenArgs& args) {
    KVStatusRecordBook::Tab tab = KVStatusRecordBook::Tab::Log;
    if (args.regionMap == nullptr || !tabOf(args.mode, KVStatusRecordBook::Tab::Awards, tab)) {
        return nullptr;
    }
    // A caller that is no record book page gives a null delegate, and the tab is still asked for.
    auto* page = dynamic_cast<KVStatusRecordBook*>(args.caller);
    return KVStatusRecordBook::createTab(tab, args.regionMap, page != nullptr ? page->getStatusDelegate() : nullptr);
}

engine::CCNode* KVStatusBookScreens::makeCargoBookTab(const KVScreenArgs& args) {
    KVStatusCargoBook::Tab tab = KVStatusCargoBook::Tab::Hold;
    if (args.regionMap == nullptr || !tabOf(args.mode, KVStatusCargoBook::Tab::Caches, tab)) {
        return nullptr;
    }
    return KVStatusCargoBook::createTab(tab, args.regionMap);
}

void KVStatusBookScreens::install() {
    KVScreens::install(KVScreenId::CaptainsLog, makeCaptainsLog);
    KVScreens::install(KVScreenId::RecordBookTab, makeRecordBookTab, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CargoBookTab, makeCargoBookTab, KVScreens::Show::ReplaceWithFade);
}

void KVStatusBookScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::CaptainsLog);
    KVScreens::uninstall(KVScreenId::RecordBookTab);
    KVScreens::uninstall(KVScreenId::CargoBookTab);
}

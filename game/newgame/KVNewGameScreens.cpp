/*
 * Turns screen ids into nodes: install() registers one maker for each id with KVScreens, and a
 * maker receives a KVScreenArgs that names the asking screen and, for some, an id to open on.
 * Makers that depend on their asker recover its type with dynamic_cast and give null when the
 * caller is missing or of another type, before they create anything. Editor pages share the two
 * page templates, and the faction and difficulty pickers share reportingTo. uninstall() mirrors
 * install(), so an id added to one belongs in the other as well.
 */
#include "game/newgame/KVNewGameScreens.h"

#include "engine/CCScene.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVNewGameAttributes.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameDifficulty.h"
#include "game/newgame/KVNewGameFactionList.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSkills.h"
#include "game/newgame/KVQuadrantMapPreview.h"

engine::CCNode* KVNewGameScreens::makeTemplateEditor(const KVScreenArgs& args) {
    auto* wizard = dynamic_cast<KVNewGameDelegate*>(args.caller);
    return wizard != nullptr ? KVNewGamePriorityList::create(wizard) : nullptr;
}

namespace {

// A page of the editor asking, made for its draft and reporting to it.
template <class Page>
Page* makeEditorPage(const KVScreenArgs& args) {
    // The page is created with the editor's own delegate, so both work on the same draft. The
    // owner is set only after create() returns, so a page's init code cannot use it yet.
    auto* editor = dynamic_cast<KVNewGamePriorityList*>(args.caller);
    Page* page = editor != nullptr ? Page::create(editor->getNewGameDelegate()) : nullptr;
    if (page != nullptr) {
        page->setOwner(editor);
    }
    return page;
}

// The same, for a list page that shows its detail pane from the start.
template <class Page>
Page* makeEditorListPage(const KVScreenArgs& args) {
    // The pane is built last, when the page already has its owner and has read its rows; a ship
    // list with no selected row simply shows no pane.
    Page* page = makeEditorPage<Page>(args);
    if (page != nullptr) {
        page->buildDetailPane();
    }
    return page;
}

// A picker of the profile, reporting to it and opened on the choice given.
template <class Picker>
Picker* reportingTo(KVNewGameProfile* profile, Picker* picker, int chosen) {
    // A null picker passes straight through, which lets callers nest the creation in the call and
    // leave the null check to this function.
    if (picker != nullptr) {
        picker->setOwner(profile);
        picker->buildDetailPane(chosen);
    }
    return picker;
}

}  // namespace

engine::CCNode* KVNewGameScreens::makeAttributes(const KVScreenArgs& args) {
    return makeEditorPage<KVNewGameAttributes>(args);
}

engine::CCNode* KVNewGameScreens::makeSkills(const KVScreenArgs& args) {
    return makeEditorPage<KVNewGameSkills>(args);
}

engine::CCNode* KVNewGameScreens::makeExperience(const KVScreenArgs& args) {
    return makeEditorListPage<KVNewGameProfession>(args);
}

engine::CCNode* KVNewGameScreens::makeShipList(const KVScreenArgs& args) {
    return makeEditorListPage<KVNewGameShipList>(args);
}

engine::CCNode* KVNewGameScreens::makeContacts(const KVScreenArgs& args) {
    return makeEditorPage<KVNewGameContacts>(args);
}

engine::CCNode* KVNewGameScreens::makeMapList(const KVScreenArgs& args) {
    auto* profile = dynamic_cast<KVNewGameProfile*>(args.caller);
    KVNewGameMapList* list = profile != nullptr ? KVNewGameMapList::create() : nullptr;
    if (list != nullptr) {
        // The delegate is set first, so it is in place by the time the details are shown.
        list->setDelegate(profile);
        list->showMapDetails(args.id);
        list->scrollToSelected();
    }
    return list;
}

engine::CCNode* KVNewGameScreens::makeFactionList(const KVScreenArgs& args) {
    auto* profile = dynamic_cast<KVNewGameProfile*>(args.caller);
    // Both a wrong caller and a profile without faction choices end in a null list here, and the
    // maker then returns null.
    engine::CCArray* factions = profile != nullptr ? profile->getFactionChoices() : nullptr;
    return reportingTo(profile, factions != nullptr ? KVNewGameFactionList::create(factions) : nullptr, args.id);
}

engine::CCNode* KVNewGameScreens::makeDifficulty(const KVScreenArgs& args) {
    auto* profile = dynamic_cast<KVNewGameProfile*>(args.caller);
    return reportingTo(profile, profile != nullptr ? KVNewGameDifficulty::create() : nullptr, args.id);
}

engine::CCNode* KVNewGameScreens::makeNewMap(const KVScreenArgs& args) {
    auto* list = dynamic_cast<KVNewGameMapList*>(args.caller);
    KVNewGameNewMap* screen = list != nullptr ? KVNewGameNewMap::create() : nullptr;
    // A screen exists only when the cast to the list succeeded, so list needs no check of its own.
    // The new screen gets the list's delegate and so reports past the list.
    if (screen != nullptr) {
        screen->setDelegate(list->getDelegate());
    }
    return screen;
}

engine::CCNode* KVNewGameScreens::makeMapPreview(const KVScreenArgs& args) {
    // The one maker that ignores the caller: the id alone decides what is shown.
    return KVQuadrantMapPreview::createScene(args.id);
}

void KVNewGameScreens::install() {
    // These three leave the show mode at its default, unlike the pages and pickers below.
    KVScreens::install(KVScreenId::TemplateEditor, makeTemplateEditor);
    KVScreens::install(KVScreenId::NewMap, makeNewMap);
    KVScreens::install(KVScreenId::MapPreview, makeMapPreview);
    // The caller places these itself (KVScreens::make), over its own content.
    KVScreens::install(KVScreenId::NewGameAttributes, makeAttributes, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameSkills, makeSkills, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameExperience, makeExperience, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameShipList, makeShipList, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameContacts, makeContacts, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameMapList, makeMapList, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameFactionList, makeFactionList, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewGameDifficulty, makeDifficulty, KVScreens::Show::OverCaller);
}

void KVNewGameScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::TemplateEditor);
    KVScreens::uninstall(KVScreenId::NewMap);
    KVScreens::uninstall(KVScreenId::MapPreview);
    // The ids here are the ones install() registers with OverCaller; the two sets have to stay
    // equal.
    for (KVScreenId page : {KVScreenId::NewGameAttributes, KVScreenId::NewGameSkills, KVScreenId::NewGameExperience,
                            KVScreenId::NewGameShipList, KVScreenId::NewGameContacts, KVScreenId::NewGameMapList,
                            KVScreenId::NewGameFactionList, KVScreenId::NewGameDifficulty}) {
        KVScreens::uninstall(page);
    }
}

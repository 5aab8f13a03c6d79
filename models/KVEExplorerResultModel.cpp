/*
 * Creates hand cards, either empty or filled in one call by a catalogue.
 */
#include "models/KVEExplorerResultModel.h"

KVEExplorerResultModel* KVEExplorerResultModel::create() {
    return createRow<KVEExplorerResultModel>();
}

// Fills a card from create(), so it is autoreleased too and must be retained to outlive the
// current pool. The neighbouring int arguments `slot` and `grade` convert silently, so a swapped
// pair still compiles.
KVEExplorerResultModel* KVEExplorerResultModel::createCard(int code, const std::string& title,
                                                           const std::string& picture, const std::string& summary,
                                                           const std::string& modifierNote, int slot, int grade,
                                                           const std::string& flavourText, const std::string& icon) {
    KVEExplorerResultModel* card = create();
    card->setCardCode(code);
    card->setCardTitle(title);
    card->setCardPicture(picture);
    card->setCardSummary(summary);
    card->setModifierNote(modifierNote);
    card->setHandSlot(slot);
    card->setGradeValue(grade);
    card->setFlavourText(flavourText);
    card->setNoteIcon(icon);
    return card;
}

KVEExplorerResultModel::~KVEExplorerResultModel() = default;

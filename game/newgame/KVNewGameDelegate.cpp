/*
 * Keeps one counted reference to the current draft from construction to destruction, so callers of
 * getDraft only borrow it.
 */
#include "game/newgame/KVNewGameDelegate.h"

#include "game/newgame/KVEGameNewCharacterModel.h"

KVNewGameDelegate::KVNewGameDelegate() : m_draft(KVEGameNewCharacterModel::create()) {
    m_draft->retain();
}

KVNewGameDelegate::~KVNewGameDelegate() {
    if (m_draft != nullptr) {
        m_draft->release();
    }
}

KVEGameNewCharacterModel* KVNewGameDelegate::getDraft() {
    return m_draft;
}

// Retaining before releasing keeps a new draft alive even when the old one held it.
void KVNewGameDelegate::setDraft(KVEGameNewCharacterModel* draft) {
    if (draft == m_draft) {
        return;
    }
    if (draft != nullptr) {
        draft->retain();
    }
    if (m_draft != nullptr) {
        m_draft->release();
    }
    m_draft = draft;
}

// The owner of the wizard's new-captain record. The new-game start screen
// implements it; every wizard screen (priority list, category screens,
// captain profile) reaches the one record through it, and the template
// editor tells it when a template has been saved.
#pragma once

class KVEGameNewCharacterModel;

class KVNewGameDelegate {
public:
    // Creation: starts with a fresh record of its own.
    KVNewGameDelegate();
    virtual ~KVNewGameDelegate();
    KVNewGameDelegate(const KVNewGameDelegate&) = delete;
    KVNewGameDelegate& operator=(const KVNewGameDelegate&) = delete;

    // The record (never null); setDraft retains the new one and releases the
    // old one.
    virtual KVEGameNewCharacterModel* getDraft();
    virtual void setDraft(KVEGameNewCharacterModel* draft);

    // Called after the template of that id has been written.
    virtual void refreshTemplates(int templateId) = 0;

private:
    KVEGameNewCharacterModel* m_draft = nullptr;  // retained; never null after construction
};

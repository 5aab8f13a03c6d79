// The disk's syncs deferred while the object lasts, as the running game
// defers them from its launch: a commit reaches the system at once and the
// disk when its file closes. Test fixtures that play the running game's
// commits (a launched captain, a small save) hold one. Header only: the
// caller links db.
#pragma once

#include "db/KVEBaseDb.h"

class DeferredSyncs {
public:
    DeferredSyncs() { KVEBaseDb::deferSyncs(true); }
    ~DeferredSyncs() { KVEBaseDb::deferSyncs(false); }
    DeferredSyncs(const DeferredSyncs&) = delete;
    DeferredSyncs& operator=(const DeferredSyncs&) = delete;
};

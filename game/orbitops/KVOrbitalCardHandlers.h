// Where a drawn orbital card takes effect: one handler per card code that a
// draw can land on. Each result installs its handler under its codes; a code
// whose result is not in the game yet keeps the placeholder, which says so
// in the log, tells the player plainly that nothing came of it and changes
// nothing else.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

using KVOrbitalCardHandler = void (*)(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);

class KVOrbitalCardHandlers {
public:
    // The handler of a code; null for a code no draw can land on.
    static KVOrbitalCardHandler handlerFor(int code);
    // Installs a result's handler under a code the table knows; false (and
    // nothing changed) for any other code.
    static bool setHandler(int code, KVOrbitalCardHandler handler);
    // The placeholder of a result that is not in the game yet.
    static void resultNotBuilt(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};

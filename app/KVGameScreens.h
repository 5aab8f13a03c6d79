// The screens of the running game that the app shell knows how to make:
// the system menu, the shell's screens over the map, the star atlas, the
// galactic map and the crew manifest. install() gives each maker to the
// screen registry (KVScreens) once at start; screens not made here answer
// the player with the registry's toast until they join.
#pragma once

class KVGameScreens {
public:
    static void install();
};

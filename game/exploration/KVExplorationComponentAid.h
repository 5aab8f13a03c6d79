// Which of the ship's components helps with a drawn exploration card: a
// card's code names the kind of help (more yield from mining, less crew
// harm, less ship damage, more records from a surface or a science scanner,
// or none), and the kind names the component type the ship's best part of
// is read. No database, engine or screen.
#pragma once

class KVExplorationComponentAid {
public:
    enum class Kind { None, Mining, CrewProtection, Defensive, Scanner, ScienceScanner };

    // The card codes no row names take no help.
    static Kind kindOf(int cardCode);
    // Both scanners read the same component type.
    static int componentTypeOf(Kind kind);
};

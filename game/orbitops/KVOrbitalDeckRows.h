// The card weights of the orbital operations' decks as rows
// (data/decks/orbital_decks.txt, whose head says what each column holds):
// a deck is weighed by running its rows in order onto an empty roller, each
// row set, doubled or skipped by the draw's inputs. The bands a deck weighs
// by (good, rare, common; low, medium, max) are figured by the decks
// themselves and handed in; a raise row changes them for the rows after it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/orbitops/KVOrbitalDeckInputs.h"

class KVEWeightedRoller;

struct KVOrbitalDeckBands {
    int good = 0;     // G
    int rare = 0;     // R
    int common = 0;   // common
    int low = 0;      // L
    int medium = 0;   // M
    int max = 0;      // Max
    int doubled = 0;  // D
};

class KVOrbitalDeckRows {
public:
    // The game's rows, read once from the text built in.
    static const KVOrbitalDeckRows& shared();
    // Rows read from a text of the decks' format. A row that cannot be read,
    // or an include of a deck not yet read, throws std::invalid_argument
    // naming its line.
    explicit KVOrbitalDeckRows(const std::string& text);

    bool hasDeck(const std::string& deck) const;
    // Sets the deck's cards on the roller in row order; an unknown deck sets
    // nothing.
    void weigh(const std::string& deck, const KVOrbitalDeckInputs& in, KVOrbitalDeckBands& bands,
               KVEWeightedRoller* roller) const;

private:
    enum class Switch { Always, Quadrant, System, Conflict, Era };
    enum class Op { Set, Double, Raise, Include };
    enum class Band { None, Good, Rare, Common, Low, Medium, Max, Doubled };
    enum class When { Always, Coalition, Roomy, Smuggler, FactionWorld, FactionPlanet, Era4, Mines, Plague, Scholar };
    struct Weight {
        int constant = 0;
        Band band = Band::None;
        int times = 1;
        int divisor = 1;
        int plus = 0;
        Band greaterOf = Band::None;  // max(band, greaterOf)
        bool floatHalfAgain = false;  // band * 1.5f
    };
    struct Row {
        Switch on = Switch::Always;
        std::vector<int> values;
        Op op = Op::Set;
        int code = 0;
        Band raised = Band::None;
        std::string included;
        Weight weight;
        When when = When::Always;
    };

    void readLine(const std::string& line);
    static bool switchHolds(const Row& row, const KVOrbitalDeckInputs& in);
    static bool whenHolds(When when, const KVOrbitalDeckInputs& in);
    static int bandValue(Band band, const KVOrbitalDeckBands& bands);
    static int& bandRef(Band band, KVOrbitalDeckBands& bands);
    static int weightValue(const Weight& weight, const KVOrbitalDeckBands& bands);
    static Band bandNamed(const std::string& name);
    static Weight weightNamed(const std::string& text);

    std::map<std::string, std::vector<Row>> m_decks;
};

/*
 * Parses the deck text into rows grouped by deck name and later runs a deck's rows to put card
 * weights on a roller. The constructor reads line by line through readLine(), which checks all
 * seven columns, so a bad row stops the load with its line number instead of weighing wrongly in
 * play. weigh() then goes through the rows in text order, skipping those whose switch or condition
 * does not hold. Order matters: doubles act on weights set earlier, raises change the caller's
 * bands for later rows, and includes run another deck in place with the same bands and roller.
 */
#include "game/orbitops/KVOrbitalDeckRows.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "models/KVEWeightedRoller.h"

namespace {

// data/decks/orbital_decks.txt, built in.
const char* const kDeckText =
#include "game/orbitops/OrbitalDeckText.inc"
    ;

// Splits on any run of blanks, so columns may be aligned freely. No field is ever empty, and a
// blank line gives no fields at all.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> fields;
    std::string field;
    while (stream >> field) {
        fields.push_back(field);
    }
    return fields;
}

// "3,5,12" becomes three numbers. An empty piece, as in "3,,5", makes stoi throw, which the
// constructor reports with the line.
std::vector<int> valuesOf(const std::string& text) {
    std::vector<int> values;
    std::istringstream stream(text);
    std::string value;
    while (std::getline(stream, value, ',')) {
        values.push_back(std::stoi(value));
    }
    return values;
}

bool isDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One leading minus is allowed: "12" and "-4" pass, "-" and "+4" do not. On an empty text, text[0]
// reads the terminator and the digit test then fails.
bool isNumber(const std::string& text) {
    return isDigits(text[0] == '-' ? text.substr(1) : text);
}

// Takes the digits that open the text off it; -1 when none.
int takeNumber(std::string& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    // -1 can mean "no digits" because a sign is never taken, so no number read here is negative.
    if (end == 0) {
        return -1;
    }
    const int value = std::stoi(text.substr(0, end));
    text.erase(0, end);
    return value;
}

// Takes the letters that open the text off it.
std::string takeName(std::string& text) {
    std::size_t end = 0;
    // The cast is needed because isalpha() is undefined for negative char values.
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    const std::string name = text.substr(0, end);
    text.erase(0, end);
    return name;
}

// The text must be longer than the ending, so "*1.5f" alone, with no band before it, does not
// match.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

const KVOrbitalDeckRows& KVOrbitalDeckRows::shared() {
    // Parsed on the first call and kept for the whole run. A bad row in the built-in text
    // therefore throws at the first use, not at program start.
    static const KVOrbitalDeckRows rows(kDeckText);
    return rows;
}

KVOrbitalDeckRows::KVOrbitalDeckRows(const std::string& text) {
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(stream, line)) {
        ++lineNumber;
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.empty() || fields[0][0] == '#') {
            continue;
        }
        try {
            readLine(line);
        } catch (const std::invalid_argument& error) {
            // Wraps the plain reason with the line's number and text. Failures of stoi take the
            // same way out, so callers have one exception type to catch.
            throw std::invalid_argument("deck row " + std::to_string(lineNumber) + ": " + error.what() + ": " + line);
        } catch (const std::out_of_range&) {
            throw std::invalid_argument("deck row " + std::to_string(lineNumber) + ": a number out of range: " + line);
        }
    }
}

// Columns in order: deck, switch, switch values, op, target (card code, band or deck), weight,
// condition. A row is stored only after all of them have passed.
void KVOrbitalDeckRows::readLine(const std::string& line) {
    const std::vector<std::string> f = fieldsOf(line);
    if (f.size() != 7) {
        throw std::invalid_argument("seven fields expected");
    }
    Row row;
    static const std::map<std::string, Switch> switches = {{"-", Switch::Always},
                                                           {"quadrant", Switch::Quadrant},
                                                           {"system", Switch::System},
                                                           {"conflict", Switch::Conflict},
                                                           {"era", Switch::Era}};
    static const std::map<std::string, Op> ops = {
        {"set", Op::Set}, {"double", Op::Double}, {"raise", Op::Raise}, {"include", Op::Include}};
    static const std::map<std::string, When> whens = {{"-", When::Always},
                                                      {"coalition", When::Coalition},
                                                      {"roomy", When::Roomy},
                                                      {"smuggler", When::Smuggler},
                                                      {"factionWorld", When::FactionWorld},
                                                      {"factionPlanet", When::FactionPlanet},
                                                      {"era4", When::Era4},
                                                      {"mines", When::Mines},
                                                      {"plague", When::Plague},
                                                      {"scholar", When::Scholar}};
    if (!switches.count(f[1]) || !ops.count(f[3]) || !whens.count(f[6])) {
        throw std::invalid_argument("an unknown switch, op or condition");
    }
    row.on = switches.at(f[1]);
    row.op = ops.at(f[3]);
    row.when = whens.at(f[6]);
    // Checked both ways: a switch needs values, and a row without a switch must have "-" there.
    if ((row.on == Switch::Always) != (f[2] == "-")) {
        throw std::invalid_argument("values belong to a switch");
    }
    if (row.on != Switch::Always) {
        row.values = valuesOf(f[2]);
    }
    switch (row.op) {
    case Op::Set:
    case Op::Double:
        // A set row needs a weight, while a double row must have "-" in that column, as it works
        // on the weight already there.
        if (!isNumber(f[4]) || (row.op == Op::Double) != (f[5] == "-")) {
            throw std::invalid_argument("a card code and a weight expected");
        }
        row.code = std::stoi(f[4]);
        if (row.op == Op::Set) {
            row.weight = weightNamed(f[5]);
        }
        break;
    case Op::Raise:
        row.raised = bandNamed(f[4]);
        row.weight = weightNamed(f[5]);
        break;
    case Op::Include:
        // An include needs a deck that already has a row, so the order of the decks in the text
        // counts.
        if (!m_decks.count(f[4]) || f[5] != "-") {
            throw std::invalid_argument("an include names a deck read before it");
        }
        row.included = f[4];
        break;
    }
    // The first row stored makes the deck known to includes further down. Rows of one deck keep
    // their text order even when other decks' rows lie between them.
    m_decks[f[0]].push_back(row);
}

// Band::None has no name here, so a parsed weight holds it only when it is a plain constant;
// weightValue() relies on that.
KVOrbitalDeckRows::Band KVOrbitalDeckRows::bandNamed(const std::string& name) {
    static const std::map<std::string, Band> bands = {
        {"G", Band::Good},   {"R", Band::Rare},  {"common", Band::Common}, {"L", Band::Low},
        {"M", Band::Medium}, {"Max", Band::Max}, {"D", Band::Doubled}};
    const auto found = bands.find(name);
    if (found == bands.end()) {
        throw std::invalid_argument("an unknown band " + name);
    }
    return found->second;
}

KVOrbitalDeckRows::Weight KVOrbitalDeckRows::weightNamed(const std::string& text) {
    Weight weight;
    // The forms are tried from the most special to the general one, and only this one allows a
    // negative number.
    if (isNumber(text)) {
        weight.constant = std::stoi(text);
        return weight;
    }
    // In "max(G,R)" the comma is at 5, so the two cuts give "G" and "R". Blanks inside cannot
    // occur, since they would have split the field.
    if (text.rfind("max(", 0) == 0 && text.back() == ')' && text.find(',') != std::string::npos) {
        const std::size_t comma = text.find(',');
        weight.band = bandNamed(text.substr(4, comma - 4));
        weight.greaterOf = bandNamed(text.substr(comma + 1, text.size() - comma - 2));
        return weight;
    }
    if (endsWith(text, "*1.5f")) {
        weight.band = bandNamed(text.substr(0, text.size() - 5));
        weight.floatHalfAgain = true;
        return weight;
    }
    // [k*]band[/d][+a]
    std::string rest = text;
    // Reads "2*G/3+5" from the left: times 2, band G, divisor 3, plus 5. Leading digits must be
    // followed by "*", and parts left out keep the defaults 1, 1 and 0.
    const int times = takeNumber(rest);
    if (times >= 0) {
        if (rest.empty() || rest[0] != '*') {
            throw std::invalid_argument("a weight that cannot be read");
        }
        rest.erase(0, 1);
        weight.times = times;
    }
    weight.band = bandNamed(takeName(rest));
    if (!rest.empty() && rest[0] == '/') {
        rest.erase(0, 1);
        weight.divisor = takeNumber(rest);
        if (weight.divisor == 0) {
            throw std::invalid_argument("a division by zero");
        }
    }
    if (!rest.empty() && rest[0] == '+') {
        rest.erase(0, 1);
        weight.plus = takeNumber(rest);
    }
    // Catches trailing text and a "/" or "+" without digits, for which takeNumber() gave -1.
    if (!rest.empty() || weight.divisor < 0 || weight.plus < 0) {
        throw std::invalid_argument("a weight that cannot be read");
    }
    return weight;
}

bool KVOrbitalDeckRows::hasDeck(const std::string& deck) const {
    return m_decks.count(deck) != 0;
}

// The bands are changed in place, so after the call the caller sees any raise that ran, including
// one from an included deck. Rows add to what the roller holds, so the caller passes an empty one.
void KVOrbitalDeckRows::weigh(const std::string& deck, const KVOrbitalDeckInputs& in, KVOrbitalDeckBands& bands,
                              KVEWeightedRoller* roller) const {
    const auto found = m_decks.find(deck);
    if (found == m_decks.end()) {
        return;
    }
    for (const Row& row : found->second) {
        if (!switchHolds(row, in) || !whenHolds(row.when, in)) {
            continue;
        }
        switch (row.op) {
        case Op::Set:
            roller->setWeight(row.code, weightValue(row.weight, bands));
            break;
        case Op::Double:
            roller->setWeight(row.code, 2 * roller->weightOf(row.code));
            break;
        case Op::Raise:
            bandRef(row.raised, bands) = weightValue(row.weight, bands);
            break;
        case Op::Include:
            weigh(row.included, in, bands, roller);
            break;
        }
    }
}

bool KVOrbitalDeckRows::switchHolds(const Row& row, const KVOrbitalDeckInputs& in) {
    int value = 0;
    switch (row.on) {
    case Switch::Always:
        return true;
    case Switch::Quadrant:
        value = in.quadrantRumor;
        break;
    case Switch::System:
        value = in.systemRumor;
        break;
    case Switch::Conflict:
        value = in.conflictType;
        break;
    case Switch::Era:
        value = in.era;
        break;
    }
    // The row holds when the input equals any one of its listed values.
    return std::find(row.values.begin(), row.values.end(), value) != row.values.end();
}

bool KVOrbitalDeckRows::whenHolds(When when, const KVOrbitalDeckInputs& in) {
    switch (when) {
    case When::Always:
        return true;
    case When::Coalition:
        return in.coalition;
    case When::Roomy:
        return in.freeHold >= 11;
    case When::Smuggler:
        // Turn 5200 itself does not count; the first turn that does is 5201.
        return !in.pinnedSmugglerSeen && in.turn > 5200;
    case When::FactionWorld:
        return in.planetFactionId != 0 && in.zoneFactionId != 0;
    case When::FactionPlanet:
        return in.planetFactionId != 0;
    case When::Era4:
        return in.era4Occurred;
    case When::Mines:
        return in.zuchoMinesLaid;
    case When::Plague:
        return in.plagueSpreading;
    case When::Scholar:
        return in.captainScholar;
    }
    return false;
}

int KVOrbitalDeckRows::bandValue(Band band, const KVOrbitalDeckBands& bands) {
    // Works on a copy so that bandRef(), which needs a changeable record, can serve reading as
    // well.
    KVOrbitalDeckBands copy = bands;
    return bandRef(band, copy);
}

int& KVOrbitalDeckRows::bandRef(Band band, KVOrbitalDeckBands& bands) {
    switch (band) {
    case Band::Good:
        return bands.good;
    case Band::Rare:
        return bands.rare;
    case Band::Common:
        return bands.common;
    case Band::Low:
        return bands.low;
    case Band::Medium:
        return bands.medium;
    case Band::Max:
        return bands.max;
    // None shares this branch only to complete the switch; weightValue() returns the constant
    // before it would ask for a band.
    case Band::Doubled:
    case Band::None:
        break;
    }
    return bands.doubled;
}

int KVOrbitalDeckRows::weightValue(const Weight& weight, const KVOrbitalDeckBands& bands) {
    if (weight.band == Band::None) {
        return weight.constant;
    }
    const int value = bandValue(weight.band, bands);
    if (weight.floatHalfAgain) {
        // Cut toward zero: a band of 35 gives 52.5 and so 52.
        return static_cast<int>(static_cast<float>(value) * 1.5f);
    }
    if (weight.greaterOf != Band::None) {
        return std::max(value, bandValue(weight.greaterOf, bands));
    }
    // Multiplies before dividing, which keeps more of the value: 2 * 35 / 3 is 23, while 2 * (35 /
    // 3) would be 22.
    return weight.times * value / weight.divisor + weight.plus;
}

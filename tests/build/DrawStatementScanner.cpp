/*
 * Turns each added source into tokens, records the function bodies and named lambdas in them, and
 * reports the statements whose evaluation can run two or more draws. Adding a source only indexes
 * it; learning which functions draw waits until findings are asked for, because a function may
 * call one from a source added later. Learning repeats over the recorded bodies until nothing new
 * turns up, and the counting then relies on the resulting sets of keys and names. Matching goes by
 * name alone, with no knowledge of types or overloads.
 */
#include "DrawStatementScanner.h"

#include <algorithm>
#include <cctype>

#include "CodeText.h"

namespace {

// The random API of models/GameRandom.h that takes draws.
const std::set<std::string> kRandomApi = {"randomBelow",
                                          "randomFrom1",
                                          "randomCoin",
                                          "percentChance",
                                          "halfPlusRandomHalf",
                                          "countStrongSuccesses",
                                          "countStandardSuccesses",
                                          "opposedDiceTest"};

// Words that may stand before a parenthesis and a brace without naming a function.
const std::set<std::string> kNotFunctions = {"if",     "for",      "while",    "switch", "catch",  "return",
                                             "sizeof", "decltype", "alignof",  "do",     "else",   "try",
                                             "delete", "new",      "operator", "throw",  "defined"};

// Words between a parameter list and the body.
const std::set<std::string> kTrailers = {"const", "override", "noexcept", "final", "mutable"};

bool isIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The first character is enough, since the tokenizer never starts a number or punctuation token
// with a letter or underscore.
bool isIdentifier(const std::string& text) {
    return !text.empty() && isIdentifierStart(text[0]);
}

// The index of the bracket closing the one at open, or end when unbalanced.
template <class Tokens>
int matchingClose(const Tokens& tokens, int open, int end) {
    // One counter serves all three bracket kinds, so the tokens are taken to be properly nested.
    // For f(a[1]), started at the parenthesis, it goes 1, 2, 1, 0.
    int depth = 0;
    for (int i = open; i < end; ++i) {
        const std::string& t = tokens[static_cast<size_t>(i)].text;
        if (t == "(" || t == "[" || t == "{") {
            ++depth;
        } else if (t == ")" || t == "]" || t == "}") {
            if (--depth == 0) return i;
        }
    }
    return end;
}

// The index of the bracket opening the one at close, or -1.
template <class Tokens>
int matchingOpen(const Tokens& tokens, int close) {
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        const std::string& t = tokens[static_cast<size_t>(i)].text;
        if (t == ")" || t == "]" || t == "}") {
            ++depth;
        } else if (t == "(" || t == "[" || t == "{") {
            if (--depth == 0) return i;
        }
    }
    return -1;
}

}  // namespace

// Line numbers hold for the text passed in, because blanking leaves its newlines in place.
std::vector<DrawStatementScanner::Token> DrawStatementScanner::tokenize(const std::string& text) {
    const std::string code = codeOnly(text);
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    const size_t n = code.size();
    while (i < n) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (isIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0) {
            size_t j = i;
            // A dot or apostrophe continues a number but ends a name: 1.5 and 1'000 stay single
            // tokens, while a.b gives three, which the test for member calls depends on.
            while (j < n && (isIdentifierChar(code[j]) || code[j] == '.' || code[j] == '\'') &&
                   !(code[j] == '.' && isIdentifierStart(c)) && !(code[j] == '\'' && isIdentifierStart(c))) {
                ++j;
            }
            tokens.push_back({code.substr(i, j - i), line});
            i = j;
        } else if (i + 1 < n && ((c == ':' && code[i + 1] == ':') || (c == '-' && code[i + 1] == '>'))) {
            // These pairs must be single tokens because later checks compare against them whole; a
            // ':' token is then never half of a scope operator.
            tokens.push_back({code.substr(i, 2), line});
            i += 2;
        } else {
            tokens.push_back({std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

void DrawStatementScanner::addSource(const std::string& file, const std::string& text) {
    Source source;
    source.file = file;
    source.tokens = tokenize(text);
    source.owner.assign(source.tokens.size(), -1);
    m_sources.push_back(std::move(source));
    const int index = static_cast<int>(m_sources.size()) - 1;
    // Definitions go first: the lambda pass looks up the function around a lambda in the owner
    // entries filled here.
    collectDefinitions(index);
    collectNamedLambdas(index);
}

void DrawStatementScanner::addDefinition(int sourceIndex, const std::string& owner, const std::string& name, int begin,
                                         int end) {
    m_definitions.push_back({sourceIndex, owner, name, begin, end});
    const int index = static_cast<int>(m_definitions.size()) - 1;
    m_byName[name].push_back(index);
    Source& source = m_sources[static_cast<size_t>(sourceIndex)];
    // The closing brace counts as part of the body. For an unbalanced body, end equals the token
    // count, and the second condition keeps that index out of the vector.
    for (int i = begin; i <= end && i < static_cast<int>(source.owner.size()); ++i) {
        source.owner[static_cast<size_t>(i)] = index;
    }
}

// Function bodies: a name, its parameters, perhaps a constructor's
// initializers and trailing words, then the body. Classes are followed so a
// member defined inside its class knows its owner.
void DrawStatementScanner::collectDefinitions(int sourceIndex) {
    const std::vector<Token>& t = m_sources[static_cast<size_t>(sourceIndex)].tokens;
    const int n = static_cast<int>(t.size());
    std::map<int, std::string> classBraces;  // token index of a class's '{' -> its name
    std::vector<std::string> scopes;         // per open brace: the class name, or empty
    for (int i = 0; i < n; ++i) {
        const std::string& text = t[static_cast<size_t>(i)].text;
        if ((text == "class" || text == "struct") && i + 1 < n && isIdentifier(t[static_cast<size_t>(i + 1)].text)) {
            // Base classes are passed over on the way to the brace. Meeting a ';' or a parenthesis
            // first means no class body opens here, as with a forward declaration or a parameter.
            int j = i + 1;
            while (j < n && t[static_cast<size_t>(j)].text != "{" && t[static_cast<size_t>(j)].text != ";" &&
                   t[static_cast<size_t>(j)].text != "(" && t[static_cast<size_t>(j)].text != ")") {
                ++j;
            }
            if (j < n && t[static_cast<size_t>(j)].text == "{") classBraces[j] = t[static_cast<size_t>(i + 1)].text;
        } else if (text == "{") {
            // A class body is entered rather than skipped, so that the member functions inside it
            // are found.
            auto cls = classBraces.find(i);
            if (cls != classBraces.end()) {
                scopes.push_back(cls->second);
                continue;
            }
            int j = i - 1;
            while (j >= 0 && kTrailers.count(t[static_cast<size_t>(j)].text) != 0) --j;
            int open = j >= 0 && t[static_cast<size_t>(j)].text == ")" ? matchingOpen(t, j) : -1;
            // A constructor's initializers: walk back over "name(...)," to the ':'.
            while (open >= 2 &&
                   (t[static_cast<size_t>(open - 2)].text == "," || t[static_cast<size_t>(open - 2)].text == ":")) {
                // For "A::A(int x) : m{x}, k(2) {" the walk starts at the parenthesis of k, steps
                // over the comma to the brace of m, then over the ':' to "(int x)", and stops
                // there with A as the name.
                const bool colon = t[static_cast<size_t>(open - 2)].text == ":";
                int k = open - 3;
                while (colon && k >= 0 && kTrailers.count(t[static_cast<size_t>(k)].text) != 0) --k;
                // The ':' of an access label has no bracket before it, so in "public: A() {" the
                // walk ends at once and A's own parameter list is kept.
                if (k < 0 || (t[static_cast<size_t>(k)].text != ")" && t[static_cast<size_t>(k)].text != "}")) break;
                open = matchingOpen(t, k);
                if (colon) break;
            }
            // Without a parameter list open is -1 and the name stays empty, as for a namespace.
            // Blocks of if, for and the like do have a parenthesis and are turned away by the word
            // list.
            const std::string name = open >= 1 ? t[static_cast<size_t>(open - 1)].text : std::string();
            if (open >= 1 && isIdentifier(name) && kNotFunctions.count(name) == 0) {
                // A written qualifier wins over the enclosing scope. Otherwise the innermost open
                // brace decides, and an empty entry there makes the function a free one.
                std::string owner;
                if (open >= 3 && t[static_cast<size_t>(open - 2)].text == "::" &&
                    isIdentifier(t[static_cast<size_t>(open - 3)].text)) {
                    owner = t[static_cast<size_t>(open - 3)].text;
                } else if (!scopes.empty()) {
                    owner = scopes.back();
                }
                const int close = matchingClose(t, i, n);
                addDefinition(sourceIndex, owner, name, i, close);
                // Jumping to the closing brace keeps the body's inner braces off the scope stack
                // and its blocks from being taken for functions.
                i = close;
                continue;
            }
            // The empty entry pairs with this block's own closing brace; without it that brace
            // would pop the class around it.
            scopes.push_back("");
        } else if (text == "}" && !scopes.empty()) {
            scopes.pop_back();
        }
    }
}

// "auto name = [captures](parameters) { ... }": callable under its name.
void DrawStatementScanner::collectNamedLambdas(int sourceIndex) {
    const std::vector<Token>& t = m_sources[static_cast<size_t>(sourceIndex)].tokens;
    const int n = static_cast<int>(t.size());
    for (int i = 0; i + 3 < n; ++i) {
        if (t[static_cast<size_t>(i)].text != "auto" || !isIdentifier(t[static_cast<size_t>(i + 1)].text) ||
            t[static_cast<size_t>(i + 2)].text != "=" || t[static_cast<size_t>(i + 3)].text != "[") {
            continue;
        }
        int j = i + 3;
        while (j < n && t[static_cast<size_t>(j)].text != "{" && t[static_cast<size_t>(j)].text != ";") ++j;
        if (j >= n || t[static_cast<size_t>(j)].text != "{") continue;
        const int close = matchingClose(t, j, n);
        // The lambda's tokens stay owned by the enclosing function.
        const int owner = m_sources[static_cast<size_t>(sourceIndex)].owner[static_cast<size_t>(j)];
        // This call claims the body's tokens for the lambda, so the enclosing owner has to be read
        // beforehand. The empty class name gives the lambda the same form of key as a free
        // function, "::name".
        addDefinition(sourceIndex, "", t[static_cast<size_t>(i + 1)].text, j, close);
        // Handing the tokens back lets an unqualified call inside the lambda resolve against the
        // class of the member function around it.
        for (int k = j; k <= close && owner >= 0; ++k) {
            m_sources[static_cast<size_t>(sourceIndex)].owner[static_cast<size_t>(k)] = owner;
        }
    }
}

// Used where the class of the called object is unknown. One definition that does not draw is
// enough for false, and so is a name with no definition in the added sources.
bool DrawStatementScanner::everyDefinitionDraws(const std::string& name) const {
    auto found = m_byName.find(name);
    if (found == m_byName.end()) return false;
    for (int index : found->second) {
        if (m_drawing.count(m_definitions[static_cast<size_t>(index)].key()) == 0) return false;
    }
    return true;
}

// A call at index (a name followed by '(') of a function that draws.
bool DrawStatementScanner::isDrawCall(const Source& source, int index) const {
    const std::vector<Token>& t = source.tokens;
    const std::string& name = t[static_cast<size_t>(index)].text;
    if (index + 1 >= static_cast<int>(t.size()) || t[static_cast<size_t>(index + 1)].text != "(" ||
        !isIdentifier(name)) {
        return false;
    }
    // A cheap rejection for most names; a name in this set has at least one drawing definition,
    // and the steps below decide whether this call means it.
    if (m_drawingNames.count(name) == 0) return false;
    const std::string before = index > 0 ? t[static_cast<size_t>(index - 1)].text : std::string();
    if (before == "::" && index > 1 && isIdentifier(t[static_cast<size_t>(index - 2)].text)) {
        // A written class settles the question alone: other classes' functions of the same name
        // are not consulted.
        return m_drawing.count(t[static_cast<size_t>(index - 2)].text + "::" + name) != 0;
    }
    const bool member = before == "." || before == "->";
    // The random API counts even if its own source was never added. Through '.' or '->' the same
    // name may be some object's member, so it falls through to the stricter test at the end.
    if (!member && kRandomApi.count(name) != 0) return true;
    const int owner = source.owner[static_cast<size_t>(index)];
    if (!member && owner >= 0) {
        // An unqualified call inside a member function means that class's own member first, so a
        // drawing one counts even if another class has a harmless function of the same name.
        const std::string& cls = m_definitions[static_cast<size_t>(owner)].owner;
        if (!cls.empty() && m_drawing.count(cls + "::" + name) != 0) return true;
    }
    return everyDefinitionDraws(name);
}

bool DrawStatementScanner::bodyDraws(const Definition& definition) const {
    const Source& source = m_sources[static_cast<size_t>(definition.source)];
    const std::vector<Token>& t = source.tokens;
    // Starting after the opening brace keeps the definition's own name and parameters from being
    // read as a call.
    for (int i = definition.bodyBegin + 1; i < definition.bodyEnd; ++i) {
        if (isDrawCall(source, i)) return true;
        // A forwarder: "name(...)" calling another object's name(...) that draws.
        const std::string& before = t[static_cast<size_t>(i - 1)].text;
        // Without this case a forwarder would never be learned. If A::roll draws and B::roll only
        // calls a.roll(6), the test on every definition of roll fails because B::roll itself is
        // not yet marked.
        if (t[static_cast<size_t>(i)].text == definition.name && (before == "." || before == "->") &&
            t[static_cast<size_t>(i + 1)].text == "(" && m_drawingNames.count(definition.name) != 0) {
            return true;
        }
    }
    return false;
}

void DrawStatementScanner::learnDrawingFunctions() {
    // Both sets are rebuilt from the random API on each run, so sources added since the last one
    // are taken into account.
    m_drawing.clear();
    m_drawingNames = kRandomApi;
    for (const std::string& name : kRandomApi) m_drawing.insert("::" + name);
    bool changed = true;
    // Marks are only added, so the loop ends after a pass that adds none. If f calls g, g calls
    // randomBelow and f is defined first, pass one marks g, pass two marks f and pass three stops.
    while (changed) {
        changed = false;
        for (const Definition& definition : m_definitions) {
            if (m_drawing.count(definition.key()) != 0 || !bodyDraws(definition)) continue;
            m_drawing.insert(definition.key());
            m_drawingNames.insert(definition.name);
            changed = true;
        }
    }
}

bool DrawStatementScanner::draws(const std::string& qualifiedName) const {
    // Free functions are stored with an empty class, so a bare name gets the leading "::" before
    // the lookup.
    return m_drawing.count(qualifiedName.find("::") == std::string::npos ? "::" + qualifiedName : qualifiedName) != 0;
}

// The most draws one evaluation of [begin, end) runs.
int DrawStatementScanner::countExpression(const Source& source, int begin, int end) const {
    const std::vector<Token>& t = source.tokens;
    // Looks for the first '?' outside brackets; one inside brackets is handled when that group is
    // counted. Depth may fall below zero, since a range such as the last part of a for header
    // holds a closing parenthesis without its opener.
    int depth = 0;
    int question = -1;
    for (int i = begin; i < end && question < 0; ++i) {
        const std::string& text = t[static_cast<size_t>(i)].text;
        if (text == "(" || text == "[" || text == "{") ++depth;
        if (text == ")" || text == "]" || text == "}") --depth;
        if (depth <= 0 && text == "?") question = i;
    }
    if (question < 0) return countSequence(source, begin, end);
    int colon = -1;
    int nested = 0;
    depth = 0;
    for (int i = question + 1; i < end && colon < 0; ++i) {
        const std::string& text = t[static_cast<size_t>(i)].text;
        if (text == "(" || text == "[" || text == "{") ++depth;
        if (text == ")" || text == "]" || text == "}") --depth;
        if (depth > 0) continue;
        if (text == "?") ++nested;
        // Each inner '?' claims one ':' before the outer one gets its own: in "a ? b ? c : d : e"
        // the first ':' lowers nested from 1 to 0 and the second is the match.
        if (text == ":" && nested-- == 0) colon = i;
    }
    if (colon < 0) return countSequence(source, begin, end);
    // The condition runs in either case and is added to the larger alternative: "randomCoin() ?
    // randomBelow(4) : 0" gives 1 + max(1, 0) = 2. An alternative may hold a further conditional,
    // hence the recursion.
    const int whenTrue = countExpression(source, question + 1, colon);
    const int whenFalse = countExpression(source, colon + 1, end);
    return countSequence(source, begin, question) + std::max(whenTrue, whenFalse);
}

int DrawStatementScanner::countSequence(const Source& source, int begin, int end) const {
    const std::vector<Token>& t = source.tokens;
    int total = 0;
    for (int i = begin; i < end; ++i) {
        const std::string& text = t[static_cast<size_t>(i)].text;
        // A call's name is counted before its bracket group is reached, so
        // "randomBelow(randomBelow(6))" gives 1 for the outer name and 1 from its argument. An
        // unclosed bracket takes in the rest of the range.
        if (text == "(" || text == "[" || text == "{") {
            const int close = std::min(matchingClose(t, i, end), end);
            total += countArguments(source, i + 1, close);
            i = close;
        } else if (isDrawCall(source, i)) {
            ++total;
        }
    }
    return total;
}

// Arguments are counted one by one so that a conditional ends at its comma. "(c ? randomBelow(2) :
// 0, randomBelow(3))" gives 1 + 1 = 2; taken as one expression, the second draw would join the
// false alternative and the result would be max(1, 1) = 1.
int DrawStatementScanner::countArguments(const Source& source, int begin, int end) const {
    const std::vector<Token>& t = source.tokens;
    int total = 0;
    int depth = 0;
    int start = begin;
    for (int i = begin; i < end; ++i) {
        const std::string& text = t[static_cast<size_t>(i)].text;
        if (text == "(" || text == "[" || text == "{") ++depth;
        if (text == ")" || text == "]" || text == "}") --depth;
        if (depth <= 0 && text == ",") {
            total += countExpression(source, start, i);
            start = i + 1;
        }
    }
    return total + countExpression(source, start, end);
}

void DrawStatementScanner::checkStatement(const Source& source, int begin, int end, std::vector<Finding>& out) const {
    // An empty range, as between "}" and "}", is dropped before any counting.
    if (end <= begin || countExpression(source, begin, end) < 2) return;
    Finding finding;
    finding.file = source.file;
    // Lists the draw calls of both alternatives of a conditional, so the names can outnumber the
    // draws counted.
    for (int i = begin; i < end; ++i) {
        if (!isDrawCall(source, i)) continue;
        // Token lines start at 1, so 0 means that no draw has been recorded yet.
        if (finding.line == 0) finding.line = source.tokens[static_cast<size_t>(i)].line;
        finding.calls += (finding.calls.empty() ? "" : " ") + source.tokens[static_cast<size_t>(i)].text;
    }
    out.push_back(finding);
}

std::vector<DrawStatementScanner::Finding> DrawStatementScanner::findings() {
    // Must come before any statement is checked, as the counting looks up the sets filled here.
    learnDrawingFunctions();
    std::vector<Finding> out;
    // Statements end at ';' and at braces, so a for header's three parts, a
    // lambda's body and the statement around it stand apart.
    for (const Source& source : m_sources) {
        int start = 0;
        const int n = static_cast<int>(source.tokens.size());
        for (int i = 0; i < n; ++i) {
            const std::string& text = source.tokens[static_cast<size_t>(i)].text;
            if (text == ";" || text == "{" || text == "}") {
                checkStatement(source, start, i, out);
                start = i + 1;
            }
        }
        // Covers tokens after the last separator; when the source ends in ';' or '}' the range is
        // empty and nothing is reported.
        checkStatement(source, start, n, out);
    }
    return out;
}

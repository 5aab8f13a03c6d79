// Finds statements of game code that take two draws from the game's random
// generator. C++ leaves the order of operands and of function arguments to
// the compiler, so `randomBelow(a) + randomBelow(b)` draws in a different
// order under g++ and clang; the game takes every draw in its own statement.
// The scanner reads C++ source text (comments, literals and preprocessor
// lines skipped), learns which functions draw (the random API and, in
// turn, every function whose body calls one) and counts the draws each
// statement runs. Only one alternative of a conditional `c ? x : y` runs,
// so the two count apart. A call through `.` or `->` counts when every
// function of that name draws.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class DrawStatementScanner {
public:
    struct Finding {
        std::string file;
        int line = 0;       // 1-based line where the statement's first draw stands
        std::string calls;  // the draw calls, in source order
    };

    // Adds one source file's text under a name used in the findings.
    void addSource(const std::string& file, const std::string& text);
    // Every statement with two draws in the sources added so far.
    std::vector<Finding> findings();
    // Whether the function "Class::name" (or a free "name") was learned to
    // draw; valid after findings().
    bool draws(const std::string& qualifiedName) const;

private:
    struct Token {
        std::string text;
        int line = 0;
    };
    struct Source {
        std::string file;
        std::vector<Token> tokens;
        std::vector<int> owner;  // per token: index into m_definitions of its function, -1 outside
    };
    struct Definition {
        int source = 0;
        std::string owner;  // class name; empty for free functions and lambdas
        std::string name;
        int bodyBegin = 0;  // token index of '{'
        int bodyEnd = 0;    // token index of the matching '}'
        std::string key() const { return owner + "::" + name; }
    };
    struct Range {
        const Source* source;
        int begin;
        int end;
    };

    static std::vector<Token> tokenize(const std::string& text);
    void collectDefinitions(int sourceIndex);
    void collectNamedLambdas(int sourceIndex);
    void addDefinition(int sourceIndex, const std::string& owner, const std::string& name, int begin, int end);
    void learnDrawingFunctions();
    bool bodyDraws(const Definition& definition) const;

    bool isDrawCall(const Source& source, int index) const;
    bool everyDefinitionDraws(const std::string& name) const;
    int countExpression(const Source& source, int begin, int end) const;
    int countSequence(const Source& source, int begin, int end) const;
    int countArguments(const Source& source, int begin, int end) const;
    void checkStatement(const Source& source, int begin, int end, std::vector<Finding>& out) const;

    std::vector<Source> m_sources;
    std::vector<Definition> m_definitions;
    std::map<std::string, std::vector<int>> m_byName;  // simple name -> definitions
    std::set<std::string> m_drawing;                   // Definition::key of functions that draw
    std::set<std::string> m_drawingNames;              // simple names with at least one drawing definition
};

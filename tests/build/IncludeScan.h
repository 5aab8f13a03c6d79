// The includes of a source tree as the layering test sees them: every
// quoted include of the layer code that names a file of the tree, with the
// layers of both ends. Tests, tools, benchmarks, data, assets and build
// folders are not layer code and are not read.
#pragma once

#include <set>
#include <string>
#include <vector>

class LayerTable;

class IncludeScan {
public:
    struct Include {
        std::string file;    // the includer, relative to the root
        int line = 0;        // its line number
        std::string target;  // the included file, relative to the root
        std::string from;    // the includer's layer; empty = none
        std::string to;      // the target's layer; empty = none
    };

    // Reads every layer source under root.
    IncludeScan(const std::string& root, const LayerTable& table);

    // Queries
    const std::vector<Include>& includes() const { return m_includes; }
    // Folders holding layer sources that no layer names.
    const std::set<std::string>& foldersWithoutLayer() const { return m_foldersWithoutLayer; }
    // Includes between two layers the table does not declare, or to or from
    // code of no layer, one text each.
    std::vector<std::string> undeclared() const;
    // Declared pairs "from -> to" that no include uses.
    std::vector<std::string> unused() const;

private:
    std::vector<std::string> layerSources() const;
    void readFile(const std::string& relative);
    std::string resolve(const std::string& includer, const std::string& name) const;

    std::string m_root;
    const LayerTable& m_table;
    std::vector<Include> m_includes;
    std::set<std::string> m_foldersWithoutLayer;
};

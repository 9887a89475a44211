/* Rows of a tab-separated data file of expected values: one row per line, '#' lines and
 * empty lines skipped. The tests' tables written from the protocol's description live in
 * such files beside the tests. */
#ifndef QX_DATA_FILE_H
#define QX_DATA_FILE_H

#include <fstream>
#include <string>
#include <vector>

namespace qx_test
{
inline std::vector<std::vector<std::string>> read_rows(const std::string &path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}
} // namespace qx_test

#endif

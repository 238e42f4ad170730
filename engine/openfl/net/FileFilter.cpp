/*
 * Splits the filter's semicolon-separated list into bare extensions, dropping empty entries.
 */
#include <openfl/net/FileFilter.h>

namespace openfl::net {

std::vector<std::string> FileFilter::extensions() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= extension.size()) {
        std::size_t end = extension.find(';', start);
        if (end == std::string::npos)
            end = extension.size();
        std::string one = extension.substr(start, end - start);
        // Only one leading "*." or "." goes: "*.tar.gz" gives "tar.gz", and "*." alone becomes
        // empty and is skipped.
        if (one.starts_with("*."))
            one.erase(0, 2);
        else if (one.starts_with("."))
            one.erase(0, 1);
        if (!one.empty())
            out.push_back(one);
        start = end + 1;
    }
    return out;
}

}  // namespace openfl::net

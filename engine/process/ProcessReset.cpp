#include <process/ProcessReset.h>

#include <algorithm>
#include <utility>

namespace process {

namespace {

struct Entry {
    std::string name;
    Reset reset;
    Stage stage;
};

// A function-local table, so registrations made by other files' static initialisers find it
// whatever order those initialisers run in.
std::vector<Entry>& table() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool registerReset(const std::string& name, Reset reset, Stage stage) {
    auto& entries = table();
    const bool known =
        std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (known || !reset)
        return true;
    // Kept sorted by stage, stable within one, so a walk runs the stages in order.
    const auto at = std::upper_bound(entries.begin(), entries.end(), stage,
                                     [](Stage s, const Entry& e) { return s < e.stage; });
    entries.insert(at, {name, std::move(reset), stage});
    return true;
}

void resetProcessState() {
    // A copy: a reset may register another module's reset (first use of a static library
    // object), which must not invalidate the walk.
    const auto entries = table();
    for (const auto& e : entries)
        e.reset();
}

std::vector<std::string> registeredResets() {
    std::vector<std::string> names;
    for (const auto& e : table())
        names.push_back(e.name);
    return names;
}

}  // namespace process

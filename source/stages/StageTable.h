#pragma once
// Every stage by name: one row per stage name and the class that builds it. A new stage is
// its class's file pair and one row in StageTable.cpp.

#include <memory>
#include <string>
#include <vector>

class Stage;
struct StageHost;

namespace stage_table {

// The stage of that name for `play`; a name without a row gets the plain stage (no pieces).
std::unique_ptr<Stage> make(const std::string& name, const StageHost& play);
// Every name with a row, in the table's order.
std::vector<std::string> names();

}  // namespace stage_table

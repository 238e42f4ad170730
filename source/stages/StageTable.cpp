/*
 * Turns a stage name into a newly built stage by searching one constant table of names and builder
 * functions. Lookup and the list of names read the same rows, so they cannot disagree.
 */
#include "stages/StageTable.h"

#include "stages/AcademyEvilStage.h"
#include "stages/AcademyStage.h"
#include "stages/CoachStage.h"
#include "stages/DefaultStage.h"
#include "stages/EerieStage.h"
#include "stages/FortStage.h"
#include "stages/HallwayStage.h"
#include "stages/HarborStage.h"
#include "stages/PlazaEvilStage.h"
#include "stages/PlazaStage.h"

namespace stage_table {

namespace {

using Factory = std::unique_ptr<Stage> (*)(const StageHost&);

// Each instantiation has the same signature, so a row can hold a plain function pointer whichever
// class it builds.
template <class S>
std::unique_ptr<Stage> makeOne(const StageHost& play) {
    return std::make_unique<S>(play);
}

struct Row {
    const char* name;
    Factory make;
};

const Row kStages[] = {
    {"stage", makeOne<DefaultStage>},
    {"hallway", makeOne<HallwayStage>},
    {"eerie", makeOne<EerieStage>},
    {"harbor", makeOne<HarborStage>},
    {"coach", makeOne<CoachStage>},
    {"plaza", makeOne<PlazaStage>},
    {"plazaEvil", makeOne<PlazaEvilStage>},
    {"academy", makeOne<AcademyStage>},
    {"academyEvil", makeOne<AcademyEvilStage>},
    {"fort", makeOne<FortStage>},
};

}  // namespace

std::unique_ptr<Stage> make(const std::string& name, const StageHost& play) {
    // Whole names are compared, case included: "plazaEvil" passes the "plaza" row and stops at its
    // own, while "plazaevil" matches nothing and gets the plain stage below.
    for (const Row& row : kStages)
        if (name == row.name)
            return row.make(play);
    return std::make_unique<Stage>(play);
}

std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const Row& row : kStages)
        all.emplace_back(row.name);
    return all;
}

}  // namespace stage_table

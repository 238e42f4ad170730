/*
 * Looks up a lane's receptor in a row and files new receptors into their rows.
 */
#include "ReceptorRows.h"

#include "ClientPrefs.h"
#include "StrumNote.h"

#include <flixel/FlxG.h>

StrumNote* ReceptorRows::receptorOf(const std::shared_ptr<Row>& row, int lane) {
    if (!row || lane < 0 || lane >= row->length())
        return nullptr;
    return row->members[std::size_t(lane)].get();
}

void ReceptorRows::addReceptor(const std::shared_ptr<StrumNote>& receptor, int player, int lane,
                               Row& playerRow, Row& opponentRow, Row& allReceptors) {
    if (player == 1) {
        playerRow.add(receptor);
    } else {
        // At a screen width of 1280, lanes 0 and 1 move by 310 and later lanes by 310 + 640 + 25 =
        // 975, which leaves a gap in the middle.
        if (ClientPrefs::middleScroll) {
            receptor->x += 310;
            if (lane > 1)
                receptor->x += flixel::FlxG::width / 2.0 + 25;
        }
        opponentRow.add(receptor);
    }
    allReceptors.add(receptor);
    // Runs last, once the receptor is in both rows and its x is shifted.
    receptor->postAddedToGroup();
}

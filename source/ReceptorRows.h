#pragma once
// The receptor rows of the play and the chart editor's test play: finding a lane's receptor,
// and adding a made receptor to its side's row.

#include <flixel/group/FlxTypedGroup.h>

#include <memory>

class StrumNote;

class ReceptorRows {
public:
    using Row = flixel::group::FlxTypedGroup<StrumNote>;

    // The receptor of a lane in a row, or nullptr.
    static StrumNote* receptorOf(const std::shared_ptr<Row>& row, int lane);
    // Adds a made receptor to its side's row and the row of all receptors, moving an opponent's
    // aside in middle scroll.
    static void addReceptor(const std::shared_ptr<StrumNote>& receptor, int player, int lane,
                            Row& playerRow, Row& opponentRow, Row& allReceptors);
};

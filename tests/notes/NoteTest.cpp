/*
 * Checks single notes built directly, without a play state. Settings, song and song position are
 * put in place first where a test needs them, because the constructor reads the settings and the
 * chart's skin, and update reads the position. Sustain trails are made by passing the previous
 * note to the next constructor, which also changes that earlier note, so the order of construction
 * matters.
 */
#include "Note.h"
#include "support/NotesFixture.h"

#include <Dynamic.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using NoteBehaviour = NotesTest;

TEST_F(NoteBehaviour, ANoteStartsBelowTheScreenAtItsLaneWithItsScrollAnimation) {
    ClientPrefs::noteOffset = 20;
    Note note(1000, 2);
    EXPECT_DOUBLE_EQ(note.strumTime, 1020);
    EXPECT_DOUBLE_EQ(note.x, PlaySession::STRUM_X + 50 + Note::swagWidth * 2);
    EXPECT_DOUBLE_EQ(note.y, -2000);
    EXPECT_EQ(note.animation.name(), "greenScroll");
    // With no note before it, a note is its own prevNote, so the pointer is not null here.
    EXPECT_EQ(note.prevNote, &note);
    EXPECT_DOUBLE_EQ(note.earlyHitMult, 1);
    EXPECT_EQ(note.shader, note.colorSwap.shader);
    ASSERT_TRUE(note.frames);
    EXPECT_NEAR(note.scale.x, 0.7, 0.01) << "notes are shown at 0.7 of the sheet's size";

    // The last argument marks an editor note: the offset of 20 still set above is not added, and
    // the width is a fixed 40 instead of the skin's.
    Note editorNote(1000, 1, nullptr, false, true);
    EXPECT_DOUBLE_EQ(editorNote.strumTime, 1000) << "the editor uses chart times as they are";
    EXPECT_DOUBLE_EQ(editorNote.width, 40);

    ClientPrefs::middleScroll = true;
    Note middle(0, 3);
    EXPECT_DOUBLE_EQ(middle.x, PlaySession::STRUM_X_MIDDLESCROLL + 50 + Note::swagWidth * 3);
}

TEST_F(NoteBehaviour, ANoteWithoutLaneHasNoSkinColourOrOffset) {
    // Lane -1 has no column: x stays at the base, no sheet is loaded, and set_noteType leaves the
    // type and its rules untouched.
    Note marker(500, -1);
    EXPECT_FALSE(marker.frames);
    EXPECT_FALSE(marker.shader);
    EXPECT_DOUBLE_EQ(marker.x, PlaySession::STRUM_X + 50);
    marker.set_noteType("Hurt Note");
    EXPECT_EQ(marker.noteType(), "");
    EXPECT_FALSE(marker.hitCausesMiss);
}

TEST_F(NoteBehaviour, SustainChainsLinkAndStretchTheirMiddlePieces) {
    Note head(0, 1);
    head.mustPress = true;
    Note first(150, 1, &head, true);
    // Read before end exists, since building end turns first from a hold end into a middle and
    // stretches it by 100 / 100 * 1.05.
    const double firstScale = first.scale.y;
    Note end(300, 1, &first, true);

    EXPECT_EQ(head.nextNote, &first);
    EXPECT_EQ(first.nextNote, &end);
    EXPECT_DOUBLE_EQ(first.alpha, 0.6);
    EXPECT_TRUE(first.hitsoundDisabled);
    EXPECT_FALSE(first.copyAngle);
    EXPECT_DOUBLE_EQ(first.earlyHitMult, 0.5);
    EXPECT_EQ(first.animation.name(), "bluehold") << "a piece followed by another is a middle";
    EXPECT_EQ(end.animation.name(), "blueholdend");
    EXPECT_NEAR(first.scale.y, firstScale * Conductor::stepCrochet / 100 * 1.05, 1e-9);
    // Pieces sit centred on the lane: their offset makes up for their narrower width.
    EXPECT_NEAR(end.x + end.width / 2, head.x + head.width / 2, 1.0);

    // A change of scroll speed stretches middles, never ends.
    const double middleY = first.scale.y, endY = end.scale.y;
    first.resizeByRatio(2);
    end.resizeByRatio(2);
    EXPECT_DOUBLE_EQ(first.scale.y, middleY * 2);
    EXPECT_DOUBLE_EQ(end.scale.y, endY);
}

TEST_F(NoteBehaviour, TheLeftLanesHoldEndIsFoundUnderBothOfItsNames) {
    Note head(0, 0);
    Note end(150, 0, &head, true);
    EXPECT_EQ(end.animation.name(), "purpleholdend");
    // An animation's name alone does not show that frames were found for it in the sheet, so the
    // frame list is checked too.
    EXPECT_TRUE(end.animation.curAnim && !end.animation.curAnim->frames.empty());
}

TEST_F(NoteBehaviour, DownScrollFlipsSustainPiecesOnly) {
    ClientPrefs::downScroll = true;
    Note head(0, 2);
    Note piece(150, 2, &head, true);
    EXPECT_FALSE(head.flipY);
    EXPECT_TRUE(piece.flipY);
}

TEST_F(NoteBehaviour, NoteTypesApplyTheirRules) {
    // Hue is in degrees and the other two in percent, while the splash gets fractions: 90 / 360 =
    // 0.25, 50 / 100 = 0.5 and -20 / 100 = -0.2.
    ClientPrefs::arrowHSV[1] = {90, 50, -20};
    struct Case {
        const char* type;
        bool sustain;
        bool mustPress;
    };
    for (const Case& c : {Case{"Hurt Note", false, true}, Case{"Hurt Note", true, true},
                          Case{"Hurt Note", false, false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.sustain ? " piece" : " head"));
        Note head(0, 1);
        Note note(150, 1, c.sustain ? &head : nullptr, c.sustain);
        // mustPress has to be set before set_noteType, because the hurt rules read it: ignoreNote
        // ends true on a player's note and false on an opponent's.
        note.mustPress = c.mustPress;
        note.set_noteType(c.type);
        EXPECT_EQ(note.noteType(), "Hurt Note");
        EXPECT_EQ(note.ignoreNote, c.mustPress);
        EXPECT_TRUE(note.lowPriority);
        EXPECT_TRUE(note.hitCausesMiss);
        EXPECT_DOUBLE_EQ(note.missHealth, c.sustain ? 0.1 : 0.3);
        EXPECT_EQ(note.noteSplashTexture, "HURTnoteSplashes");
        EXPECT_EQ(note.noteSplashHue, 0) << "a hurt note's splash is uncoloured";
        EXPECT_EQ(note.colorSwap.hue(), 0);
        // The hurt skin is loaded with the same animation names.
        ASSERT_TRUE(note.frames);
        EXPECT_NE(note.frames->parent, head.frames->parent);
        EXPECT_FALSE(note.animation.name().empty());
    }

    Note alt(0, 1);
    alt.set_noteType("Alt Animation");
    EXPECT_EQ(alt.animSuffix, "-alt");
    EXPECT_NEAR(alt.noteSplashHue, 0.25, 1e-6) << "the lane colour reaches the splash";
    EXPECT_NEAR(alt.noteSplashSat, 0.5, 1e-6);
    EXPECT_NEAR(alt.noteSplashBrt, -0.2, 1e-6);

    Note partner(0, 1);
    partner.set_noteType("Partner Sing");
    EXPECT_TRUE(partner.partnerNote);
    Note quiet(0, 1);
    quiet.set_noteType("No Animation");
    EXPECT_TRUE(quiet.noAnimation);
    EXPECT_TRUE(quiet.noMissAnimation);
    Note plain(0, 1);
    plain.set_noteType("Some Modder Type");
    // A type name without rules of its own is still kept as given.
    EXPECT_EQ(plain.noteType(), "Some Modder Type");
    EXPECT_FALSE(plain.hitCausesMiss);
}

TEST_F(NoteBehaviour, SettingTheSameTextureAgainDoesNotReload) {
    Note note(0, 3);
    auto frames = note.frames;
    note.set_texture("");
    EXPECT_EQ(note.frames, frames);
    note.set_texture("HURTNOTE_assets");
    EXPECT_NE(note.frames, frames);
}

TEST_F(NoteBehaviour, TheChartsArrowSkinIsUsedWhenTheNoteNamesNone) {
    PlaySession::SONG = SongChart(Dynamic::object({{"arrowSkin", "HURTNOTE_assets"}}));
    Note fromChart(0, 0);
    // The skin is read while a note is being built, so clearing SONG here leaves fromChart on its
    // sheet and gives plain the default one.
    PlaySession::SONG = SongChart();
    Note plain(0, 0);
    ASSERT_TRUE(fromChart.frames && plain.frames);
    EXPECT_NE(fromChart.frames->parent, plain.frames->parent);
}

// Song positions around a head at 1000 ms with a safe zone of 166.67 ms.
TEST_F(NoteBehaviour, HitWindowAroundAPlayerNote) {
    struct Row {
        double position;
        bool canBeHit;
        bool tooLate;
    };
    // The window runs from 1000 - 166.67 = 833.33 to 1000 + 166.67 = 1166.67, so 833 is just too
    // early and 1166 just in time. Beyond it the note counts as too late and its alpha drops to
    // 0.3.
    for (const Row& row : {Row{833, false, false}, Row{834, true, false}, Row{1000, true, false},
                           Row{1166, true, false}, Row{1167, false, true}}) {
        SCOPED_TRACE(row.position);
        Note note(1000, 0);
        note.mustPress = true;
        Conductor::songPosition = row.position;
        note.update(0);
        EXPECT_EQ(note.canBeHit, row.canBeHit);
        EXPECT_EQ(note.tooLate, row.tooLate);
        EXPECT_DOUBLE_EQ(note.alpha, row.tooLate ? 0.3 : 1.0);
    }
}

TEST_F(NoteBehaviour, ASustainPieceOpensLateAndOpponentNotesAreSungOnTime) {
    Note head(900, 0);
    Note piece(1000, 0, &head, true);
    piece.mustPress = true;
    // A piece's earlyHitMult of 0.5 halves the early side of the window: 1000 - 166.67 * 0.5 =
    // 916.67, which lies between the two positions tried.
    Conductor::songPosition = 916.6;
    piece.update(0);
    EXPECT_FALSE(piece.canBeHit);
    Conductor::songPosition = 916.7;
    piece.update(0);
    EXPECT_TRUE(piece.canBeHit);

    Note opponent(1000, 2);
    Conductor::songPosition = 999;
    opponent.update(0);
    EXPECT_FALSE(opponent.wasGoodHit);
    Conductor::songPosition = 1000;
    opponent.update(0);
    EXPECT_TRUE(opponent.wasGoodHit);
    EXPECT_FALSE(opponent.canBeHit);

    // An opponent's sustain piece is sung early once the note before it was.
    Note opponentHead(900, 2);
    Note opponentPiece(1000, 2, &opponentHead, true);
    // 920 is past 916.67, so the piece is already inside its early window and only the unsung note
    // before it holds it back. Once that flag is set, a second update at the same position marks
    // the piece as hit.
    Conductor::songPosition = 920;
    opponentPiece.update(0);
    EXPECT_FALSE(opponentPiece.wasGoodHit);
    opponentHead.wasGoodHit = true;
    opponentPiece.update(0);
    EXPECT_TRUE(opponentPiece.wasGoodHit);
}

}  // namespace

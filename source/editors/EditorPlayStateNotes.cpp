// The test play's notes on screen: spawned ahead of their time, moved towards their receptors
// and clipped there once hit, hit by the opponent when their time comes, and removed once long
// past, a miss for the player's.

#include "editors/EditorPlayState.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Note.h"
#include "PlaySession.h"
#include "ReceptorRows.h"
#include "StrumNote.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>

#include <cmath>

namespace editors {

namespace {

// Scroll speeds at or below zero would stretch the spawn window without end.
constexpr double kSlowestSpeed = 1e-3;

// Notes of one lane and kind closer than this are one note written twice.
constexpr double kDoubledNoteMs = 10;

// A note with no current animation counts as not being an end piece.
bool isEndPiece(const Note& note) {
    const auto& anim = note.animation.curAnim;
    return anim && anim->name.ends_with("end");
}

}  // namespace

void EditorPlayState::spawnNotes() {
    // The front note is read below, before the loop's own empty check, so an empty queue has to
    // leave here.
    if (unspawnNotes.empty())
        return;
    const double speed = PlaySession::SONG.speed();
    // Slow scrolling needs an earlier spawn: at speed 0.5 the window doubles, while speeds of 1
    // and above leave it alone.
    double window = spawnTime;
    if (speed < 1)
        window /= std::max(speed, kSlowestSpeed);
    // Read once from the front note and applied to every note this call spawns.
    const double multSpeed = unspawnNotes.front()->multSpeed;
    if (multSpeed < 1)
        window /= std::max(multSpeed, kSlowestSpeed);
    // Stops at the first note outside the window, so the queue has to be in strumTime order; a
    // late note in front would hold back earlier ones behind it.
    while (!unspawnNotes.empty() &&
           unspawnNotes.front()->strumTime - Conductor::songPosition < window) {
        const auto note = unspawnNotes.front();
        // Going in at index 0 puts later notes before earlier ones in the group, so the earlier
        // ones are drawn on top.
        notes->insert(0, note);
        note->spawned = true;
        unspawnNotes.pop_front();
    }
}

void EditorPlayState::moveNote(const std::shared_ptr<Note>& note, double beatLength) {
    StrumNote* strum =
        ReceptorRows::receptorOf(note->mustPress ? playerStrums : opponentStrums, note->noteData);
    if (!strum)
        return;
    const double baseY = strum->y + note->offsetY;
    const double center = baseY + Note::swagWidth / 2;
    const double speed = PlaySession::SONG.speed();
    // Negative until the note is due: 1000 ms early at speed 2 gives -900, which puts the note 900
    // pixels below the receptor, or above it with downscroll.
    const double travelled = (Conductor::songPosition - note->strumTime) * 0.45 * speed;

    if (note->copyAlpha)
        note->alpha = note->multAlpha * strum->alpha;
    if (note->copyX)
        note->x = strum->x + note->offsetX;

    if (note->copyY) {
        // A hold piece is cut off where it passes the receptor's centre once its hold is on.
        const bool clipped = note->isSustainNote && (note->mustPress || !note->ignoreNote) &&
                             (!note->mustPress || note->wasGoodHit ||
                              (note->prevNote && note->prevNote->wasGoodHit && !note->canBeHit));
        // Both scales are divisors below, so a zero is replaced by 1.
        const double sx = note->scale.x != 0 ? note->scale.x : 1;
        const double sy = note->scale.y != 0 ? note->scale.y : 1;
        if (!ClientPrefs::downScroll) {
            note->y = baseY - travelled;
            if (clipped && note->y + note->offset.y * sy <= center) {
                // The clip rect is in unscaled frame pixels, hence the divisions. With center 200,
                // y 180, height 80 and sy 2, top is 10 and the 30 rows below it stay visible.
                const double top = (center - note->y) / sy;
                note->clipRect =
                    flixel::math::FlxRect(0, top, note->width / sx, note->height / sy - top);
            }
        } else {
            note->y = baseY + travelled;
            if (note->isSustainNote) {
                // The end piece gets its own shift for tempo and speed. At speed 1 and a
                // beatLength of 600 the first line adds 23.625 and the second nothing, leaving the
                // pixel or normal constant.
                if (isEndPiece(*note)) {
                    note->y += 10.5 * (beatLength / 400) * 1.5 * speed + 46 * (speed - 1);
                    note->y -= 46 * (1 - beatLength / 600) * speed;
                    note->y += PlaySession::isPixelStage ? 8 : -19;
                }
                // At speed 1 both speed terms vanish and only the half note width remains.
                note->y += Note::swagWidth / 2 - 60.5 * (speed - 1);
                note->y += 27.5 * (PlaySession::SONG.bpm() / 100 - 1) * (speed - 1);
                if (clipped && note->y - note->offset.y * sy + note->height >= center) {
                    // Keeps the last h rows of the frame: center 400, y 360 and sy 2 give 20 rows,
                    // starting at frameHeight - 20.
                    const double h = (center - note->y) / sy;
                    note->clipRect =
                        flixel::math::FlxRect(0, note->frameHeight - h, note->frameWidth, h);
                }
            }
        }
    }

    // hitByOpponent lets this run once per note, although a hold piece stays in the group and
    // passes here on later frames.
    if (!note->mustPress && note->wasGoodHit && !note->hitByOpponent && !note->ignoreNote) {
        if (PlaySession::SONG.needsVoices())
            vocals->setVolume(1);
        // Hold pieces before the end light the receptor for longer than single notes and end
        // pieces do.
        const double lit = note->isSustainNote && !isEndPiece(*note) ? 0.3 : 0.15;
        StrumPlayAnim(true, std::abs(note->noteData) % 4, lit);
        note->hitByOpponent = true;
        if (!note->isSustainNote) {
            removeNote(note);
            // The note is destroyed by now, and the removal below must not run on it a second
            // time.
            return;
        }
    }

    // The grace time shrinks with speed: an offset of 350 at speed 2 removes the note 175 ms after
    // its time.
    if (Conductor::songPosition > note->strumTime + noteKillOffset / speed) {
        if (note->mustPress && (note->tooLate || !note->wasGoodHit)) {
            // A note written twice goes with its twin, one miss for both.
            const auto spawned = notes->members;
            // Walks a copy of the member list, because removeNote takes entries out of the real
            // one.
            for (const auto& other : spawned) {
                if (other && other != note && other->alive && other->noteData == note->noteData &&
                    other->isSustainNote == note->isSustainNote &&
                    std::abs(note->strumTime - other->strumTime) < kDoubledNoteMs)
                    removeNote(other);
            }
            // Ignored notes disappear without a miss and leave the voices on.
            if (!note->ignoreNote) {
                songMisses += 1;
                vocals->setVolume(0);
            }
        }
        removeNote(note);
    }
}

// The reference must not be the group's own slot: remove takes that slot out, and the note is
// still used afterwards.
void EditorPlayState::removeNote(const std::shared_ptr<Note>& note) {
    note->active = false;
    note->visible = false;
    note->kill();
    notes->remove(note, true);
    note->destroy();
}

void EditorPlayState::removeNote(Note& note) {
    for (const auto& member : notes->members) {
        if (member.get() == &note) {
            // Hands over a copy of the pointer, which keeps the note alive once its slot is gone.
            // The loop has to end here, since the list it walks has changed.
            removeNote(std::shared_ptr<Note>(member));
            return;
        }
    }
    // A note outside the group is only killed, not destroyed.
    note.kill();
}

}  // namespace editors

// The lanes' shared workings: the scroll speed (set at once, or eased by the scroll-speed
// event), taking notes out (one, those before a time, all), and drawing just below the
// receptors. Most areas call these; they call no other area.

#include "PlayState.h"

#include "ClientPrefs.h"
#include "EventValues.h"
#include "Note.h"
#include "StrumNote.h"

#include <flixel/tweens/FlxTween.h>

#include <algorithm>

using flixel::tweens::FlxTween;

void PlayState::set_songSpeed(double value) {
    if (generatedMusic && songSpeed_ != 0) {
        const double ratio = value / songSpeed_;
        if (notes) {
            for (const auto& note : notes->members) {
                if (note)
                    note->resizeByRatio(ratio);
            }
        }
        for (const auto& note : unspawnNotes)
            note->resizeByRatio(ratio);
    }
    songSpeed_ = value;
    // Notes that stand still (a speed of 0) are still removed, long after their time.
    noteKillOffset = 350 / std::max(value, 1e-3);
}

void PlayState::scrollSpeedEvent(const std::string& multiplier, const std::string& seconds) {
    if (songSpeedType == "constant")
        return;
    const double target = SONG.speed() *
                          ClientPrefs::gameplaySettingOr("scrollspeed", 1.0).asFloat(1.0) *
                          eventFloatOr(multiplier, 1);
    const double duration = eventFloatOr(seconds, 0);
    if (duration <= 0) {
        set_songSpeed(target);
        return;
    }
    // A running speed tween goes on beside the new one.
    songSpeedTween = callbacks_.own(
        FlxTween::num(songSpeed_, target, duration / playbackRate_,
                      {.onComplete = [this](FlxTween&) { songSpeedTween = nullptr; }},
                      [this](double value) { set_songSpeed(value); }));
}

void PlayState::clearNotesBefore(double time) {
    const auto tooEarly = [time](const Note& note) { return note.strumTime - 350 < time; };
    for (std::size_t i = unspawnNotes.size(); i-- > 0;) {
        const auto note = unspawnNotes[i];
        if (!tooEarly(*note))
            continue;
        note->active = false;
        note->visible = false;
        note->ignoreNote = true;
        note->kill();
        unspawnNotes.erase(unspawnNotes.begin() + std::ptrdiff_t(i));
        note->destroy();
    }
    if (!notes)
        return;
    for (std::size_t i = notes->members.size(); i-- > 0;) {
        const auto note = notes->members[i];
        if (!note || !tooEarly(*note))
            continue;
        note->ignoreNote = true;
        removeNote(note);
    }
}

void PlayState::removeNote(const std::shared_ptr<Note>& note) {
    note->active = false;
    note->visible = false;
    note->kill();
    if (notes)
        notes->remove(note, true);
    note->destroy();
}

void PlayState::removeNote(Note& note) {
    if (notes) {
        for (const auto& member : notes->members) {
            if (member.get() == &note) {
                removeNote(std::shared_ptr<Note>(member));
                return;
            }
        }
    }
    // Not in the visible group: the play still holds it in allNotes.
    note.active = false;
    note.visible = false;
    note.kill();
    note.destroy();
}

void PlayState::KillNotes() {
    while (notes && !notes->members.empty()) {
        const auto note = notes->members.front();
        if (!note) {
            notes->members.erase(notes->members.begin());
            continue;
        }
        removeNote(note);
    }
    unspawnNotes.clear();
    eventNotes.clear();
}

void PlayState::insertBelowStrums(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    const int at = strumLineNotes ? indexOf(strumLineNotes) : -1;
    if (at >= 0)
        insert(at, sprite);
    else
        add(sprite);
}

// The chart editor's frame: the strum line follows the music, the section follows the strum
// line, and the mouse and keys edit the chart and move the music.

#include "editors/ChartingState.h"

#include "AttachedSprite.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "Paths.h"
#include "TitleState.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace editors {

namespace {

flixel::sound::FlxSound* music() {
    return FlxG::sound.music.get();
}
double musicTime() {
    return music() ? music()->time() : 0;
}
double musicLength() {
    return music() ? music()->length() : 0;
}
void setMusicTime(double ms) {
    if (music())
        music()->setTime(ms);
}
void pauseMusic() {
    if (music())
        music()->pause();
}

double roundDecimal(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

bool justPressed(int key) {
    return FlxG::keys.justPressed(key);
}
bool held(int key) {
    return FlxG::keys.pressed(key);
}

}  // namespace

// ---------------------------------------------------------------------- sections

void ChartingState::changeSection(int sec, bool updateMusic) {
    if (sec >= 0 && size_t(sec) < _song.sectionCount()) {
        curSec = sec;
        if (updateMusic) {
            pauseMusic();
            setMusicTime(sectionStartTime());
            if (vocals) {
                vocals->pause();
                vocals->setTime(musicTime());
            }
            updateCurStep();
        }
        const double blah1 = getSectionBeats();
        const double blah2 = sectionStartTime(1) > musicLength() ? 0 : getSectionBeats(curSec + 1);
        if (blah1 != lastSecBeats || blah2 != lastSecBeatsNext)
            reloadGridLayer();
        else
            updateGrid();
        updateSectionUI();
    } else {
        changeSection();
    }
    Conductor::songPosition = musicTime();
    updateWaveform();
}

void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    pauseMusic();
    setMusicTime(sectionStartTime());
    if (songBeginning) {
        setMusicTime(0);
        curSec = 0;
    }
    if (vocals) {
        vocals->pause();
        vocals->setTime(musicTime());
    }
    updateCurStep();
    updateGrid();
    updateSectionUI();
    updateWaveform();
}

int ChartingState::recalculateSteps(double add) {
    TempoChange change{0, 0, 0, 0};
    const double time = musicTime();
    for (const TempoChange& entry : Conductor::bpmChangeMap)
        if (time > entry.songTime)
            change = entry;
    curStep = int(change.stepTime) +
              int(std::floor((time - change.songTime + add) / Conductor::stepCrochet));
    updateBeat();
    return curStep;
}

void ChartingState::strumLineUpdateY() {
    const double zoom = std::fmod(zoomFactor(), Conductor::stepCrochet * 16);
    strumLine->y = getYfromStrum((Conductor::songPosition - sectionStartTime()) / zoom) /
                   (getSectionBeats() / 4);
}

double ChartingState::snappedTime(bool back) const {
    const double snap = quantization / 4.0;
    const double beat = CoolUtil::quantize(curDecBeat, snap);
    return Conductor::beatToSeconds(back ? beat - 1 / snap : beat + 1 / snap);
}

// ---------------------------------------------------------------------- the frame

std::string ChartingState::statusText() const {
    std::string beat = Dynamic::formatFloat(curDecBeat);
    return Dynamic::formatFloat(roundDecimal(Conductor::songPosition / 1000, 2)) + " / " +
           Dynamic::formatFloat(roundDecimal(musicLength() / 1000, 2)) +
           "\nSection: " + std::to_string(curSec) + "\n\nBeat: " + beat.substr(0, 4) +
           "\n\nStep: " + std::to_string(curStep) +
           "\n\nBeat Snap: " + std::to_string(quantization) + "th";
}

double ChartingState::mouseWorldX() const {
    return FlxG::camera ? FlxG::mouse.viewPosition(*FlxG::camera).first : FlxG::mouse.x;
}
double ChartingState::mouseWorldY() const {
    return FlxG::camera ? FlxG::mouse.viewPosition(*FlxG::camera).second : FlxG::mouse.y;
}

bool ChartingState::mouseOverGrid() const {
    const double mx = mouseWorldX(), my = mouseWorldY();
    return mx > gridBG->x && mx < gridBG->x + gridBG->width && my > gridBG->y &&
           my < gridBG->y + GRID_SIZE * getSectionBeats() * 4 * zoomFactor();
}

namespace {

bool containsPoint(const flixel::FlxObject& object, double px, double py) {
    return px >= object.x && px <= object.x + object.width && py >= object.y &&
           py <= object.y + object.height;
}

}  // namespace

void ChartingState::update(double elapsed) {
    curStep = recalculateSteps();

    if (musicTime() < 0) {
        pauseMusic();
        setMusicTime(0);
    } else if (musicTime() > musicLength()) {
        pauseMusic();
        setMusicTime(0);
        changeSection();
    }
    Conductor::songPosition = musicTime();
    _song.data.set("song", tabs.songTitle);

    strumLineUpdateY();
    for (auto& receptor : strumLineNotes->members)
        if (receptor)
            receptor->y = strumLine->y;
    FlxG::mouse.setVisible(true);
    camPos->y = strumLine->y;

    if (!tabs.disableAutoScrolling) {
        if (std::ceil(strumLine->y) >= gridBG->height) {
            // Only past the last section: a record that is not a section still has its place.
            if (size_t(curSec + 1) >= _song.sectionCount())
                addSection();
            changeSection(curSec + 1, false);
        } else if (strumLine->y < -10) {
            changeSection(curSec - 1, false);
        }
    }

    if (mouseOverGrid()) {
        dummyArrow->visible = true;
        dummyArrow->x = std::floor(mouseWorldX() / GRID_SIZE) * GRID_SIZE;
        if (held(FlxKey::SHIFT)) {
            dummyArrow->y = mouseWorldY();
        } else {
            const double gridMult = GRID_SIZE / (quantization / 16.0);
            dummyArrow->y = std::floor(mouseWorldY() / gridMult) * gridMult;
        }
    } else {
        dummyArrow->visible = false;
    }

    if (FlxG::mouse.justPressed())
        handleClick();

    readTypingFocus();
    // A focused text field keeps the volume keys to itself.
    if (tabs.textHasFocus) {
        FlxG::sound.muteKeys.clear();
        FlxG::sound.volumeDownKeys.clear();
        FlxG::sound.volumeUpKeys.clear();
    } else {
        FlxG::sound.muteKeys = TitleState::muteKeys;
        FlxG::sound.volumeDownKeys = TitleState::volumeDownKeys;
        FlxG::sound.volumeUpKeys = TitleState::volumeUpKeys;
    }

    if (keysBlocked()) {
        if (justPressed(FlxKey::ENTER)) {
            for (const auto& input : blockPressWhileTypingOn)
                if (input->hasFocus())
                    input->setHasFocus(false);
            tabs.textHasFocus = false;
        }
    } else {
        bool left = false;
        handleKeys(elapsed, left);
        if (left)
            return;
    }

    _song.data.set("bpm", tempBpm);
    strumLineNotes->visible = vortex;
    quant->visible = vortex;

    if (musicTime() < 0) {
        pauseMusic();
        setMusicTime(0);
    } else if (musicTime() > musicLength()) {
        pauseMusic();
        setMusicTime(0);
        changeSection();
    }
    Conductor::songPosition = musicTime();
    strumLineUpdateY();
    camPos->y = strumLine->y;
    const bool playing = music() && music()->playing();
    for (auto& receptor : strumLineNotes->members) {
        if (!receptor)
            continue;
        receptor->y = strumLine->y;
        receptor->alpha = playing ? 1 : 0.35;
    }

    updatePlaybackRate();
    bpmTxt->setText(statusText());
    passNotes(elapsed);
    tickMetronome();
    lastConductorPos = Conductor::songPosition;
    MusicBeatState::update(elapsed);
}

void ChartingState::handleClick() {
    const double mx = mouseWorldX(), my = mouseWorldY();
    bool overNote = false;
    for (const auto& note : curRenderedNotes->members)
        if (note && note->exists && containsPoint(*note, mx, my))
            overNote = true;
    if (overNote) {
        // A copy: deleting redraws the notes under the loop.
        const auto notes = curRenderedNotes->members;
        for (const auto& note : notes) {
            if (!note || !note->alive || !containsPoint(*note, mx, my))
                continue;
            if (held(FlxKey::CONTROL)) {
                selectNote(*note);
            } else if (held(FlxKey::ALT)) {
                selectNote(*note);
                // Only a note entry has a type; an event entry keeps its shape.
                if (!curSelectedNote.isNull() && !curSelectedNote[2].isNull()) {
                    curSelectedNote.set(3, noteTypeIntMap[currentType]);
                    updateGrid();
                }
            } else {
                deleteNote(*note);
            }
        }
    } else if (mouseOverGrid()) {
        FlxG::log.add("added note");
        addNote();
    }
}

void ChartingState::handleKeys(double elapsed, bool& left) {
    if (justPressed(FlxKey::ESCAPE)) {
        autosaveSong();
        openTestPlay();
    }
    if (justPressed(FlxKey::ENTER)) {
        autosaveSong();
        openPlayState();
    }
    if (!curSelectedNote.isNull()) {
        if (justPressed(FlxKey::E))
            changeNoteSustain(Conductor::stepCrochet);
        if (justPressed(FlxKey::Q))
            changeNoteSustain(-Conductor::stepCrochet);
    }
    if (justPressed(FlxKey::BACKSPACE)) {
        openEditorsMenu();
        left = true;
        return;
    }
    if (justPressed(FlxKey::Z) && held(FlxKey::CONTROL)) {
        // No undo history.
    } else if (justPressed(FlxKey::Z) && curZoom > 0) {
        --curZoom;
        updateZoom();
    }
    if (justPressed(FlxKey::X) && curZoom < int(zoomList.size()) - 1) {
        ++curZoom;
        updateZoom();
    }
    if (justPressed(FlxKey::TAB)) {
        // The tab box shows the page; the keys step through its first three.
        int tab = UI_box ? UI_box->selected_tab() : tabs.selectedTab;
        if (held(FlxKey::SHIFT)) {
            tab -= 1;
            if (tab < 0)
                tab = 2;
        } else {
            tab += 1;
            if (tab >= 3)
                tab = 0;
        }
        tabs.selectedTab = tab;
        if (UI_box)
            UI_box->set_selected_tab(tab);
    }
    if (justPressed(FlxKey::SPACE) && music()) {
        if (music()->playing()) {
            music()->pause();
            if (vocals)
                vocals->pause();
        } else {
            if (vocals) {
                vocals->play();
                vocals->pause();
                vocals->setTime(music()->time());
                vocals->play();
            }
            music()->play();
        }
    }
    if (justPressed(FlxKey::R) && !held(FlxKey::ALT))
        resetSection(held(FlxKey::SHIFT));

    if (FlxG::mouse.wheel != 0 && music()) {
        music()->pause();
        if (!mouseQuant) {
            music()->setTime(music()->time() - FlxG::mouse.wheel * Conductor::stepCrochet * 0.8);
        } else {
            music()->setTime(snappedTime(FlxG::mouse.wheel > 0));
        }
        if (vocals) {
            vocals->pause();
            vocals->setTime(music()->time());
        }
    }

    if ((held(FlxKey::W) || held(FlxKey::S)) && music()) {
        music()->pause();
        const double mult = held(FlxKey::CONTROL) ? 0.25 : held(FlxKey::SHIFT) ? 4 : 1;
        const double step = 700 * elapsed * mult;
        music()->setTime(music()->time() + (held(FlxKey::W) ? -step : step));
        if (vocals) {
            vocals->pause();
            vocals->setTime(music()->time());
        }
    }

    // The vortex keys place notes at the time the music stood at when the keys were read.
    const double conductorTime = Conductor::songPosition;
    if (!vortex && (justPressed(FlxKey::UP) || justPressed(FlxKey::DOWN))) {
        pauseMusic();
        updateCurStep();
        setMusicTime(snappedTime(held(FlxKey::UP)));
    }

    const int style = held(FlxKey::SHIFT) ? 3 : currentType;

    if (justPressed(FlxKey::RIGHT)) {
        curQuant = (curQuant + 1) % int(quantizations.size());
        quantization = quantizations[size_t(curQuant)];
    }
    if (justPressed(FlxKey::LEFT)) {
        curQuant = (curQuant - 1 + int(quantizations.size())) % int(quantizations.size());
        quantization = quantizations[size_t(curQuant)];
    }
    quant->animation.play("q", true, false, curQuant);

    if (vortex) {
        for (int lane = 0; lane < 8; ++lane)
            if (justPressed(FlxKey::ONE + lane))
                doANoteThing(conductorTime, lane, style);
        if (justPressed(FlxKey::UP) || justPressed(FlxKey::DOWN)) {
            pauseMusic();
            updateCurStep();
            const double target = snappedTime(held(FlxKey::UP));
            std::weak_ptr<flixel::sound::FlxSound> tweened = FlxG::sound.music;
            flixel::tweens::FlxTween::num(musicTime(), target, 0.1,
                                          {.ease = flixel::tweens::FlxEase::circOut},
                                          [tweened](double ms) {
                                              if (auto sound = tweened.lock())
                                                  sound->setTime(ms);
                                          });
            if (vocals) {
                vocals->pause();
                vocals->setTime(musicTime());
            }
            if (!curSelectedNote.isNull() && !curSelectedNote[2].isNull()) {
                bool changed = false;
                for (int lane = 0; lane < 8; ++lane) {
                    if (!held(FlxKey::ONE + lane) || curSelectedNote[1].asInt() != lane)
                        continue;
                    // Holding a lane's key drags its selected note's tail to the target.
                    const double sustain =
                        target - std::trunc(curSelectedNote[0].asFloat()) - Conductor::stepCrochet;
                    curSelectedNote.set(2, std::max(0.0, sustain));
                    changed = true;
                }
                if (changed) {
                    updateGrid();
                    updateNoteUI();
                }
            }
        }
    }

    const int sections = held(FlxKey::SHIFT) ? 4 : 1;
    if (justPressed(FlxKey::D))
        changeSection(curSec + sections);
    if (justPressed(FlxKey::A)) {
        if (curSec <= 0)
            changeSection(int(_song.sectionCount()) - 1);
        else
            changeSection(curSec - sections);
    }
}

void ChartingState::updatePlaybackRate() {
    const bool shift = held(FlxKey::SHIFT);
    const bool holdLeft = held(FlxKey::LBRACKET), holdRight = held(FlxKey::RBRACKET);
    const bool pressLeft = justPressed(FlxKey::LBRACKET),
               pressRight = justPressed(FlxKey::RBRACKET);
    if ((!shift && pressLeft) || (shift && holdLeft))
        playbackSpeed -= 0.01;
    if ((!shift && pressRight) || (shift && holdRight))
        playbackSpeed += 0.01;
    if (held(FlxKey::ALT) && (pressLeft || pressRight || holdLeft || holdRight))
        playbackSpeed = 1;
    if (playbackSpeed <= 0.5)
        playbackSpeed = 0.5;
    if (playbackSpeed >= 3)
        playbackSpeed = 3;
    if (music())
        music()->setPitch(playbackSpeed);
    if (vocals)
        vocals->setPitch(playbackSpeed);
}

void ChartingState::passNotes(double elapsed) {
    std::array<bool, 4> playedSound{};
    const bool playing = music() && music()->playing();
    const bool mustHit = currentSection().mustHitSection();
    for (const auto& note : curRenderedNotes->members) {
        if (!note || !note->alive)
            continue;
        note->alpha = 1;
        if (!curSelectedNote.isNull()) {
            int column = note->noteData;
            if (column > -1 && note->mustPress != mustHit)
                column += 4;
            const bool isEvent = curSelectedNote[2].isNull();
            if (curSelectedNote[0].asFloat() == note->strumTime &&
                ((isEvent && column < 0) || (!isEvent && curSelectedNote[1].asInt() == column))) {
                colorSine += elapsed;
                const double v = 0.7 + std::sin(std::numbers::pi * colorSine) * 0.3;
                const int c = int(std::round(v * 255));
                note->color = uint32_t(c << 16 | c << 8 | c);
            }
        }
        if (note->strumTime > Conductor::songPosition)
            continue;
        note->alpha = 0.4;
        if (note->strumTime <= lastConductorPos || !playing || note->noteData < 0)
            continue;
        int column = note->noteData;
        if (note->mustPress != mustHit)
            column += 4;
        if (auto receptor = strumLineNotes->members[size_t(column % 8)]) {
            receptor->playAnim("confirm", true);
            receptor->resetAnim = note->sustainLength / 1000 + 0.15;
        }
        const int lane = note->noteData % 4;
        if (playedSound[size_t(lane)])
            continue;
        if ((tabs.playSoundHero && note->mustPress) || (tabs.playSoundRival && !note->mustPress)) {
            const std::string key = _song.player1() == "partner"
                                        ? "PARTNER_" + std::to_string(lane + 1)
                                        : std::string("hitsound");
            if (auto sound = FlxG::sound.play(Paths::sound(key)))
                sound->setPan(column < 4 ? -0.3 : 0.3);
            playedSound[size_t(lane)] = true;
        }
    }
}

void ChartingState::tickMetronome() {
    if (!tabs.metronome || lastConductorPos == Conductor::songPosition || tabs.metronomeBpm <= 0)
        return;
    const double interval = 60 / tabs.metronomeBpm;
    const double offset = tabs.metronomeOffset;
    const double tick = std::floor((Conductor::songPosition + offset) / interval / 1000);
    const double lastTick = std::floor((lastConductorPos + offset) / interval / 1000);
    if (tick != lastTick)
        FlxG::sound.play(Paths::sound("Metronome_Tick"));
}

// ---------------------------------------------------------------------- widget events

void ChartingState::getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                             const std::vector<Dynamic>& params) {
    (void)params;
    if (!sender)
        return;
    if (id == "click_check_box") {
        if (auto* box = dynamic_cast<flixel::ui::FlxUICheckBox*>(sender))
            onCheckBoxClicked(box->getLabel() ? box->getLabel()->text() : "", box->checked());
    } else if (id == "change_numeric_stepper") {
        auto* stepper = dynamic_cast<flixel::ui::FlxUINumericStepper*>(sender);
        if (!stepper)
            return;
        // The metronome's steppers have no name: the frame loop reads them from `tabs`.
        if (stepper == metronomeStepper.get())
            tabs.metronomeBpm = stepper->value();
        else if (stepper == metronomeOffsetStepper.get())
            tabs.metronomeOffset = stepper->value();
        else
            onStepperChanged(stepper->name, stepper->value());
    } else if (id == "change_input_text") {
        for (const auto& [field, edit] : inputTextEdits)
            if (field == sender)
                edit(data.isString() ? data.asString() : "");
    }
}

void ChartingState::readTypingFocus() {
    bool typing = false;
    for (const auto& input : blockPressWhileTypingOn)
        typing = typing || input->hasFocus();
    for (const auto& stepper : blockPressWhileTypingOnStepper)
        typing = typing || (stepper->text_field && stepper->text_field->hasFocus());
    bool listOpen = false;
    for (const auto& dropDown : blockPressWhileScrolling)
        listOpen = listOpen || (dropDown->dropPanel && dropDown->dropPanel->visible);
    tabs.textHasFocus = typing;
    tabs.dropDownOpen = listOpen;
}

void ChartingState::onCheckBoxClicked(const std::string& label, bool checked) {
    ChartSection section = writableSection();
    if (section.isNull())
        return;
    if (label == "Alt Animation") {
        section.data.set("altAnim", checked);
    } else if (label == "Change BPM") {
        section.data.set("changeBPM", checked);
        FlxG::log.add("changed bpm shit");
    } else if (label == "Partner section") {
        section.data.set("partnerSection", checked);
        updateGrid();
        updateHeads();
    } else if (label == "Must hit section") {
        section.data.set("mustHitSection", checked);
        updateGrid();
        updateHeads();
    }
}

void ChartingState::onStepperChanged(const std::string& name, double value) {
    FlxG::log.add(name);
    if (name == "section_beats" || name == "section_bpm") {
        ChartSection section = writableSection();
        if (section.isNull())
            return;
        const bool beats = name == "section_beats";
        section.data.set(beats ? "sectionBeats" : "bpm", value);
        if (beats)
            reloadGridLayer();
        else
            updateGrid();
    } else if (name == "song_speed") {
        _song.data.set("speed", value);
    } else if (name == "song_bpm") {
        tempBpm = value;
        Conductor::mapBPMChanges(_song);
        Conductor::changeBPM(value);
    } else if (name == "note_susLength") {
        if (!curSelectedNote.isNull() && !curSelectedNote[2].isNull()) {
            curSelectedNote.set(2, value);
            updateGrid();
        }
    } else if (name == "inst_volume") {
        if (music())
            music()->setVolume(value);
    } else if (name == "voices_volume") {
        if (vocals)
            vocals->setVolume(value);
    }
}

void ChartingState::onInputTextChanged(TextField field, const std::string& text) {
    if (field == TextField::SplashSkin) {
        _song.data.set("splashSkin", text);
        return;
    }
    // Events placed next take the values typed last.
    if (field == TextField::EventValue1)
        tabs.eventValue1 = text;
    else if (field == TextField::EventValue2)
        tabs.eventValue2 = text;
    if (curSelectedNote.isNull())
        return;
    if (field == TextField::StrumTime) {
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || !std::isfinite(value))
            value = 0;
        curSelectedNote.set(0, value);
        updateGrid();
        return;
    }
    Dynamic row = curSelectedNote[1][curEventSelected];
    if (curSelectedNote[2].isNull() && row.isArray()) {
        row.set(field == TextField::EventValue1 ? 1 : 2, text);
        updateGrid();
    }
}

}  // namespace editors

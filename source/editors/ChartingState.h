#pragma once
// The chart editor: the current section of PlayState::SONG as a grid of nine columns (events,
// then lanes 0-3 and 4-7) under a strum line that follows the instrumental, the next section
// dimmed below it, and the keys and mouse that move through the song and edit notes, sustains
// and events in place.
//
//   ChartingState.cpp         statics, the scene built by create, the ways out
//   ChartingStateGrid.cpp     time <-> position, section start times, the grid and its sprites
//   ChartingStateFrame.cpp    the frame loop, section changes, the keys, widget events
//   ChartingStateEditing.cpp  adding, selecting and deleting notes and events, sustains
//   ChartingStateFiles.cpp    chart and events JSON, the autosave, loading a chart
//   ChartingStateAudio.cpp    the instrumental and the voice track
//
// The tab pages bind to `tabs` (ChartTabFields.h); the editor keeps working without them.

#include "FlxUIDropDownMenuCustom.h"
#include "GridSize.h"
#include "MusicBeatState.h"
#include "Note.h"
#include "NoteTypes.h"
#include "SongChart.h"
#include "StrumNote.h"
#include "editors/AttachedFlxText.h"
#include "editors/ChartTabFields.h"
#include "editors/ChartWaveform.h"
#include "editors/EditorFileDialog.h"

#include <Dynamic.h>
#include <flixel/FlxObject.h>
#include <flixel/FlxSprite.h>
#include <flixel/group/FlxTypedGroup.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUISlider.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AttachedSprite;
class HealthIcon;

namespace editors {

class ChartingState : public MusicBeatState {
public:
    // ------------------------------------------------------------------ statics
    // The note types by number; the play state turns an older chart's numeric types into
    // names through it.
    static constexpr std::vector<std::string>& noteTypeList = NoteTypes::names;
    // Side of one grid cell in pixels; notes made for the editor take this size.
    static constexpr int GRID_SIZE = CHART_GRID_SIZE;
    // Kept from one visit to the next: the snap, the section, vortex mode, the last song.
    static int quantization;
    static int curQuant;
    static int curSec;
    static bool vortex;
    static std::string lastSong;

    ChartingState() = default;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;
    // A fresh editor, so reloading a chart restarts it however it was opened.
    std::shared_ptr<flixel::FlxState> makeFresh() const override;

    // ------------------------------------------------------------------ data
    std::map<int, std::string> noteTypeIntMap;
    std::map<std::string, int> noteTypeMap;
    bool ignoreWarnings = false;

    SongChart _song;
    // The selected note entry [time, lane, sustain, type] or event entry [time, rows]: the
    // chart's own list, so edits of it are edits of the chart. Null when nothing is selected.
    Dynamic curSelectedNote;
    int curEventSelected = 0;
    double tempBpm = 0;
    double playbackSpeed = 1;
    std::string currentSongName;
    std::shared_ptr<flixel::sound::FlxSound> vocals;
    int currentType = 0;
    bool mouseQuant = false;
    double lastConductorPos = 0;
    double colorSine = 0;
    double lastSecBeats = 0;
    double lastSecBeatsNext = 0;

    static const std::vector<double> zoomList;
    int curZoom = 2;
    static const std::vector<int> quantizations;
    static constexpr int CAM_OFFSET = 360;
    // The help text under the tab box.
    static const std::string helpText;

    ChartTabFields tabs;

    // ---- Song and Charting page widgets
    // The Song page's fields that the frame loop and the buttons read.
    std::shared_ptr<flixel::ui::FlxUIInputText> UI_songTitle;
    std::shared_ptr<flixel::ui::FlxUIInputText> noteSkinInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> noteSplashesInputText;
    std::shared_ptr<FlxUIDropDownMenuCustom> stageDropDown;
    // Every page registers its typed fields, steppers and lists here: while one of the first
    // two has the keyboard, or a list is open, the editor's keys are held back.
    std::vector<std::shared_ptr<flixel::ui::FlxUIInputText>> blockPressWhileTypingOn;
    std::vector<std::shared_ptr<flixel::ui::FlxUINumericStepper>> blockPressWhileTypingOnStepper;
    std::vector<std::shared_ptr<FlxUIDropDownMenuCustom>> blockPressWhileScrolling;
    // What a user's edit of an input text does, by the field: a page registers each of its
    // fields that onInputTextChanged handles, and getEvent hands the edit on.
    std::vector<std::pair<const flixel::FlxBasic*, std::function<void(const std::string&)>>>
        inputTextEdits;
    // The Charting page's options.
    std::shared_ptr<flixel::ui::FlxUICheckBox> waveformUseInstrumental, waveformUseVoices;
    std::shared_ptr<flixel::ui::FlxUICheckBox> check_mute_inst, mouseScrollingQuant;
    std::shared_ptr<flixel::ui::FlxUICheckBox> check_vortex, check_warnings;
    std::shared_ptr<flixel::ui::FlxUICheckBox> playSoundHero, playSoundRival;
    std::shared_ptr<flixel::ui::FlxUICheckBox> metronome, disableAutoScrolling;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> metronomeStepper, metronomeOffsetStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> instVolume, voicesVolume;
    std::shared_ptr<flixel::ui::FlxUISlider> sliderRate;
    // Asks before a destructive action, unless the warnings are switched off.
    void confirmThen(std::function<void()> action);
    // The song's events file replaces the chart's events; a missing one changes nothing, and
    // one that cannot be read is logged and leaves the events as they are.
    void loadEventsFile();
    // Step 8 of the frame: whether a registered field has the keyboard or a list is open.
    void readTypingFocus();

    // ------------------------------------------------------------------ tab box
    // The five pages, each built by its own file (ChartingState<Name>Tab.cpp), in this order.
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_box;
    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void addEventsUI();
    void addChartingUI();
    // ---- Section, Note and Events page widgets
    // Section page: the current section's flags, beats and tempo change.
    std::shared_ptr<flixel::ui::FlxUICheckBox> check_mustHitSection, check_partnerSection,
        check_altAnim, check_changeBPM;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> stepperBeats, stepperSectionBPM;
    // The section clipboard: the copied section's note entries themselves, then a fresh
    // [time, -1, rows] for each of its events; null before the first copy.
    Dynamic notesCopied;
    int sectionToCopy = 0;
    // The section operations of the page's buttons, on section curSec.
    void copySection();
    void pasteSection(bool notes, bool events);
    void clearSection(bool notes, bool events);
    void swapSection();
    // Copies the section `distance` places back (ahead, when negative) into the current one;
    // nothing when either section is not in the chart.
    void copyLastSection(int distance);
    void duetNotes();
    void mirrorNotes();
    // Note page: the selected note's sustain, its time, and the type of new notes.
    std::shared_ptr<flixel::ui::FlxUINumericStepper> stepperSusLength;
    std::shared_ptr<flixel::ui::FlxUIInputText> strumTimeInputText;
    std::shared_ptr<FlxUIDropDownMenuCustom> noteTypeDropDown;
    void onNoteTypeChosen(const std::string& id);
    // Events page: the selected marker's row, its two values, and the row buttons.
    std::shared_ptr<FlxUIDropDownMenuCustom> eventDropDown;
    std::shared_ptr<flixel::text::FlxText> descText, selectedEventText;
    std::shared_ptr<flixel::ui::FlxUIInputText> value1InputText, value2InputText;
    void onEventChosen(const std::string& id);
    void removeEventRow();
    void addEventRow();
    static void setAllLabelsOffset(flixel::ui::FlxButton& button, double x, double y);
    // A plain text of these pages, in the widgets' white.
    static std::shared_ptr<flixel::text::FlxText> pageText(double x, double y,
                                                           const std::string& text,
                                                           double fieldWidth = 0);

    // ------------------------------------------------------------------ scene
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> gridLayer;
    std::shared_ptr<flixel::FlxSprite> gridBG, nextGridBG;
    std::shared_ptr<flixel::FlxSprite> waveformSprite;
    // The waveform's rows and whether the canvas holds a drawing (the first update wipes it).
    WaveformRows wavData = initialWaveformRows();
    bool waveformPrinted = true;
    std::shared_ptr<flixel::FlxSprite> strumLine;
    std::shared_ptr<AttachedSprite> quant;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::shared_ptr<flixel::FlxObject> camPos;
    std::shared_ptr<flixel::FlxSprite> dummyArrow;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> curRenderedSustains;
    std::shared_ptr<flixel::group::FlxTypedGroup<Note>> curRenderedNotes;
    std::shared_ptr<flixel::group::FlxTypedGroup<AttachedFlxText>> curRenderedNoteType;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> nextRenderedSustains;
    std::shared_ptr<flixel::group::FlxTypedGroup<Note>> nextRenderedNotes;
    std::shared_ptr<HealthIcon> leftIcon, rightIcon;
    std::shared_ptr<flixel::text::FlxText> bpmTxt;
    std::shared_ptr<flixel::text::FlxText> zoomTxt;

    // ------------------------------------------------------------------ grid (Grid.cpp)
    // The tempos the song page's and the section page's steppers take, bpm.
    static constexpr double MIN_BPM = 1;
    static constexpr double MAX_BPM = 400;
    static constexpr double MAX_SECTION_BPM = 999;
    // Brings the song's tempo, and each tempo change of a section, into those ranges (with a
    // log line for each): a tempo of 0 or 1e-300 would put every time the editor works out, and
    // every note placed, at infinity or nowhere.
    void clampTempos();
    // Beats of a section; 4 for a missing section or one without a usable length.
    double getSectionBeats(int section) const;
    double getSectionBeats() const { return getSectionBeats(curSec); }
    // Start of section curSec + offset in ms, across the tempo changes before it.
    double sectionStartTime(int offset = 0) const;
    double zoomFactor() const;
    double getStrumTime(double y, bool doZoomCalc = true) const;
    double getYfromStrum(double strumTime, bool doZoomCalc = true) const;
    double getYfromStrumNotes(double strumTime, double beats) const;
    void reloadGridLayer();
    void updateGrid();
    std::shared_ptr<Note> setupNoteData(Dynamic entry, bool isNextSection);
    std::shared_ptr<flixel::FlxSprite> setupSusNote(const Note& note) const;
    void updateHeads();
    void updateZoom();
    // The health icon of a character's file; the default character's for a name that has no
    // usable file, "face" when that one has none either.
    static std::string loadHealthIconFromCharacter(const std::string& name);
    // The zoom text: "1 / 2", "4 / 1", ...
    static std::string zoomText(double zoom);

    // ------------------------------------------------------------------ frame (Frame.cpp)
    void changeSection(int sec = 0, bool updateMusic = true);
    void resetSection(bool songBeginning = false);
    int recalculateSteps(double add = 0);
    void strumLineUpdateY();
    // Whether the keys are held back this frame (a text field or an open list).
    bool keysBlocked() const { return tabs.textHasFocus || tabs.dropDownOpen; }
    // The status text: position, section, beat, step and snap.
    std::string statusText() const;
    // The widgets' changes, by what they edit.
    void onCheckBoxClicked(const std::string& label, bool checked);
    void onStepperChanged(const std::string& name, double value);
    enum class TextField { SplashSkin, EventValue1, EventValue2, StrumTime };
    void onInputTextChanged(TextField field, const std::string& text);

    // ------------------------------------------------------------------ editing (Editing.cpp)
    void addNote(std::optional<double> strum = std::nullopt, std::optional<int> data = std::nullopt,
                 std::optional<int> type = std::nullopt);
    void deleteNote(const Note& note);
    void selectNote(const Note& note);
    void doANoteThing(double cs, int d, int style);
    void changeNoteSustain(double value);
    void changeEventSelected(int change = 0);
    void addSection(double sectionBeats = 4);
    void clearEvents();
    void clearSong();
    void updateNoteUI();
    void updateSectionUI();
    static std::string getEventName(const Dynamic& rows);
    std::vector<Dynamic> getNotes() const;
    // The current section's record.
    ChartSection currentSection() const { return _song.section(size_t(std::max(0, curSec))); }
    // The section at `index` for writing. A record that is not an object (a file's null, number,
    // text or list, which every reader takes as an empty section) is replaced first by a proper
    // empty section with the flags it read as; a null view past the end of the chart.
    ChartSection writableSection(int index);
    ChartSection writableSection() { return writableSection(curSec); }
    // noteTypeMap and noteTypeIntMap from noteTypeList (the Note page's lists).
    void fillNoteTypeMaps();

    // ------------------------------------------------------------------ files (Files.cpp)
    // {"song": the chart}, tab-indented and trimmed, with the events sorted by time first.
    std::string getChartJson();
    // {"song": {"events": the chart's events}}, likewise.
    std::string getEventsJson();
    void saveLevel();
    void saveEvents();
    void autosaveSong();
    // Replaces the chart with the song's file at the current difficulty and starts again; a
    // missing or broken file is logged and the chart stays.
    void loadJson(const std::string& song);
    // The chart of the last autosave, likewise.
    void loadAutosave();
    // The save dialog of the chart and events files; a newer dialog replaces an open one.
    EditorFileDialog _file{
        "chart", {}, "", {"Successfully saved LEVEL DATA.", "Problem saving Level data"}};

    // ------------------------------------------------------------------ audio (Audio.cpp)
    void loadSong();
    void updateWaveform();
    // The end of the chart, ms: the start of the section past the last (at least one section).
    double chartEndTime() const;

    // ------------------------------------------------------------------ ways out
    void openTestPlay();
    void openPlayState();
    void openEditorsMenu();

private:
    void buildScene();
    void handleClick();
    void handleKeys(double elapsed, bool& left);
    void passNotes(double elapsed);
    void tickMetronome();
    void updatePlaybackRate();
    // The music moved by one snap from the rounded beat, backwards or forwards.
    double snappedTime(bool back) const;
    // The rendered note's lane in the chart (0-7), or -1 for an event marker.
    int chartLane(const Note& note) const;
    // The mouse's place in the editor's world.
    double mouseWorldX() const;
    double mouseWorldY() const;
    bool mouseOverGrid() const;
};

}  // namespace editors

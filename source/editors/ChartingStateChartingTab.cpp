// The tab box's "Charting" page: the waveform, metronome, hitsound, volume, playback-rate, vortex,
// warning and scrolling options.

#include "editors/ChartingState.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/util/FlxSave.h>

using flixel::FlxG;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUINumericStepper;

namespace editors {

namespace {

// The option under `key`, written as false first when the store has none.
bool savedOption(const char* key) {
    if (!FlxG::save.data.has(key))
        FlxG::save.data.set(key, false);
    return FlxG::save.data[key].asBool();
}

void saveOption(const char* key, bool value) {
    FlxG::save.data.set(key, value);
    FlxG::save.flush();
}

std::shared_ptr<FlxUICheckBox> optionBox(double x, double y, const std::string& label, bool checked,
                                         int labelWidth = 100) {
    auto box = std::make_shared<FlxUICheckBox>(x, y, nullptr, nullptr, label, labelWidth);
    box->setChecked(checked);
    return box;
}

}  // namespace

void ChartingState::addChartingUI() {
    auto tab_group_chart = std::make_shared<flixel::ui::FlxUI>();
    tab_group_chart->name = "Charting";

    const bool waveInst = savedOption("chart_waveformInst");
    const bool waveVoices = savedOption("chart_waveformVoices");
    waveformUseInstrumental = optionBox(10, 90, "Waveform for Instrumental", waveInst);
    waveformUseInstrumental->callback = [this] {
        waveformUseVoices->setChecked(false);
        saveOption("chart_waveformVoices", false);
        saveOption("chart_waveformInst", waveformUseInstrumental->checked());
        updateWaveform();
    };
    waveformUseVoices = optionBox(waveformUseInstrumental->x + 120, waveformUseInstrumental->y,
                                  "Waveform for Voices", waveVoices);
    waveformUseVoices->callback = [this] {
        waveformUseInstrumental->setChecked(false);
        saveOption("chart_waveformInst", false);
        saveOption("chart_waveformVoices", waveformUseVoices->checked());
        updateWaveform();
    };

    check_mute_inst = optionBox(10, 310, "Mute Instrumental (in editor)", false);
    check_mute_inst->callback = [this] {
        if (FlxG::sound.music)
            FlxG::sound.music->setVolume(check_mute_inst->checked() ? 0 : 1);
    };

    mouseScrollingQuant =
        optionBox(10, 200, "Mouse Scrolling Quantization", savedOption("mouseScrollingQuant"));
    // The wheel snaps as the box shows from the start, not only after a click.
    mouseQuant = mouseScrollingQuant->checked();
    mouseScrollingQuant->callback = [this] {
        saveOption("mouseScrollingQuant", mouseScrollingQuant->checked());
        mouseQuant = mouseScrollingQuant->checked();
    };

    check_vortex = optionBox(10, 160, "Vortex Editor (BETA)", savedOption("chart_vortex"));
    check_vortex->callback = [this] {
        saveOption("chart_vortex", check_vortex->checked());
        vortex = check_vortex->checked();
        reloadGridLayer();
    };

    check_warnings = optionBox(10, 120, "Ignore Progress Warnings", savedOption("ignoreWarnings"));
    check_warnings->callback = [this] {
        saveOption("ignoreWarnings", check_warnings->checked());
        ignoreWarnings = check_warnings->checked();
    };

    auto check_mute_vocals =
        optionBox(check_mute_inst->x + 120, check_mute_inst->y, "Mute Vocals (in editor)", false);
    check_mute_vocals->callback = [this, box = check_mute_vocals.get()] {
        if (vocals)
            vocals->setVolume(box->checked() ? 0 : 1);
    };

    // The frame loop reads the hitsound, metronome and scrolling options from `tabs`.
    playSoundHero = optionBox(check_mute_inst->x, check_mute_vocals->y + 30,
                              "Play Sound (Hero notes)", savedOption("chart_playSoundHero"));
    tabs.playSoundHero = playSoundHero->checked();
    playSoundHero->callback = [this] {
        saveOption("chart_playSoundHero", playSoundHero->checked());
        tabs.playSoundHero = playSoundHero->checked();
    };
    playSoundRival = optionBox(check_mute_inst->x + 120, playSoundHero->y,
                               "Play Sound (Opponent notes)", savedOption("chart_playSoundRival"));
    tabs.playSoundRival = playSoundRival->checked();
    playSoundRival->callback = [this] {
        saveOption("chart_playSoundRival", playSoundRival->checked());
        tabs.playSoundRival = playSoundRival->checked();
    };

    metronome = optionBox(10, 15, "Metronome Enabled", savedOption("chart_metronome"));
    tabs.metronome = metronome->checked();
    metronome->callback = [this] {
        saveOption("chart_metronome", metronome->checked());
        tabs.metronome = metronome->checked();
    };
    metronomeStepper =
        std::make_shared<FlxUINumericStepper>(15, 55, 5, _song.data["bpm"].asFloat(0), 1, 1500, 1);
    metronomeOffsetStepper = std::make_shared<FlxUINumericStepper>(
        metronomeStepper->x + 100, metronomeStepper->y, 25, 0, 0, 1000, 1);
    tabs.metronomeBpm = metronomeStepper->value();
    tabs.metronomeOffset = metronomeOffsetStepper->value();
    blockPressWhileTypingOnStepper.push_back(metronomeStepper);
    blockPressWhileTypingOnStepper.push_back(metronomeOffsetStepper);

    disableAutoScrolling =
        optionBox(metronome->x + 120, metronome->y, "Disable Autoscroll (Not Recommended)",
                  savedOption("chart_noAutoScroll"), 120);
    tabs.disableAutoScrolling = disableAutoScrolling->checked();
    disableAutoScrolling->callback = [this] {
        saveOption("chart_noAutoScroll", disableAutoScrolling->checked());
        tabs.disableAutoScrolling = disableAutoScrolling->checked();
    };

    instVolume = std::make_shared<FlxUINumericStepper>(metronomeStepper->x, 270, 0.1, 1, 0, 1, 1);
    if (FlxG::sound.music)
        instVolume->setValue(FlxG::sound.music->volume());
    instVolume->name = "inst_volume";
    blockPressWhileTypingOnStepper.push_back(instVolume);
    voicesVolume =
        std::make_shared<FlxUINumericStepper>(instVolume->x + 100, instVolume->y, 0.1, 1, 0, 1, 1);
    if (vocals)
        voicesVolume->setValue(vocals->volume());
    voicesVolume->name = "voices_volume";
    blockPressWhileTypingOnStepper.push_back(voicesVolume);

    sliderRate = std::make_shared<flixel::ui::FlxUISlider>(
        [this] { return playbackSpeed; }, [this](double value) { playbackSpeed = value; },
        "playbackSpeed", 120, 120, 0.5, 3, 150, 15, 5, 0xFFFFFFFF, 0xFF000000);
    sliderRate->nameLabel->setText("Playback Rate");
    tab_group_chart->add(sliderRate);

    auto textOver = [&](const FlxUINumericStepper& stepper, const std::string& text) {
        tab_group_chart->add(
            std::make_shared<flixel::text::FlxText>(stepper.x, stepper.y - 15, 0, text));
    };
    textOver(*metronomeStepper, "BPM:");
    textOver(*metronomeOffsetStepper, "Offset (ms):");
    textOver(*instVolume, "Inst Volume");
    textOver(*voicesVolume, "Voices Volume");

    tab_group_chart->add(metronome);
    tab_group_chart->add(disableAutoScrolling);
    tab_group_chart->add(metronomeStepper);
    tab_group_chart->add(metronomeOffsetStepper);
    tab_group_chart->add(waveformUseInstrumental);
    tab_group_chart->add(waveformUseVoices);
    tab_group_chart->add(instVolume);
    tab_group_chart->add(voicesVolume);
    tab_group_chart->add(check_mute_inst);
    tab_group_chart->add(check_mute_vocals);
    tab_group_chart->add(check_vortex);
    tab_group_chart->add(mouseScrollingQuant);
    tab_group_chart->add(check_warnings);
    tab_group_chart->add(playSoundHero);
    tab_group_chart->add(playSoundRival);
    UI_box->addGroup(tab_group_chart);
}

}  // namespace editors

// The chart editor's own assets:
//
//   images/eventArrow         the event column's marker: an amber diamond with a white arrow
//   images/chart_quant        the snap indicator beside the strum line, one frame per snap in
//                             the editor's order (4th, 8th, 12th, ... 192nd), each a pointer
//                             of its own colour with the snap's number
//   sounds/Metronome_Tick     a dry wood-block click
//   sounds/PARTNER_1..4       the partner's hitsounds, one short chirp per lane, rising
//   data/stageList.txt        the stages the editor's list offers (its characters come from
//                             the list the character editor's generator writes)

#include "Canvas.h"
#include "Generator.h"
#include "Lettering.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "SparrowWriter.h"
#include "Synth.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using assetgen::Canvas;

std::vector<uint8_t> eventArrow() {
    constexpr int kSize = 30;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.context();
    cairo_move_to(cr, 15, 1);
    cairo_line_to(cr, 29, 15);
    cairo_line_to(cr, 15, 29);
    cairo_line_to(cr, 1, 15);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFF2A33A);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF5A3300);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The arrow pointing into the lanes.
    cairo_move_to(cr, 8, 13);
    cairo_line_to(cr, 15, 13);
    cairo_line_to(cr, 15, 9);
    cairo_line_to(cr, 22, 15);
    cairo_line_to(cr, 15, 21);
    cairo_line_to(cr, 15, 17);
    cairo_line_to(cr, 8, 17);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFFFFFFF);
    cairo_fill(cr);
    return assetgen::PngWriter::encode(canvas.toPixmap());
}

struct Snap {
    int value;
    uint32_t colour;
};
// In the order the editor steps through them.
const Snap kSnaps[] = {
    {4, 0xFFE0403A},  {8, 0xFF3A6FE0},  {12, 0xFF9A45D8},  {16, 0xFFE8C43A},
    {20, 0xFF8C8C8C}, {24, 0xFFE85FB0}, {32, 0xFFF08A2C},  {48, 0xFF35C8D8},
    {64, 0xFF4CC05A}, {96, 0xFFC8C8C8}, {192, 0xFF8FC8F0},
};

assetgen::Pixmap quantFrame(const Snap& snap, const assetgen::Lettering& type) {
    constexpr int kW = 30, kH = 24;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    // A tag pointing right, towards the strum line.
    cairo_move_to(cr, 1, 2);
    cairo_line_to(cr, 20, 2);
    cairo_line_to(cr, 29, 12);
    cairo_line_to(cr, 20, 22);
    cairo_line_to(cr, 1, 22);
    cairo_close_path(cr);
    Canvas::setColor(cr, snap.colour);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF000000);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const std::string number = std::to_string(snap.value);
    type.path(cr, number, number.size() > 2 ? 9 : 12, 12, 12);
    Canvas::setColor(cr, 0xFFFFFFFF);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF000000);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    return canvas.toPixmap();
}

using namespace assetgen::synth;

std::vector<uint8_t> encode(Track& track, std::size_t frames) {
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

std::vector<uint8_t> metronomeTick() {
    const std::size_t frames = kRate * 8 / 100;
    Track track(frames);
    Instrument block;
    block.wave = Wave::Triangle;
    block.envelope = {0.0005, 0.025, 0.0, 0.015};
    block.gain = 0.7;
    tone(track, block, 1250, 0.0, 0.015);
    tone(track, block, 2500, 0.0, 0.01, 0.3);
    return encode(track, frames);
}

std::vector<uint8_t> partnerChirp(int lane) {
    const std::size_t frames = kRate * 12 / 100;
    Track track(frames);
    Instrument chirp;
    chirp.wave = Wave::Square;
    chirp.envelope = {0.002, 0.05, 0.2, 0.03};
    chirp.gain = 0.25;
    chirp.brightness = 4;
    chirp.vibratoHz = 30;
    chirp.vibratoCents = 80;
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    tone(track, chirp, noteHz(noteNumber(notes[lane])), 0.0, 0.06);
    return encode(track, frames);
}

}  // namespace

ASSETGEN_GENERATOR(chart_editor) {
    tree.add("assets/images/eventArrow.png", eventArrow(), "chart_editor");

    assetgen::Lettering type;
    assetgen::SparrowWriter quant("chart_quant.png");
    for (int i = 0; i < int(std::size(kSnaps)); ++i)
        quant.add({assetgen::frameName("chart_quant", i), quantFrame(kSnaps[i], type), {}});
    quant.writeTo(tree, "assets/images/chart_quant", "chart_editor");

    const std::string sounds = "assets/shared/sounds/";
    tree.add(sounds + "Metronome_Tick.ogg", metronomeTick(), "chart_editor");
    for (int lane = 0; lane < 4; ++lane)
        tree.add(sounds + "PARTNER_" + std::to_string(lane + 1) + ".ogg", partnerChirp(lane),
                 "chart_editor");

    tree.addText("assets/data/stageList.txt",
                 "hallway\ncoach\nfort\nharbor\nplaza\nplazaEvil\nacademy\nacademyEvil\neerie",
                 "chart_editor");
}

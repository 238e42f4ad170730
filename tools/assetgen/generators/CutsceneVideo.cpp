// The cutscene before "l4st-b3ll" in a story run: "videos/cutscenething.mp4", 640 x 360 at 24
// frames a second with a stereo sound track. The hero and the partner walk into the school
// corridor at night, the bell above the classroom door rings, the atlas kid hops out to meet
// them, the hero raises the microphone, and the picture fades to black.
//
// The frames are drawn here with the figure kit and the sound comes from the synth; Debian's
// ffmpeg encodes them (H.264 and AAC in MP4) with fixed settings, so the same build gives the
// same bytes. The environment names the program (BVP_FFMPEG, else "ffmpeg" on the PATH) and
// the length in seconds (BVP_CUTSCENE_SECONDS, default 10); the story runs at the same pace
// whatever the length, only faster.

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "Synth.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace assetgen;
using namespace assetgen::figure;
namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 360, kFps = 24;
constexpr double kPi = 3.14159265358979323846;
constexpr double kFloorY = 300;        // where the feet stand
constexpr double kFigureScale = 0.42;  // figure-kit pixels to clip pixels
constexpr double kDoorX = 470, kBellX = 510;

double seconds() {
    const char* text = std::getenv("BVP_CUTSCENE_SECONDS");
    const double value = text ? std::atof(text) : 10;
    if (!(value >= 1 && value <= 60))
        throw std::runtime_error("BVP_CUTSCENE_SECONDS must be between 1 and 60");
    return value;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// 0 before `from`, 1 after `to`, eased between.
double phase(double u, double from, double to) {
    const double t = clamp01((u - from) / (to - from));
    return t * t * (3 - 2 * t);
}

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t color) {
    cairo_rectangle(cr, x, y, w, h);
    Canvas::setColor(cr, color);
    cairo_fill(cr);
}

// The corridor: wall, moonlit windows, lockers, the classroom door with its bell, the floor.
void drawCorridor(cairo_t* cr, double bellSwing) {
    rect(cr, 0, 0, kWidth, kHeight, 0xFF1E2238);
    rect(cr, 0, 0, kWidth, 26, 0xFF151828);
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 150;
        rect(cr, x - 5, 45, 100, 95, 0xFF3C4260);
        rect(cr, x, 50, 90, 85, 0xFF101640);
        if (i == 1) {
            cairo_arc(cr, x + 58, 78, 14, 0, 2 * kPi);
            Canvas::setColor(cr, 0xFFF2F0DA);
            cairo_fill(cr);
            cairo_arc(cr, x + 52, 74, 14, 0, 2 * kPi);
            Canvas::setColor(cr, 0xFF101640);
            cairo_fill(cr);
        }
        for (int s = 0; s < 4; ++s)
            rect(cr, x + 9 + s * 21, 58 + (s * 29) % 50, 2, 2, 0xCCE8ECFF);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 52;
        rect(cr, x, 160, 48, 110, i % 2 ? 0xFF4C6E8C : 0xFF557A9A);
        rect(cr, x + 38, 205, 4, 14, 0xFF2A3B4C);
        for (int v = 0; v < 3; ++v)
            rect(cr, x + 8, 168 + v * 6, 30, 2, 0xFF2E4458);
    }
    // The classroom door and the bell above it.
    rect(cr, kDoorX - 6, 136, 92, 140, 0xFF4A3424);
    rect(cr, kDoorX, 142, 80, 134, 0xFF7A5236);
    rect(cr, kDoorX + 12, 152, 56, 40, 0xFFB8C6D8);
    cairo_arc(cr, kDoorX + 66, 220, 4, 0, 2 * kPi);
    Canvas::setColor(cr, 0xFFE8C050);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kBellX, 104);
    cairo_rotate(cr, bellSwing);
    cairo_move_to(cr, -16, 24);
    cairo_curve_to(cr, -16, -4, 16, -4, 16, 24);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFD8302E);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    cairo_arc(cr, 0, 26, 4, 0, 2 * kPi);
    Canvas::setColor(cr, 0xFF3A1A1A);
    cairo_fill(cr);
    cairo_restore(cr);
    // The floor: tiles in perspective under a skirting board.
    rect(cr, 0, 270, kWidth, 6, 0xFF2C2A3A);
    rect(cr, 0, 276, kWidth, kHeight - 276, 0xFF6B5A4A);
    for (int i = -6; i <= 12; ++i) {
        cairo_move_to(cr, 320 + i * 40, 276);
        cairo_line_to(cr, 320 + i * 90, kHeight);
    }
    for (double y : {290.0, 310.0, 336.0})
        cairo_move_to(cr, 0, y), cairo_line_to(cr, kWidth, y);
    Canvas::setColor(cr, 0x40000000);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void figureAt(cairo_t* cr, const Look& look, const Pose& pose, double x) {
    cairo_save(cr);
    cairo_translate(cr, x, kFloorY);
    cairo_scale(cr, kFigureScale, kFigureScale);
    drawFigure(cr, look, pose, 0, 0);
    cairo_restore(cr);
}

// A walking pose `stride` (0..1 a step) along; still when not walking.
Pose walking(double stride, bool walks) {
    Pose pose;
    if (!walks)
        return pose;
    const double s = std::sin(stride * 2 * kPi);
    pose.bob = 4 * std::abs(s);
    pose.armL = 0.25 + 0.35 * s;
    pose.armR = 0.25 - 0.35 * s;
    pose.lean = 0.04 * s;
    return pose;
}

// One frame at u = 0..1 of the story.
Pixmap frame(double u, double secondsLong) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.context();
    const double t = u * secondsLong;
    const double ring = phase(u, 0.30, 0.34) * (1 - phase(u, 0.5, 0.56));
    drawCorridor(cr, 0.45 * ring * std::sin(t * 2 * kPi * 3.5));
    if (ring > 0.05) {
        // Rings of sound around the bell.
        for (int k = 0; k < 3; ++k) {
            const double r = 24 + std::fmod(t * 60 + k * 16, 48);
            cairo_arc(cr, kBellX, 116, r, -2.6, -0.5);
            Canvas::setColor(cr, uint32_t(ring * (1 - (r - 24) / 48) * 200) << 24 | 0xFFE08A);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }

    // The pair walks in from the left and stops; they look up at the bell, then at the kid.
    const double walk = phase(u, 0.0, 0.28);
    const bool walks = u < 0.28;
    const double lookUp = ring;
    const double kidIn = phase(u, 0.52, 0.66);
    Pose partnerPose = walking(t * 1.8 + 0.5, walks);
    partnerPose.lookY = -lookUp;
    partnerPose.lookX = kidIn;
    partnerPose.eyes = lookUp > 0.5 ? Eyes::Wide : Eyes::Open;
    figureAt(cr, cast::partnerLook(), partnerPose, -80 + 230 * walk);

    Pose heroPose = walking(t * 1.8, walks);
    heroPose.lookY = -lookUp;
    heroPose.lookX = -kidIn;
    const double raise = phase(u, 0.70, 0.78);
    heroPose.armR = 0.25 - 2.2 * raise;
    heroPose.mouth = raise > 0.5 ? Mouth::Open : Mouth::Smile;
    figureAt(cr, cast::heroLook(), heroPose, -10 + 270 * walk);

    // The kid hops out of the classroom door.
    if (kidIn > 0) {
        Pose kidPose;
        kidPose.lift = 30 * std::abs(std::sin(t * 2 * kPi * 1.2)) * (1 - phase(u, 0.66, 0.7));
        kidPose.mouth = Mouth::Grin;
        kidPose.armL = 0.25 + 1.6 * raise;
        figureAt(cr, cast::pogoLook(), kidPose, kDoorX + 40 - 20 * kidIn);
    }

    const double black = phase(u, 0.88, 1.0);
    if (black > 0)
        rect(cr, 0, 0, kWidth, kHeight, uint32_t(black * 255) << 24);
    return canvas.toPixmap();
}

// The sound track: a walking bass and lead, the bell's strokes, a rising chord at the end.
std::vector<float> soundTrack(double secondsLong) {
    using namespace synth;
    const std::size_t frames = std::size_t(secondsLong * kRate);
    Track track(frames);
    Noise noise(0xC075);
    const double speed = 10.0 / secondsLong;  // the 10-second tempo, sped up for short clips
    const Loop loop{110 * speed, std::max(1, int(std::ceil(secondsLong * 110 * speed / 240)))};

    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.005, 0.1, 0.6, 0.05};
    bass.gain = 0.35;
    melody(track, loop, bass, "A2:4 E3:4 C3:4 E3:4 F2:4 C3:4 G2:4 D3:4");
    Instrument lead;
    lead.wave = Wave::Square;
    lead.envelope = {0.01, 0.1, 0.5, 0.1};
    lead.gain = 0.1;
    lead.brightness = 5;
    melody(track, loop, lead, "-:16 A4:2 C5:2 E5:4 D5:2 C5:2 A4:4 -:16");
    drums(track, loop, Drum::Hat, "x.x.x.x.x.x.x.x.", noise, 0.3, 0.2);

    Instrument bell;
    bell.wave = Wave::Sine;
    bell.envelope = {0.002, 0.6, 0.2, 0.4};
    bell.gain = 0.3;
    bell.detuneCents = 1200 * std::log2(2.76);
    for (int k = 0; k < 6; ++k)
        tone(track, bell, noteHz(noteNumber("E6")), (0.32 + 0.03 * k) * secondsLong, 0.15);
    Instrument pad;
    pad.wave = Wave::Saw;
    pad.envelope = {0.3, 0.3, 0.7, 0.5};
    pad.gain = 0.08;
    pad.brightness = 3;
    for (const char* note : {"A3", "C4", "E4", "A4"})
        tone(track, pad, noteHz(noteNumber(note)), 0.7 * secondsLong, 0.2 * secondsLong);
    return finish(track, frames);
}

// 16-bit stereo PCM in a WAV container.
std::vector<uint8_t> wav(const std::vector<float>& interleaved) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(interleaved.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(2);
    u32(synth::kRate);
    u32(synth::kRate * 4);
    u16(4);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : interleaved)
        u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return out;
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Runs ffmpeg with these arguments, its output into `log`; throws with what it said.
void runFfmpeg(const std::vector<std::string>& args, const fs::path& log) {
    const char* named = std::getenv("BVP_FFMPEG");
    const std::string program = named && *named ? named : "ffmpeg";
    std::vector<char*> argv;
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot run " + program + " (" + std::strerror(error) +
                                 "): the cutscene video needs Debian's ffmpeg; "
                                 "scripts/install-deps installs it");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const auto said = readFile(log);
        throw std::runtime_error(program + " could not encode the cutscene video: " +
                                 std::string(said.begin(), said.end()));
    }
}

// A folder of its own for the frames, removed when done.
struct WorkFolder {
    fs::path path;
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "bvp-cutscene-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the cutscene frames");
        path = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::vector<uint8_t> cutscene() {
    const double length = seconds();
    const int count = int(std::lround(length * kFps));
    WorkFolder work;
    // The frames, drawn a few at a time.
    const unsigned lanes = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::future<void>> drawing;
    for (unsigned lane = 0; lane < lanes; ++lane) {
        drawing.push_back(std::async(std::launch::async, [&, lane] {
            for (int i = int(lane); i < count; i += int(lanes)) {
                char name[32];
                std::snprintf(name, sizeof name, "frame%04d.png", i);
                writeFile(work.path / name,
                          PngWriter::encode(frame(double(i) / (count - 1), length)));
            }
        }));
    }
    for (auto& lane : drawing)
        lane.get();
    writeFile(work.path / "sound.wav", wav(soundTrack(length)));

    const fs::path out = work.path / "cutscene.mp4";
    runFfmpeg({"-nostdin",
               "-hide_banner",
               "-loglevel",
               "error",
               "-y",
               "-framerate",
               std::to_string(kFps),
               "-i",
               (work.path / "frame%04d.png").string(),
               "-i",
               (work.path / "sound.wav").string(),
               "-map",
               "0:v",
               "-map",
               "1:a",
               "-c:v",
               "libx264",
               "-preset",
               "veryfast",
               "-threads",
               "2",
               "-pix_fmt",
               "yuv420p",
               "-c:a",
               "aac",
               "-b:a",
               "128k",
               "-shortest",
               "-map_metadata",
               "-1",
               "-fflags",
               "+bitexact",
               "-flags:v",
               "+bitexact",
               "-flags:a",
               "+bitexact",
               "-movflags",
               "+faststart",
               out.string()},
              work.path / "ffmpeg.log");
    return readFile(out);
}

}  // namespace

ASSETGEN_GENERATOR(cutscene_video) {
    tree.add("assets/videos/cutscenething.mp4", cutscene(), "cutscene_video");
}

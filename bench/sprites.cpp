// Cost per frame of 5,000 sprites on the headless backend: the update step alone, and whole
// frames (update, draw, composition) with drawing skipped and with software drawing.

#include <backend/HeadlessBackend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/math/FlxRandom.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSprites = 5000;

class Crowd : public flixel::FlxState {
public:
    // The fixed seed gives each benchmark the same crowd, so their times can be compared. The four
    // colours are multiples of 0x103050; the largest, 0x40C140, still fits in 24 bits and leaves
    // the alpha byte at FF.
    void create() override {
        flixel::math::FlxRandom rng(7);
        for (int i = 0; i < kSprites; ++i) {
            auto s =
                std::make_shared<flixel::FlxSprite>(rng.float_(-16, 1280), rng.float_(-16, 720));
            // A handful of shared graphics, as sprite sheets are in the game.
            s->makeGraphic(32, 32, 0xFF000000u | uint32_t(0x103050 * (1 + i % 4)));
            s->velocity.set(rng.float_(-30, 30), rng.float_(-30, 30));
            // The periods 3, 5 and 2 share no factor, so each mix of rotated, translucent and
            // antialiased sprites turns up within 30 sprites.
            if (i % 3 == 0)
                s->angle = rng.float_(0, 360);
            if (i % 5 == 0)
                s->alpha = 0.5;
            s->antialiasing = i % 2 == 0;
            add(s);
        }
    }
};

// The backend is set before the application is made, and the window exists before the game is
// added. Two frames then run here, outside the timed loops.
struct Rig {
    std::unique_ptr<lime::app::Application> app;
    std::shared_ptr<flixel::FlxGame> game;
    explicit Rig(backend::HeadlessDrawing drawing) {
        backend::setCurrent(backend::createHeadlessBackend(drawing));
        app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        app->createWindow(attributes);
        game = std::make_shared<flixel::FlxGame>(1280, 720, flixel::FlxGame::factoryOf<Crowd>(), 60,
                                                 60, true, false);
        openfl::Lib::current->addChild(game);
        app->runFrames(2);
    }
    // Takes the game off the display list first, so that list no longer holds it when the rig lets
    // go of its own handle; the application goes last.
    ~Rig() {
        openfl::Lib::current->removeChild(game);
        game.reset();
        app.reset();
    }
};

// Steps the game directly, without the application's frame around it.
void BM_UpdateStep(benchmark::State& state) {
    Rig rig(backend::HeadlessDrawing::None);
    for (auto _ : state)
        rig.game->step(1.0 / 60);
    state.SetLabel("5000 sprites, update only");
}
BENCHMARK(BM_UpdateStep)->Unit(benchmark::kMillisecond);

void BM_FrameNoDrawing(benchmark::State& state) {
    Rig rig(backend::HeadlessDrawing::None);
    for (auto _ : state)
        rig.app->step();
    state.SetLabel("5000 sprites, update + draw, renderer None");
}
BENCHMARK(BM_FrameNoDrawing)->Unit(benchmark::kMillisecond);

// Differs from BM_FrameNoDrawing in the backend's drawing mode alone, so the gap between the two
// is the cost of software drawing.
void BM_FrameOffscreen(benchmark::State& state) {
    Rig rig(backend::HeadlessDrawing::Offscreen);
    for (auto _ : state)
        rig.app->step();
    state.SetLabel("5000 sprites 32x32, update + draw, software renderer 1280x720");
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

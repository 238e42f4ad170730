#include "Main.h"

#include "ClientPrefs.h"
#include "CrashReport.h"
#include "DiscordClient.h"
#include "TitleState.h"
#include "openfl/display/FPS.h"

#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <haxe/CallStack.h>
#include <lime/app/Application.h>
#include <lime/ui/Window.h>
#include <openfl/Lib.h>
#include <openfl/display/Stage.h>
#include <openfl/events/Event.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <unistd.h>

#include <process/ProcessReset.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Raises the update rate before the draw rate and lowers it after, so the update rate never
// falls below the draw rate in between.
void applyFramerate(int rate) {
    if (rate > flixel::FlxG::drawFramerate) {
        flixel::FlxG::updateFramerate = rate;
        flixel::FlxG::drawFramerate = rate;
    } else {
        flixel::FlxG::drawFramerate = rate;
        flixel::FlxG::updateFramerate = rate;
    }
}

}  // namespace

std::shared_ptr<openfl::display::FPS> Main::fpsVar;

// For the whole run, so the settings loaded before the first state reach the engine and the
// options pages need no callback of their own for these.
flixel::util::FlxSubscription Main::settingsSubscription_ =
    ClientPrefs::changed().add(&Main::applySetting);

void Main::applySetting(std::string_view name) {
    if (name == "framerate")
        applyFramerate(ClientPrefs::framerate);
    else if (name == "showFPS" && fpsVar)
        fpsVar->visible = ClientPrefs::showFPS;
}

Main::StateFactory Main::defaultInitialState = [] { return std::make_shared<TitleState>(); };

Main::Main() {
    initialState = defaultInitialState;
    if (stage) {
        init();
    } else {
        addedToStageListener_ = addEventListener(openfl::events::Event::ADDED_TO_STAGE,
                                                 [this](openfl::events::Event& e) { init(&e); });
    }
}

void Main::main() {
    openfl::Lib::current->addChild(std::make_shared<Main>());
}

void Main::init(openfl::events::Event*) {
    addedToStageListener_.cancel();
    setupGame();
}

Main::GameSize Main::fitGame(int stageWidth, int stageHeight, int gameWidth, int gameHeight,
                             double zoom) {
    // A stage with no area (a minimised window) has no zoom to fit: keep the game as it is.
    if (zoom != -1 || stageWidth <= 0 || stageHeight <= 0 || gameWidth <= 0 || gameHeight <= 0)
        return {gameWidth, gameHeight, zoom};
    double ratioX = static_cast<double>(stageWidth) / gameWidth;
    double ratioY = static_cast<double>(stageHeight) / gameHeight;
    double fit = std::min(ratioX, ratioY);
    return {static_cast<int>(std::ceil(stageWidth / fit)),
            static_cast<int>(std::ceil(stageHeight / fit)), fit};
}

void Main::setupGame() {
    int stageWidth = stage ? stage->stageWidth : 0;
    int stageHeight = stage ? stage->stageHeight : 0;
    GameSize size = fitGame(stageWidth, stageHeight, gameWidth, gameHeight, zoom);
    gameWidth = size.width;
    gameHeight = size.height;
    zoom = size.zoom;

    ClientPrefs::loadDefaultKeys();

    addChild(std::make_shared<flixel::FlxGame>(gameWidth, gameHeight, initialState, framerate,
                                               framerate, skipSplash, startFullscreen));

    fpsVar = std::make_shared<openfl::display::FPS>(10, 3);
    addChild(fpsVar);

    if (stage)
        stage->scaleMode = openfl::display::StageScaleMode::NO_SCALE;

    if (fpsVar)
        fpsVar->visible = ClientPrefs::showFPS;

    // The crash handler touches nothing of this object: it stays for as long as the root does.
    openfl::Lib::current->loaderInfo->uncaughtErrorEvents
        ->addEventListener(
            openfl::events::UncaughtErrorEvent::UNCAUGHT_ERROR,
            [](openfl::events::Event& e) {
                if (auto* error = dynamic_cast<openfl::events::UncaughtErrorEvent*>(&e))
                    onCrash(*error);
            })
        .release();
}

namespace {

void printLine(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

[[noreturn]] void endProcess() {
    std::fflush(stdout);
    std::fflush(stderr);
    // _exit: no static destructor or thread left running may turn the exit code into an abort.
    _exit(1);
}

}  // namespace

void Main::onCrash(openfl::events::UncaughtErrorEvent& event) {
    // A crash while handling a crash: the first one is being reported already. When another
    // thread's crash is being reported, that report ends the process.
    if (!CrashReport::beginCrash()) {
        if (!CrashReport::crashClaimedByThisThread())
            for (;;)
                pause();
        endProcess();
    }

    std::string report;
    try {
        report = "\nUncaught Error: " + event.error;
        std::vector<haxe::StackItem> stack = event.exception
                                                 ? haxe::CallStack::exceptionStack(event.exception)
                                                 : haxe::CallStack::exceptionStack();
        std::string error = event.exception ? CrashReport::errorText(event.exception)
                                            : (event.error.empty() ? "null" : event.error);
        std::string path = CrashReport::dumpPath(CrashReport::localNow());

        CrashReport::Report built = CrashReport::build(stack, error);
        report = built.text;
        for (const std::string& line : built.consoleLines)
            printLine(stdout, line);

        std::string failure;
        bool saved = CrashReport::writeDump(path, CrashReport::fileContent(report), failure);

        printLine(stdout, report);
        if (saved)
            printLine(stdout, "Crash dump saved in " + CrashReport::normalizePath(path));
        else
            printLine(stderr, "Crash dump could not be saved: " + failure);
    } catch (...) {
        // Out of memory while building the report: show what there is.
        printLine(stderr, report);
    }

    try {
        lime::app::Application* app = lime::app::Application::current;
        if (app && app->window())
            app->window()->alert(report, "Error!");
        else
            printLine(stderr, "Error!\n" + report);
    } catch (...) {
        printLine(stderr, "Error!\n" + report);
    }

    try {
        DiscordClient::shutdown(0.5);
    } catch (...) {
    }

    endProcess();
}

BVP_PROCESS_RESET(Main, [initial = Main::defaultInitialState] {
    Main::fpsVar.reset();
    Main::defaultInitialState = initial;
});

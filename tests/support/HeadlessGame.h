#pragma once
// A game running on the headless backend, for engine tests: a virtual clock stepped one frame
// at a time, optional offscreen drawing, and a clean engine state per test.

#include <backend/HeadlessBackend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

struct HeadlessGame {
    backend::HeadlessBackend* backend = nullptr;
    std::unique_ptr<lime::app::Application> app;
    std::shared_ptr<flixel::FlxGame> game;

    explicit HeadlessGame(flixel::FlxGame::StateFactory initial, int gameWidth = 1280,
                          int gameHeight = 720,
                          backend::HeadlessDrawing drawing = backend::HeadlessDrawing::None,
                          int windowWidth = 1280, int windowHeight = 720) {
        // Saves of a test never touch the user's own, nor those of a test running beside it.
        static const std::string dataHome = (std::filesystem::temp_directory_path() /
                                             ("bvp-engine-tests-" + std::to_string(::getpid())))
                                                .string();
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        flixel::FlxG::fixedTimestep = true;
        flixel::FlxG::maxElapsed = 0.1;
        flixel::FlxG::timeScale = 1;
        flixel::FlxG::fullscreen = false;
        flixel::FlxG::scaleMode = std::make_shared<flixel::system::scaleModes::RatioScaleMode>();

        auto owned = std::make_unique<backend::HeadlessBackend>(drawing);
        backend = owned.get();
        backend::setCurrent(std::move(owned));
        app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = windowWidth;
        attributes.height = windowHeight;
        attributes.title = "test";
        app->createWindow(attributes);
        game = std::make_shared<flixel::FlxGame>(gameWidth, gameHeight, std::move(initial), 60, 60,
                                                 true, false);
        openfl::Lib::current->addChild(game);
    }

    ~HeadlessGame() {
        openfl::Lib::current->removeChild(game);
        game.reset();
        app.reset();
    }

    int frames(int n) { return app->runFrames(n); }
};

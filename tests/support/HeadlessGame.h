#pragma once
// A game running on the headless backend: a virtual clock stepped one frame at a time,
// optional offscreen drawing, injected keys. Make it inside a GameTest, which gives it a clean
// process and a saves folder of its own.

#include <backend/HeadlessBackend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct HeadlessGame {
    backend::HeadlessBackend* backend = nullptr;
    std::unique_ptr<lime::app::Application> app;
    std::shared_ptr<flixel::FlxGame> game;

    explicit HeadlessGame(flixel::FlxGame::StateFactory initial, int gameWidth = 1280,
                          int gameHeight = 720,
                          backend::HeadlessDrawing drawing = backend::HeadlessDrawing::None,
                          int windowWidth = 1280, int windowHeight = 720);
    ~HeadlessGame();

    int frames(int n) { return app->runFrames(n); }

    // Steps frames until `done` holds (checked before each frame) or `limit` frames have run;
    // the result says which, and after how many frames.
    ::testing::AssertionResult runUntil(const std::function<bool()>& done, int limit);

    // A key (engine key code) goes down or up; the next frame sees it.
    void press(int keyCode);
    void release(int keyCode);
    // A key goes down for one frame, then up for one frame.
    void tap(int keyCode);
    // A key tapped while another is held; the held key comes up after it, for one more frame.
    void tapWith(int held, int keyCode);

    // The mouse moves to a point of the window, then one frame runs.
    void moveMouse(double x, double y);
    // A left click at a point of the window: the mouse moves there, goes down and comes up,
    // with a frame after each.
    void click(double x, double y);
    // Text typed on the keyboard (text input, as a focused field takes it), then one frame.
    void type(const std::string& text);
};

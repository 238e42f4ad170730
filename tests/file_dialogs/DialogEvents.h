/*
 * Subscribes on construction to a file reference's select, complete, cancel and I/O error events
 * and records the type of each as it arrives, so a test can compare the whole sequence.
 */
#pragma once
// What a file reference told its listeners, in order, for the file-dialog tests.

#include <flixel/util/FlxSubscription.h>
#include <openfl/events/Event.h>
#include <openfl/events/IOErrorEvent.h>
#include <openfl/net/FileReference.h>

#include <string>
#include <vector>

struct DialogEvents {
    std::vector<std::string> heard;
    std::vector<flixel::util::FlxSubscription> tokens;

    explicit DialogEvents(openfl::net::FileReference& file) {
        using openfl::events::Event;
        for (const char* type : {Event::SELECT, Event::COMPLETE, Event::CANCEL,
                                 openfl::events::IOErrorEvent::IO_ERROR}) {
            // The listener holds this object's address, so a DialogEvents must stay where it was
            // built while the reference can still fire.
            tokens.push_back(
                file.addEventListener(type, [this](Event& e) { heard.push_back(e.type); }));
        }
    }
};

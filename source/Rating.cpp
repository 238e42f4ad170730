#include "Rating.h"

#include "ClientPrefs.h"
#include "PlaySession.h"

#include <Log.h>

Rating::Rating(const std::string& name)
    : name(name),
      image(name),
      counter(name + "s"),
      hitWindow(ClientPrefs::getField(name + "Window").asInt(0)) {}

void Rating::increase(int amount) {
    int* value = PlaySession::instance ? PlaySession::instance->counterNamed(counter) : nullptr;
    if (value == nullptr) {
        TRACE("No play-state counter \"" + counter + "\" to increase");
        return;
    }
    *value += amount;
}

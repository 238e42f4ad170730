#pragma once
// An event of the display list: a type name and the object it was dispatched on.

#include <string>

namespace openfl::events {

class EventDispatcher;

class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* FULLSCREEN = "fullScreen";
    // The outcomes of a file dialog (FileReference).
    static constexpr const char* SELECT = "select";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    void preventDefault() {
        if (cancelable)
            defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Stops the remaining listeners of this dispatch.
    void stopImmediatePropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    bool defaultPrevented_ = false;
    bool stopped_ = false;
};

}  // namespace openfl::events

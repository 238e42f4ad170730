#pragma once
// The application's window: its size and full-screen state through the backend, its stage, and
// alert boxes over it.

#include <backend/Backend.h>

#include <memory>
#include <string>

namespace openfl::display {
class Stage;
}

namespace lime::app {
class Application;
}

namespace lime::ui {

class Window {
public:
    Window(lime::app::Application* application, const backend::WindowAttributes& attributes);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    lime::app::Application* application = nullptr;
    backend::WindowAttributes attributes;
    std::shared_ptr<openfl::display::Stage> stage;

    // Client area in pixels.
    int width() const;
    int height() const;
    // Asks the backend for a new client size; the stage follows when the window reports it.
    void resize(int width, int height);

    bool fullscreen() const;
    // Enters or leaves full screen; the stage dispatches "fullScreen" when the state changes.
    void setFullscreen(bool on);

    const std::string& title() const { return attributes.title; }
    void setTitle(const std::string& title);

    // A message box over the window (stderr when there is no display).
    void alert(const std::string& message = "", const std::string& title = "");

    // The backend reported a new client size.
    void onResized(int width, int height);
};

}  // namespace lime::ui

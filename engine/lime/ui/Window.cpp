/*
 * Ties the backend's window to a stage that holds the display root. Sizes and the full-screen
 * state are read live from the backend, while attributes keeps the title and the last mode set
 * here.
 */
#include <lime/ui/Window.h>

#include <openfl/Lib.h>
#include <openfl/display/Stage.h>

namespace lime::ui {

Window::Window(lime::app::Application* application, const backend::WindowAttributes& attributes)
    : application(application), attributes(attributes) {
    // The size comes from the backend, not from attributes, so the backend's window has to be open
    // already.
    stage = std::make_shared<openfl::display::Stage>(this, width(), height());
    stage->color = attributes.background;
    // Must come before the two reads of Lib::current below, so that they see the root left by the
    // reset.
    openfl::Lib::resetRoot();
    stage->loaderInfo = openfl::Lib::current->loaderInfo;
    stage->addChild(openfl::Lib::current);
}

Window::~Window() {
    if (stage)
        stage->removeChildren();
}

int Window::width() const {
    return backend::current().windowWidth();
}
int Window::height() const {
    return backend::current().windowHeight();
}

void Window::resize(int width, int height) {
    backend::current().setWindowSize(width, height);
}

bool Window::fullscreen() const {
    return backend::current().isFullscreen();
}

void Window::setFullscreen(bool on) {
    if (fullscreen() == on)
        return;
    backend::current().setFullscreen(on);
    attributes.fullscreen = on;
    if (stage)
        stage->dispatchFullScreen(on, true);
}

void Window::setTitle(const std::string& title) {
    attributes.title = title;
    backend::current().setTitle(title);
}

void Window::alert(const std::string& message, const std::string& title) {
    backend::current().alert(message, title);
}

void Window::onResized(int width, int height) {
    // A report of the size the stage already has is dropped, so it causes no second stage resize.
    if (stage && (stage->stageWidth != width || stage->stageHeight != height)) {
        stage->resize(width, height);
    }
}

}  // namespace lime::ui

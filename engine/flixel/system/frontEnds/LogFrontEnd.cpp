/*
 * Prefixes each message with its severity and passes it to the trace output unless logging is off.
 * The caller's location is handed through every step, since taking it here would name this file
 * instead.
 */
#include <flixel/system/frontEnds/LogFrontEnd.h>

#include <Log.h>

namespace flixel::system::frontEnds {

namespace {
void emit(bool enabled, const std::source_location& where, const std::string& text) {
    if (enabled)
        haxe::Log::trace(where.file_name(), int(where.line()), text);
}
}  // namespace

void LogFrontEnd::add(const std::string& text, std::source_location where) {
    emit(enabled, where, text);
}

void LogFrontEnd::notice(const std::string& text, std::source_location where) {
    emit(enabled, where, "[NOTICE] " + text);
}

void LogFrontEnd::warn(const std::string& text, std::source_location where) {
    emit(enabled, where, "[WARNING] " + text);
}

void LogFrontEnd::error(const std::string& text, std::source_location where) {
    emit(enabled, where, "[ERROR] " + text);
}

}  // namespace flixel::system::frontEnds

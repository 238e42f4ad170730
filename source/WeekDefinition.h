#pragma once
// The week file record: the week's songs with their free-play icons and colours, the story
// menu's characters, background and title, unlock rules and difficulty names. A view over the
// parsed file; fields it does not name are kept. A missing list or text reads as null, a
// missing flag as false.

#include <Dynamic.h>

#include <optional>
#include <string>

class WeekDefinition {
public:
    WeekDefinition() = default;
    explicit WeekDefinition(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    bool isNull() const { return data.isNull(); }

    // [[song name, icon name, [r, g, b]], ...]
    Dynamic songs() const { return data["songs"]; }
    Dynamic weekCharacters() const { return data["weekCharacters"]; }
    std::optional<std::string> weekBackground() const { return text("weekBackground"); }
    std::optional<std::string> weekBefore() const { return text("weekBefore"); }
    std::optional<std::string> storyName() const { return text("storyName"); }
    std::optional<std::string> weekName() const { return text("weekName"); }
    Dynamic freeplayColor() const { return data["freeplayColor"]; }
    bool startUnlocked() const { return data["startUnlocked"].asBool(); }
    bool hiddenUntilUnlocked() const { return data["hiddenUntilUnlocked"].asBool(); }
    bool hideStoryMode() const { return data["hideStoryMode"].asBool(); }
    bool hideFreeplay() const { return data["hideFreeplay"].asBool(); }
    // The week's own difficulty names as one text; null when the file has none.
    std::optional<std::string> difficulties() const { return text("difficulties"); }

private:
    std::optional<std::string> text(const char* key) const;
};

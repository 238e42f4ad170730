/*
 * Fills one row from its arguments and takes its folder from the mod directory current at
 * construction.
 */
#include "SongMetadata.h"

#include "Paths.h"

#include <utility>

SongMetadata::SongMetadata(std::string song, int week, std::string songCharacter, uint32_t color)
    : songName(std::move(song)),
      week(week),
      songCharacter(std::move(songCharacter)),
      color(color),
      folder(Paths::currentModDirectory) {}

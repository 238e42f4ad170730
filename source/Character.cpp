/*
 * Builds a sprite from a character's JSON record and keeps it animated. The constructor loads the
 * sheet, registers the animations with their offsets and settles the idle style before the first
 * dance, and each step builds on the one before. From then on update decides when a pose has ended
 * and hands over to dance, which plays through playAnim so that the drawing offset follows the
 * animation. While specialAnim is set dance does nothing, so code that ends a special pose must
 * clear the flag first.
 */
#include "Character.h"

#include "CharacterDefinition.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "JsonAsset.h"
#include "Paths.h"
#include "PlaySession.h"
#include "RunningPlay.h"
#include "Song.h"
#include "TroopersBG.h"
#include "animateatlas/AtlasFrameMaker.h"

#include <CheckedInt.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

std::string characterPath(const std::string& name) {
    // The name goes into the path as given, so callers check it first.
    return "assets/characters/" + name + ".json";
}

// The record of a character file, or null (with a log line) when it is unreadable or not a
// JSON object. A missing file is the ordinary fallback case and is not reported.
Dynamic readCharacterFile(const std::string& name) {
    return readJsonObjectAsset(characterPath(name), "character", false);
}

}  // namespace

Character::Character(double x, double y, const std::string& character, bool isPlayer)
    : flixel::FlxSprite(x, y), isPlayer(isPlayer) {
    curCharacter = character;
    antialiasing = ClientPrefs::globalAntialiasing;

    // A name that would leave the characters folder is treated like a missing file.
    Dynamic record;
    if (Paths::isSafeAssetName(curCharacter, "character"))
        record = readCharacterFile(curCharacter);
    if (record.isNull())
        record = readCharacterFile(DEFAULT_CHARACTER);
    if (record.isNull()) {
        // Nothing to build from: an empty character the state can still run with.
        TRACE("Character file missing: neither \"" + curCharacter + "\" nor \"" +
              DEFAULT_CHARACTER + "\" could be read");
        return;
    }
    const CharacterDefinition json(record);
    if (const auto missing = json.missingMainKeys(); !missing.empty()) {
        std::string list;
        for (const auto& key : missing)
            list += (list.empty() ? "" : ", ") + key;
        TRACE("Character \"" + curCharacter + "\" has no " + list + "; using the defaults");
    }

    const std::optional<std::string> image = json.image();
    // A record without an image looks for a sheet literally called "null".
    loadSheet(image.value_or("null"));
    imageFile = image;

    const std::optional<double> scaleValue = json.scale();
    // A scale of exactly 1 skips the block. A missing one counts as 0, which gives a width of 0
    // and so keeps the sheet's size. Otherwise the width is multiplied: 150 at 1.5 becomes 225.
    if (!(scaleValue && *scaleValue == 1)) {
        jsonScale = scaleValue.value_or(0);
        const std::optional<int> newWidth = toIntInRange(width * jsonScale, INT_MIN, INT_MAX);
        if (!newWidth) {
            TRACE("Character \"" + curCharacter + "\" has a scale of " +
                  Dynamic::formatFloat(jsonScale) +
                  " that no sprite size can take; keeping its sheet's size");
        } else if (*newWidth > 0) {
            setGraphicSize(*newWidth);
        }
        updateHitbox();
    }

    positionArray = json.position();
    cameraPosition = json.cameraPosition();
    healthIcon = json.healthIcon();
    singDuration = json.singDuration();
    flipX = json.flipX();
    if (json.noAntialiasing()) {
        antialiasing = false;
        noAntialiasing = true;
    }
    if (const auto colours = json.healthbarColors())
        healthColorArray = *colours;
    // Smoothing stays on only if both the character file and the player's setting allow it.
    antialiasing = !noAntialiasing;
    if (!ClientPrefs::globalAntialiasing)
        antialiasing = false;

    animationsArray = json.animations();
    if (!animationsArray.empty()) {
        for (const CharacterAnimation& anim : animationsArray) {
            const std::vector<int> indices = anim.indices();
            // An entry that lists indices plays just those frames of its prefix; one without them
            // takes the whole prefix.
            if (!indices.empty()) {
                animation.addByIndices(anim.anim(), anim.name(), indices, "", anim.fps(),
                                       anim.loop());
            } else {
                animation.addByPrefix(anim.anim(), anim.name(), anim.fps(), anim.loop());
            }
            if (const auto offsets = anim.offsets())
                addOffset(anim.anim(), (*offsets)[0], (*offsets)[1]);
        }
    } else {
        quickAnimAdd("idle", "Hero idle dance");
    }
    // Taken before the player's mirroring below, so it holds the direction given by the file.
    originalFlipX = flipX;

    // Looked up in the offset table, so a miss animation counts here once addOffset has been
    // called for it.
    for (const char* miss : {"singLEFTmiss", "singDOWNmiss", "singUPmiss", "singRIGHTmiss"}) {
        if (animOffsets.count(miss))
            hasMissAnimations = true;
    }
    // Must follow the registration of the animations, whose names it tests, and precede dance,
    // which reads danceIdle.
    recalculateDanceIdle();
    dance();

    if (isPlayer)
        flipX = !flipX;

    if (curCharacter == "pepper-speaker") {
        skipDance = true;
        loadMappedAnims();
        playAnim("shoot1");
    }
}

// The tests run in order of priority: Animation.json wins over a .txt file, and an image with
// neither is taken for a sparrow sheet.
Character::SheetKind Character::sheetKindOf(const std::string& imageKey) {
    using openfl::utils::AssetType;
    if (Paths::assetExists("images/" + imageKey + "/Animation.json", AssetType::TEXT))
        return SheetKind::Texture;
    if (Paths::assetExists("images/" + imageKey + ".txt", AssetType::TEXT))
        return SheetKind::Packer;
    return SheetKind::Sparrow;
}

// Finds the image path without building the character. It uses the same fallback character as the
// constructor, so the two must be changed together. Texture sheets give no path.
std::optional<std::string> Character::sheetImage(const std::string& character) {
    // Names are checked without a log line: the constructor gives it.
    Dynamic record;
    if (lime::utils::Assets::isSafeRelativePath(character))
        record = readCharacterFile(character);
    if (record.isNull())
        record = readCharacterFile(DEFAULT_CHARACTER);
    const std::optional<std::string> image = CharacterDefinition(record).image();
    if (!image || !lime::utils::Assets::isSafeRelativePath(*image) ||
        sheetKindOf(*image) == SheetKind::Texture)
        return std::nullopt;
    return Paths::getPath("images/" + *image + ".png", openfl::utils::AssetType::IMAGE);
}

void Character::loadSheet(const std::string& imageKey) {
    // A refused key leaves the sprite without frames from here.
    if (!Paths::isSafeAssetKey(imageKey, "character image"))
        return;
    switch (sheetKindOf(imageKey)) {
        case SheetKind::Packer:
            setFrames(Paths::packerFrames(imageKey));
            break;
        case SheetKind::Sparrow:
            setFrames(Paths::sparrowFrames(imageKey));
            break;
        case SheetKind::Texture:
            setFrames(animateatlas::AtlasFrameMaker::construct(imageKey));
            break;
    }
}

void Character::update(double elapsed) {
    if (!debugMode && animation.curAnim) {
        if (heyTimer > 0) {
            const double rate = PlaySession::instance ? PlaySession::instance->playbackRate() : 1;
            // The timer runs at the play's speed: at rate 2, 0.016 seconds of frame time take
            // 0.032 off it.
            heyTimer -= elapsed * rate;
            if (heyTimer <= 0) {
                const std::string current = animation.name();
                if ((specialAnim && current == "hey") || current == "cheer") {
                    // Cleared before the call, because dance returns at once while it is set.
                    specialAnim = false;
                    dance();
                }
                heyTimer = 0;
            }
        } else if (specialAnim && animation.curAnim->finished) {
            specialAnim = false;
            dance();
        }

        if (curCharacter == "pepper-speaker")
            updateSpeaker();

        if (!isPlayer) {
            if (animation.name().starts_with("sing"))
                holdTimer += elapsed;
            const auto& music = flixel::FlxG::sound.music;
            const double pitch = music ? music->pitch() : 1;
            // The hold limit shrinks as the music's pitch rises. With a stepCrochet of 150 and a
            // singDuration of 4 it is 150 * 0.0011 * 4 = 0.66 at pitch 1, and 0.33 at pitch 2.
            if (holdTimer >= Conductor::stepCrochet * (0.0011 / pitch) * singDuration) {
                dance();
                holdTimer = 0;
            }
        }

        // Checked again because the steps above may have switched the animation. A finished "idle"
        // goes on to "idle-loop" if that exists.
        if (animation.curAnim && animation.curAnim->finished) {
            const std::string follow = animation.name() + "-loop";
            if (animation.exists(follow))
                playAnim(follow);
        }
    }
    // Outside the condition above, so the sprite still updates in debug mode.
    flixel::FlxSprite::update(elapsed);
}

void Character::updateSpeaker() {
    // The notes are sorted by time, so looking at the front one is enough. At most one shot is
    // fired per update; further notes that are due wait for the next.
    if (!animationNotes.empty() && animationNotes.front()[0].asFloat() < Conductor::songPosition) {
        // A second value above 2 gives shoot3 or shoot4, anything else shoot1 or shoot2, as the
        // random step adds 0 or 1.
        int shot = animationNotes.front()[1].asInt() > 2 ? 3 : 1;
        shot += flixel::FlxG::random.int_(0, 1);
        playAnim("shoot" + std::to_string(shot), true);
        animationNotes.erase(animationNotes.begin());
    }
    if (animation.curAnim && animation.curAnim->finished) {
        // Keep the tail of the shot cycling; a short shot starts from its first frame.
        const int start = std::max(0, animation.curAnim->numFrames() - 3);
        playAnim(animation.name(), false, false, start);
    }
}

void Character::dance() {
    if (debugMode || skipDance || specialAnim)
        return;
    if (danceIdle) {
        // Flipped before it is read, so successive dances alternate sides.
        danced = !danced;
        playAnim((danced ? "danceRight" : "danceLeft") + idleSuffix);
    } else if (animation.exists("idle" + idleSuffix)) {
        playAnim("idle" + idleSuffix);
    }
}

void Character::playAnim(const std::string& animName, bool force, bool reversed, int frame) {
    // Any animation played here ends the special state, so a caller that wants a special pose must
    // set the flag after this call.
    specialAnim = false;
    animation.play(animName, force, reversed, frame);
    const auto found = animOffsets.find(animName);
    if (found != animOffsets.end())
        offset.set(found->second[0], found->second[1]);
    else
        offset.set(0, 0);

    // Sets which side the next dance takes. After singLEFT danced is true, so dance flips it and
    // plays danceLeft; after singRIGHT it plays danceRight.
    if (curCharacter.starts_with("partner")) {
        if (animName == "singLEFT")
            danced = true;
        else if (animName == "singRIGHT")
            danced = false;
        else if (animName == "singUP" || animName == "singDOWN")
            danced = !danced;
    }
}

void Character::recalculateDanceIdle() {
    const bool last = danceIdle;
    danceIdle =
        animation.exists("danceLeft" + idleSuffix) && animation.exists("danceRight" + idleSuffix);
    // The first call picks the beat count outright. Later calls adjust the present value, and only
    // if the idle style has changed.
    if (settingCharacterUp) {
        danceEveryNumBeats = danceIdle ? 1 : 2;
    } else if (last != danceIdle) {
        // Going over to left and right dances halves the interval, going back doubles it: 2
        // becomes 1, 3 becomes 1.5 and rounds to 2, and 1 stays 1 because of the lower limit.
        double value = danceEveryNumBeats * (danceIdle ? 0.5 : 2.0);
        value = std::max(value, 1.0);
        danceEveryNumBeats = int(std::floor(value + 0.5));
    }
    settingCharacterUp = false;
}

void Character::addOffset(const std::string& name, double x, double y) {
    // A second offset for the same name replaces the first.
    animOffsets[name] = {x, y};
}

void Character::quickAnimAdd(const std::string& name, const std::string& anim) {
    animation.addByPrefix(name, anim, 24, false);
}

void Character::loadMappedAnims() {
    const std::string folder =
        Paths::toSongPath(PlaySession::SONG.isNull() ? std::string() : PlaySession::SONG.song());
    if (Paths::isSafeAssetName(folder, "song")) {
        // A chart error is logged and play goes on; the speaker then has no shots from it.
        try {
            const SongChart chart = Song::loadFromJson("pepperspeaker", folder);
            for (const Dynamic& section : chart.notes().items()) {
                for (const Dynamic& note : section["sectionNotes"].items())
                    animationNotes.push_back(note);
            }
        } catch (const ChartError& error) {
            TRACE("No shot chart for the speaker in \"" + folder + "\": " + error.what());
        }
    }
    // updateSpeaker looks only at the front note, so the list must be in time order. The stable
    // sort keeps notes with equal times in chart order.
    std::stable_sort(animationNotes.begin(), animationNotes.end(),
                     [](const Dynamic& a, const Dynamic& b) { return sortAnims(a, b) < 0; });
    // The fort's runners are shot on the speaker's shots, so they take the same sorted notes
    // (also none, rather than an earlier song's); the speaker then uses up its own copy.
    TroopersBG::animationNotes = animationNotes;
}

int Character::sortAnims(const Dynamic& a, const Dynamic& b) {
    const double ta = a[0].asFloat();
    const double tb = b[0].asFloat();
    if (ta < tb)
        return -1;
    if (ta > tb)
        return 1;
    return 0;
}

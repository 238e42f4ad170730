/*
 * Loads font faces through FreeType and keeps the process-wide list that text looks names up in. A
 * face is built from bytes the Font owns, and its names are read once at that time. A lookup tries
 * the registered fonts first and then the asset libraries, registering what it loads so that the
 * next lookup finds it in the list. The list and the set of failed assets are shared without
 * locking, so calls must stay on one thread.
 */
#include <openfl/text/Font.h>

#include <Log.h>
#include <lime/utils/Assets.h>
#include <openfl/text/FreeTypeLibrary.h>
#include <openfl/text/TextLayout.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace openfl::text {
namespace {

std::vector<std::shared_ptr<Font>>& registry() {
    static std::vector<std::shared_ptr<Font>> fonts;
    return fonts;
}

// Asset fonts that could not be loaded: text asks for its font on every change, and a broken
// file is read and reported once.
std::set<std::string>& failedAssets() {
    static std::set<std::string> ids;
    return ids;
}

// UTF-16 big-endian (Unicode and Windows records) to UTF-8.
std::string fromUtf16be(const FT_Byte* data, FT_UInt length) {
    std::string out;
    // An odd last byte is ignored, since a unit needs two.
    for (FT_UInt i = 0; i + 1 < length; i += 2) {
        char32_t unit = char32_t(data[i] << 8 | data[i + 1]);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < length) {
            const char32_t low = char32_t(data[i + 2] << 8 | data[i + 3]);
            if (low >= 0xDC00 && low < 0xE000) {
                // The pair D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of 2, on top of the loop's own, passes over the low half.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, unit);
    }
    return out;
}

// The full name record: Windows English first, then any Unicode record, then Macintosh Roman
// (read as Latin-1, which covers the names fonts carry in practice).
std::string fullNameOf(FT_Face face) {
    std::string unicode, mac;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName record;
        if (FT_Get_Sfnt_Name(face, i, &record) != 0 || record.name_id != TT_NAME_ID_FULL_NAME)
            continue;
        if (record.platform_id == TT_PLATFORM_MICROSOFT) {
            std::string name = fromUtf16be(record.string, record.string_len);
            // Only U.S. English ends the search at once. The first record in another Windows
            // language is kept as a fallback, on a par with the Apple Unicode ones, so table order
            // decides between them.
            if (record.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES)
                return name;
            if (unicode.empty())
                unicode = name;
        } else if (record.platform_id == TT_PLATFORM_APPLE_UNICODE && unicode.empty()) {
            unicode = fromUtf16be(record.string, record.string_len);
        } else if (record.platform_id == TT_PLATFORM_MACINTOSH && mac.empty()) {
            for (FT_UInt b = 0; b < record.string_len; ++b)
                appendUtf8(mac, char32_t(record.string[b]));
        }
    }
    return !unicode.empty() ? unicode : mac;
}

}  // namespace

std::shared_ptr<Font> Font::fromBytes(std::vector<uint8_t> bytes, std::string assetPath) {
    if (bytes.empty())
        return nullptr;
    std::shared_ptr<Font> font(new Font());
    // The bytes move into the font before the face is opened because FreeType reads from this
    // buffer without copying it. The vector must not be changed afterwards, or the face would
    // point at freed memory.
    font->bytes_ = std::move(bytes);
    FT_Face face = nullptr;
    // Index 0 opens the first face of a collection. On failure face_ is still null, so the
    // destructor has nothing to release.
    if (FT_New_Memory_Face(freeTypeLibrary(), font->bytes_.data(), FT_Long(font->bytes_.size()), 0,
                           &face) != 0)
        return nullptr;
    font->face_ = face;
    font->assetPath_ = std::move(assetPath);
    font->family_ = face->family_name ? face->family_name : "";
    font->style_ = face->style_name ? face->style_name : "";
    font->fontName_ = fullNameOf(face);
    // Without a full name, family "Foo" and style "Bold" give "Foo Bold", while style "Regular"
    // gives just "Foo".
    if (font->fontName_.empty()) {
        font->fontName_ = font->family_;
        if (!font->style_.empty() && font->style_ != "Regular")
            font->fontName_ += " " + font->style_;
    }
    font->cff_ = font->bytes_.size() >= 4 && std::memcmp(font->bytes_.data(), "OTTO", 4) == 0;
    return font;
}

std::shared_ptr<Font> Font::fromFile(const std::string& file, std::string assetPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return fromBytes(std::move(bytes), std::move(assetPath));
}

// The face is closed here, before the members are destroyed, so its bytes are still there. The
// FreeType library is never shut down, which lets fonts in the static registry be released at
// process exit.
Font::~Font() {
    if (face_)
        FT_Done_Face(face_);
}

void Font::registerFont(const std::shared_ptr<Font>& font) {
    // Nothing checks for duplicates: when two fonts share a name, find returns the one registered
    // first.
    if (font)
        registry().push_back(font);
}

std::vector<std::shared_ptr<Font>> Font::enumerateFonts() {
    return registry();
}

std::shared_ptr<Font> Font::find(const std::string& nameOrPath) {
    // An empty name must stop here, or it would match a font registered without an asset path.
    if (nameOrPath.empty())
        return nullptr;
    for (const auto& font : registry()) {
        if (font->fontName_ == nameOrPath || font->assetPath_ == nameOrPath)
            return font;
    }
    // A font file of the asset libraries that was not registered at start-up.
    if (failedAssets().count(nameOrPath) ||
        !lime::utils::Assets::exists(nameOrPath, lime::utils::AssetType::FONT))
        return nullptr;
    const std::string file = lime::utils::Assets::getPath(nameOrPath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        failedAssets().insert(nameOrPath);
        TRACE("Font: the font file of " + nameOrPath + " is missing (" + file + ")");
        return nullptr;
    }
    // The identifier is passed on as the asset path, so later lookups by it, or by the font's full
    // name, end in the loop above.
    auto font = fromFile(file, nameOrPath);
    if (!font) {
        failedAssets().insert(nameOrPath);
        TRACE("Font: the font file of " + nameOrPath + " is unreadable: " + file +
              " is not a font FreeType can read");
        return nullptr;
    }
    registerFont(font);
    return font;
}

std::shared_ptr<Font> Font::findOrDefault(const std::string& nameOrPath) {
    if (auto font = find(nameOrPath))
        return font;
    // Returning before the name is recorded leaves its message to be logged once a fallback font
    // exists.
    if (registry().empty())
        return nullptr;
    // Said once per name, not once per text change.
    static std::set<std::string> reported;
    if (reported.insert(nameOrPath).second)
        TRACE("Font: no font \"" + nameOrPath + "\"; using " + registry().front()->fontName_);
    return registry().front();
}

void Font::resetRegistry() {
    // Fonts still held elsewhere live on through their shared pointers. The names findOrDefault
    // has reported are not forgotten.
    registry().clear();
    failedAssets().clear();
}

}  // namespace openfl::text

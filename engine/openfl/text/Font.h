#pragma once
// A font face (TrueType or OpenType, TrueType or CFF outlines) read by FreeType, and the
// process-wide registry of fonts that text can name.
//
// Text names a font either by the full name its file carries (SFNT name ID 4: "VCR OSD Mono")
// or by its asset identifier ("assets/fonts/vcr.ttf"); both give the same registered face.
//
//   Font::registerFont(Font::fromFile(root + "assets/fonts/vcr.ttf", "assets/fonts/vcr.ttf"));
//   auto vcr = Font::find("VCR OSD Mono");  // == Font::find("assets/fonts/vcr.ttf")

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace openfl::text {

class Font {
public:
    /** A face from the bytes of a font file; null when FreeType cannot read them. `assetPath`
     *  is the identifier the face is also found under ("" for none). */
    static std::shared_ptr<Font> fromBytes(std::vector<uint8_t> bytes, std::string assetPath = "");
    /** A face from a file on disk; null when it is missing or not a font. */
    static std::shared_ptr<Font> fromFile(const std::string& file, std::string assetPath = "");

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /** The full name from the font data (name ID 4), else family and style. */
    const std::string& fontName() const { return fontName_; }
    const std::string& fontFamily() const { return family_; }
    const std::string& fontStyle() const { return style_; }
    const std::string& assetPath() const { return assetPath_; }
    /** Whether the outlines are CFF (an "OTTO" OpenType file). */
    bool hasCffOutlines() const { return cff_; }
    /** The FreeType face (for the glyph cache). */
    FT_FaceRec_* face() const { return face_; }

    // ---- registry
    /** Adds a font to the registry (a null font is ignored). */
    static void registerFont(const std::shared_ptr<Font>& font);
    /** Every registered font, in registration order. */
    static std::vector<std::shared_ptr<Font>> enumerateFonts();
    /**
     * The registered font of that full name or asset identifier. An identifier that no
     * registered font carries but the asset libraries hold is loaded from them and registered.
     * Null when neither gives a font; a library's font file that is missing or unreadable is
     * reported once, and not tried again until the registry is emptied.
     */
    static std::shared_ptr<Font> find(const std::string& nameOrPath);
    /** find(), else the first registered font (text still shows when a name is wrong); null
     *  when no font is registered at all. */
    static std::shared_ptr<Font> findOrDefault(const std::string& nameOrPath);
    /** Empties the registry and forgets the font files that failed (tests). */
    static void resetRegistry();

private:
    Font() = default;

    std::vector<uint8_t> bytes_;  // FreeType reads the face from here for its whole life
    FT_FaceRec_* face_ = nullptr;
    std::string fontName_, family_, style_, assetPath_;
    bool cff_ = false;
};

}  // namespace openfl::text

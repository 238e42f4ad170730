#pragma once
// A renderer that holds a window frame back until its end and lets it through only when it
// would show something other than the frame last shown: a menu standing still costs its
// update and the building of its draw list, not the filling of the window's pixels.
//
// The frame is the same when its commands are (sizes, targets, clips, clear colours, every
// quad's corners, colour, blend and smoothing) and every texture sampled has the stamp it had
// (Texture::stamp: an upload or drawing into a target renews it). Whatever cannot be told
// apart so lets the frame through: a quad with a shader of its own (its uniforms may move),
// an upload or a read-back in the middle of the frame (drawn up to there at once), another
// renderer underneath, and every `kRefreshFrames`-th frame (the system may have lost the
// window's picture).

#include <render/Renderer.h>

#include <cstdint>
#include <vector>

namespace render {

class FrameRecorder final : public Renderer {
public:
    static constexpr int kRefreshFrames = 30;

    // The renderer the frames go to; set before each frame (the backend's may change).
    void use(Renderer& renderer);
    // Whether the frame that ended drew anything: the window needs presenting.
    bool frameShown() const { return shown_; }
    // Frames let through whatever they hold (tests that compare ways of drawing one frame,
    // benchmarks of the drawing).
    static inline bool disabled = false;

    const char* name() const override { return inner_ ? inner_->name() : "none"; }
    uint64_t serial() const override { return inner_ ? inner_->serial() : Renderer::serial(); }

    std::shared_ptr<Texture> createTexture(int width, int height, const uint32_t* argb) override;
    std::shared_ptr<Texture> createTextureTaking(int width, int height,
                                                 std::vector<uint32_t>& argb) override;
    void updateTexture(Texture& texture, const uint32_t* argb) override;
    std::shared_ptr<Texture> createTextureForRows(int width, int height) override;
    void updateTextureRows(Texture& texture, int firstRow, int rowCount,
                           const uint32_t* argb) override;
    std::shared_ptr<RenderTarget> createTarget(int width, int height) override;

    void beginFrame(int screenWidth, int screenHeight) override;
    void endFrame() override;

    void setTarget(RenderTarget* target) override;
    void setClip(const ClipRect& clip) override;
    void clear(uint32_t argb) override;
    void drawQuads(const Quad* quads, std::size_t count) override;

    bool readPixels(RenderTarget* target, int& width, int& height,
                    std::vector<uint32_t>& argb) override;
    std::size_t textureBytes() const override { return inner_ ? inner_->textureBytes() : 0; }

private:
    enum class Kind : uint8_t { SetTarget, SetClip, Clear, Draw };
    struct Command {
        Kind kind = Kind::Draw;
        RenderTarget* target = nullptr;
        uint64_t targetStamp = 0;
        ClipRect clip;
        uint32_t argb = 0;
        std::size_t first = 0, count = 0;  // quads of a Draw
        bool operator==(const Command& other) const;
    };
    struct Frame {
        int width = -1, height = -1;
        std::vector<Command> commands;
        std::vector<Quad> quads;
        std::vector<uint64_t> stamps;  // of each quad's texture (0: none)
    };

    void record(const Command& command);
    // Records the command inside a frame (passing it on while the frame is let through), or
    // passes it straight on outside one.
    template <typename Call>
    void recordOrPass(const Command& command, Call call);
    bool lastMatchesShown() const;
    // Sends what is held so far and lets the rest of the frame straight through.
    void letThrough();
    void replay(const Frame& frame);

    Renderer* inner_ = nullptr;
    uint64_t innerSerial_ = 0;
    Frame frame_, shownFrame_;
    bool inFrame_ = false;
    bool passing_ = false;    // the frame goes straight through (else it is held back)
    bool unsure_ = false;     // the frame cannot stand for what the window shows
    bool haveShown_ = false;  // shownFrame_ is what the window shows
    bool shown_ = true;
    int framesSinceDrawn_ = 0;
};

}  // namespace render

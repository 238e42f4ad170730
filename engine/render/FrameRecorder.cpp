/*
 * Stands between the drawing code and a Renderer and leaves out frames that repeat the one last
 * shown. Commands are recorded and compared one by one with that frame; while they match, nothing
 * reaches the inner renderer. At the first difference letThrough starts the real frame, replays
 * what was held and lets later commands pass straight on. A frame that matches to its end is never
 * drawn. use has to come before beginFrame, which decides from the state use leaves whether
 * holding back is allowed.
 */
#include <render/FrameRecorder.h>

namespace render {

namespace {

// Two disabled clips are equal whatever their rectangles hold.
bool sameClip(const ClipRect& a, const ClipRect& b) {
    return a.enabled == b.enabled &&
           (!a.enabled || (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height));
}

bool sameColor(const ColorTransform& a, const ColorTransform& b) {
    return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
           a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
           a.redOffset == b.redOffset && a.greenOffset == b.greenOffset &&
           a.blueOffset == b.blueOffset && a.alphaOffset == b.alphaOffset;
}

// Everything of a quad but its texture, which is told by its stamp.
bool sameQuad(const Quad& a, const Quad& b) {
    for (int i = 0; i < 4; ++i) {
        const Vertex &p = a.corners[i], &q = b.corners[i];
        if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v)
            return false;
    }
    return sameColor(a.color, b.color) && a.blend == b.blend && a.smooth == b.smooth &&
           a.shader == b.shader;
}

}  // namespace

bool FrameRecorder::Command::operator==(const Command& other) const {
    if (kind != other.kind)
        return false;
    switch (kind) {
        case Kind::SetTarget:
            // The address alone is not enough, as a new target can be allocated where a freed one
            // was; the stamp taken at record time tells them apart.
            return target == other.target && targetStamp == other.targetStamp;
        case Kind::SetClip:
            return sameClip(clip, other.clip);
        case Kind::Clear:
            return argb == other.argb;
        case Kind::Draw:
            // Compares only the range; lastMatchesShown goes on to compare the quads in it.
            return first == other.first && count == other.count;
    }
    return false;
}

// The command just recorded is the one the shown frame had at its place.
bool FrameRecorder::lastMatchesShown() const {
    // Needs at least one recorded command, which record makes sure of. Earlier commands were
    // compared when they came in, so only the newest is looked at.
    const std::size_t i = frame_.commands.size() - 1;
    if (i >= shownFrame_.commands.size() || !(frame_.commands[i] == shownFrame_.commands[i]))
        return false;
    const Command& c = frame_.commands[i];
    if (c.kind != Kind::Draw)
        return true;
    // Equal commands have the same first and count, so these indices exist in the shown frame too.
    // Textures are compared by saved stamps, so the old frame's texture pointers are never
    // followed.
    for (std::size_t q = c.first; q < c.first + c.count; ++q)
        if (frame_.stamps[q] != shownFrame_.stamps[q] ||
            !sameQuad(frame_.quads[q], shownFrame_.quads[q]))
            return false;
    return true;
}

void FrameRecorder::record(const Command& command) {
    frame_.commands.push_back(command);
    // Held back only while it is the shown frame over again: from the first difference on it
    // goes through, so held quads never wait long for textures that may go.
    if (!passing_ && !lastMatchesShown())
        letThrough();
}

// Another renderer, or one with a new serial, has not shown the remembered frame, so the next
// beginFrame must draw in full.
void FrameRecorder::use(Renderer& renderer) {
    if (inner_ != &renderer || renderer.serial() != innerSerial_)
        haveShown_ = false;
    inner_ = &renderer;
    innerSerial_ = renderer.serial();
}

// Creating a texture does not end the holding back: no quad recorded so far can be using it.
std::shared_ptr<Texture> FrameRecorder::createTexture(int width, int height, const uint32_t* argb) {
    return inner_ ? inner_->createTexture(width, height, argb) : nullptr;
}

std::shared_ptr<Texture> FrameRecorder::createTextureTaking(int width, int height,
                                                            std::vector<uint32_t>& argb) {
    return inner_ ? inner_->createTextureTaking(width, height, argb) : nullptr;
}

void FrameRecorder::updateTexture(Texture& texture, const uint32_t* argb) {
    // Quads held back must still sample the pixels they were drawn with.
    letThrough();
    if (inner_)
        inner_->updateTexture(texture, argb);
}

std::shared_ptr<Texture> FrameRecorder::createTextureForRows(int width, int height) {
    return inner_ ? inner_->createTextureForRows(width, height) : nullptr;
}

void FrameRecorder::updateTextureRows(Texture& texture, int firstRow, int rowCount,
                                      const uint32_t* argb) {
    // As in updateTexture, held quads have to be drawn before their pixels change.
    letThrough();
    if (inner_)
        inner_->updateTextureRows(texture, firstRow, rowCount, argb);
}

std::shared_ptr<RenderTarget> FrameRecorder::createTarget(int width, int height) {
    return inner_ ? inner_->createTarget(width, height) : nullptr;
}

// Clearing the vectors keeps their capacity for the new frame. The frame goes through from the
// start when there is nothing valid to compare with or the size changed, and also after
// kRefreshFrames - 1 held frames in a row, so a still picture is redrawn from time to time.
void FrameRecorder::beginFrame(int screenWidth, int screenHeight) {
    frame_.width = screenWidth;
    frame_.height = screenHeight;
    frame_.commands.clear();
    frame_.quads.clear();
    frame_.stamps.clear();
    inFrame_ = true;
    unsure_ = false;
    passing_ = false;
    if (disabled || !haveShown_ || framesSinceDrawn_ + 1 >= kRefreshFrames ||
        screenWidth != shownFrame_.width || screenHeight != shownFrame_.height)
        letThrough();
}

// Does nothing outside a frame or when already passing, so callers need not check. passing_
// becomes true only here, after inner_ was found to be set, which is why code that runs while
// passing uses inner_ without a test.
void FrameRecorder::letThrough() {
    if (!inFrame_ || passing_ || !inner_)
        return;
    passing_ = true;
    replay(frame_);
}

void FrameRecorder::replay(const Frame& frame) {
    inner_->beginFrame(frame.width, frame.height);
    for (const Command& c : frame.commands) {
        switch (c.kind) {
            case Kind::SetTarget:
                inner_->setTarget(c.target);
                break;
            case Kind::SetClip:
                inner_->setClip(c.clip);
                break;
            case Kind::Clear:
                inner_->clear(c.argb);
                break;
            case Kind::Draw:
                // The range is kept as an index, not a pointer, because the quad vector may move
                // as it grows.
                inner_->drawQuads(frame.quads.data() + c.first, c.count);
                break;
        }
    }
}

void FrameRecorder::endFrame() {
    // The count matters as well: if the shown frame had 10 commands and this one stops after 8
    // matching ones, it is a different picture and is drawn below.
    if (inFrame_ && !passing_ && frame_.commands.size() == shownFrame_.commands.size()) {
        // The shown frame over again: the window keeps it.
        inFrame_ = false;
        shown_ = false;
        ++framesSinceDrawn_;
        return;
    }
    letThrough();
    inFrame_ = false;
    if (inner_)
        inner_->endFrame();
    shown_ = true;
    framesSinceDrawn_ = 0;
    // The drawn frame becomes the one to compare with, and the old one's buffers are reused for
    // the next recording.
    std::swap(shownFrame_, frame_);
    // A frame with shader quads cannot vouch for the next one, so that one goes through from its
    // start.
    haveShown_ = !unsure_;
}

template <typename Call>
void FrameRecorder::recordOrPass(const Command& command, Call call) {
    // Outside a frame there is nothing to compare, so the call goes directly to the renderer.
    if (!inFrame_) {
        if (inner_)
            call(*inner_);
        return;
    }
    // Read before record, because record may let the frame through and replay this very command;
    // testing passing_ afterwards would send it twice.
    const bool wasPassing = passing_;
    record(command);
    if (wasPassing)
        call(*inner_);
}

void FrameRecorder::setTarget(RenderTarget* target) {
    Command c;
    c.kind = Kind::SetTarget;
    c.target = target;
    c.targetStamp = target ? target->stamp() : 0;
    recordOrPass(c, [&](Renderer& renderer) { renderer.setTarget(target); });
}

void FrameRecorder::setClip(const ClipRect& clip) {
    Command c;
    c.kind = Kind::SetClip;
    c.clip = clip;
    recordOrPass(c, [&](Renderer& renderer) { renderer.setClip(clip); });
}

void FrameRecorder::clear(uint32_t argb) {
    Command c;
    c.kind = Kind::Clear;
    c.argb = argb;
    recordOrPass(c, [&](Renderer& renderer) { renderer.clear(argb); });
}

void FrameRecorder::drawQuads(const Quad* quads, std::size_t count) {
    if (!inFrame_) {
        if (inner_)
            inner_->drawQuads(quads, count);
        return;
    }
    Command c;
    c.kind = Kind::Draw;
    c.first = frame_.quads.size();
    c.count = count;
    // The quads are copied, since a replay may come after the caller's array is gone. Quads and
    // stamps must both be in place before record compares them, and they are kept even while
    // passing, for the next frame to compare with.
    frame_.quads.insert(frame_.quads.end(), quads, quads + count);
    for (std::size_t i = 0; i < count; ++i) {
        frame_.stamps.push_back(quads[i].texture ? quads[i].texture->stamp() : 0);
        // A shader's uniforms are its own: nothing says whether they moved.
        if (quads[i].shader)
            unsure_ = true;
    }
    const bool wasPassing = passing_;
    record(c);
    if (unsure_)
        letThrough();
    if (wasPassing)
        inner_->drawQuads(quads, count);
}

bool FrameRecorder::readPixels(RenderTarget* target, int& width, int& height,
                               std::vector<uint32_t>& argb) {
    // Held commands have to reach the renderer first, or the pixels read back would lack them.
    letThrough();
    return inner_ ? inner_->readPixels(target, width, height, argb) : false;
}

}  // namespace render

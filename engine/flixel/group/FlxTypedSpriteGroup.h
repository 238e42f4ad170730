#pragma once
// A sprite that is a group of sprites: it has its own position and moves its members with it.
//
//   - add() places a member relative to the group: member x/y grow by the group's x/y (and its
//     alpha is multiplied by the group's).
//   - A change of the group's x or y moves every member by the difference; a change of its
//     alpha, visibility, scale, scroll factor, colour or blend mode is handed to every member
//     (members take the group's value).
//   - width/height are the bounds of the members' hitboxes (left edge to right edge).
//   - Members that do not exist (killed or destroyed) take no part: they are not moved, not
//     updated and not drawn.
//
// The setters (setX, setPosition, setAlpha, ...) hand changes on at once. Writing the fields
// directly (x, alpha, scale.x: tweens and motion do) is handed on at the next update or draw,
// or by syncMembers().
//
// Members are shared pointers; the inner FlxTypedGroup keeps them in draw order.

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/group/FlxTypedGroup.h>
#include <flixel/util/FlxSort.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace flixel::group {

template <class T = FlxSprite>
class FlxTypedSpriteGroup : public FlxSprite {
public:
    using Member = std::shared_ptr<T>;

    explicit FlxTypedSpriteGroup(double x = 0, double y = 0, int maxSize = 0)
        : FlxSprite(x, y), group(maxSize) {
        remember();
    }

    FlxTypedGroup<T> group;

    std::vector<Member>& members() { return group.members; }
    const std::vector<Member>& members() const { return group.members; }
    int length() const { return group.length(); }
    int maxSize() const { return group.maxSize; }

    // ---- membership
    Member add(Member sprite) {
        if (!sprite || group.indexOf(sprite) >= 0)
            return sprite;
        syncMembers();
        place(*sprite);
        Member added = group.add(sprite);
        updateBounds();
        return added;
    }
    Member insert(int position, Member sprite) {
        if (!sprite || group.indexOf(sprite) >= 0)
            return sprite;
        syncMembers();
        place(*sprite);
        Member added = group.insert(position, sprite);
        updateBounds();
        return added;
    }
    // splice closes the gap; otherwise the slot stays empty until the next add.
    Member remove(const Member& sprite, bool splice = false) {
        Member removed = group.remove(sprite, splice);
        updateBounds();
        return removed;
    }
    Member replace(const Member& oldMember, Member newMember) {
        if (!newMember)
            return nullptr;
        syncMembers();
        if (group.indexOf(oldMember) < 0)
            return nullptr;
        place(*newMember);
        Member result = group.replace(oldMember, newMember);
        updateBounds();
        return result;
    }
    // A dead member revived (where it was), else a new one from the factory, added.
    Member recycle(const std::function<Member()>& factory) {
        if (Member dead = group.getFirstDead()) {
            dead->revive();
            return dead;
        }
        return factory ? add(factory()) : nullptr;
    }
    // Takes every member out without destroying them.
    void clear() {
        group.clear();
        updateBounds();
    }

    int indexOf(const Member& sprite) const { return group.indexOf(sprite); }
    Member getFirstDead() const { return group.getFirstDead(); }
    Member getFirstAlive() const { return group.getFirstAlive(); }
    int countLiving() const { return group.countLiving(); }
    int countDead() const { return group.countDead(); }
    void forEach(const std::function<void(const Member&)>& fn) const { group.forEach(fn); }
    void forEachAlive(const std::function<void(const Member&)>& fn) const {
        group.forEachAlive(fn);
    }
    void forEachDead(const std::function<void(const Member&)>& fn) const { group.forEachDead(fn); }
    void forEachExists(const std::function<void(const Member&)>& fn) const {
        group.forEach([&](const Member& m) {
            if (m->exists)
                fn(m);
        });
    }

    void sort(const std::function<bool(const Member&, const Member&)>& less) { group.sort(less); }
    // With an ordering of FlxSort: sort(FlxSort::byY, FlxSort::ASCENDING).
    template <class Compare>
    void sort(Compare compare, int order) {
        group.sort(compare, order);
    }
    void sortByY(int order = util::FlxSort::ASCENDING) { sort(util::FlxSort::byY, order); }

    // ---- properties handed on
    void setX(double value) {
        syncMembers();
        x = value;
        syncMembers();
    }
    void setY(double value) {
        syncMembers();
        y = value;
        syncMembers();
    }
    void setPosition(double nx = 0, double ny = 0) {
        syncMembers();
        x = nx;
        y = ny;
        syncMembers();
    }
    void setAlpha(double value) {
        alpha = std::clamp(value, 0.0, 1.0);
        syncMembers();
    }
    void setVisible(bool value) {
        visible = value;
        syncMembers();
    }
    void setScale(double sx, double sy) {
        scale.set(sx, sy);
        syncMembers();
    }
    void setColor(uint32_t value) {
        color = value;
        syncMembers();
    }
    void setBlend(render::BlendMode value) {
        blend = value;
        syncMembers();
    }
    // Centres the members' bounds in the game area as one block.
    void screenCenter(util::FlxAxes axes = util::FlxAxes::XY) {
        syncMembers();
        if (util::hasX(axes))
            x += (FlxG::width - width) / 2 - boundsMinX();
        if (util::hasY(axes))
            y += (FlxG::height - height) / 2 - boundsMinY();
        syncMembers();
    }

    // Hands on what changed in the group's own fields since the last time.
    void syncMembers() {
        const double dx = x - applied_.x, dy = y - applied_.y;
        const bool moved = dx != 0 || dy != 0;
        const bool alphaChanged = alpha != applied_.alpha;
        const bool visibleChanged = visible != applied_.visible;
        const bool scaleChanged = scale != applied_.scale;
        const bool scrollChanged = scrollFactor != applied_.scrollFactor;
        const bool colorChanged = color != applied_.color;
        const bool blendChanged = blend != applied_.blend;
        if (moved || alphaChanged || visibleChanged || scaleChanged || scrollChanged ||
            colorChanged || blendChanged) {
            alpha = std::clamp(alpha, 0.0, 1.0);
            for (const Member& m : group.members) {
                if (!m || !m->exists)
                    continue;
                if (moved) {
                    m->x += dx;
                    m->y += dy;
                    if (auto* inner = dynamic_cast<FlxTypedSpriteGroup*>(m.get()))
                        inner->syncMembers();
                }
                if (alphaChanged)
                    m->alpha = alpha;
                if (visibleChanged)
                    m->visible = visible;
                if (scaleChanged)
                    m->scale = scale;
                if (scrollChanged)
                    m->scrollFactor = scrollFactor;
                if (colorChanged)
                    m->color = color;
                if (blendChanged)
                    m->blend = blend;
            }
        }
        remember();
        updateBounds();
    }

    // ---- bounds
    double boundsMinX() const {
        return bound([](const T& m) { return m.x; }, true, x);
    }
    double boundsMaxX() const {
        return bound([](const T& m) { return m.x + m.width; }, false, x);
    }
    double boundsMinY() const {
        return bound([](const T& m) { return m.y; }, true, y);
    }
    double boundsMaxY() const {
        return bound([](const T& m) { return m.y + m.height; }, false, y);
    }
    // A group whose size is not its members' (a panel) says so here.
    virtual void updateBounds() {
        width = boundsMaxX() - boundsMinX();
        height = boundsMaxY() - boundsMinY();
    }

    // ---- life
    void update(double elapsed) override {
        FlxSprite::update(elapsed);  // the group's own motion
        syncMembers();
        group.update(elapsed);
        updateBounds();
    }
    void draw() override {
        syncMembers();
        group.cameras = cameras;  // members without cameras of their own use the group's
        group.draw();
    }
    void kill() override {
        group.kill();
        group.alive = group.exists = true;
        FlxSprite::kill();
    }
    void revive() override {
        for (const Member& m : group.members) {
            if (m && !m->exists)
                m->revive();
        }
        FlxSprite::revive();
    }
    void destroy() override {
        group.destroy();
        FlxSprite::destroy();
    }

protected:
    // Puts a newly added member where the group says.
    void place(T& sprite) {
        sprite.x += x;
        sprite.y += y;
        sprite.alpha *= alpha;
        if (scrollFactor != math::FlxPoint(1, 1))
            sprite.scrollFactor = scrollFactor;
    }

private:
    struct Applied {
        double x = 0, y = 0, alpha = 1;
        bool visible = true;
        math::FlxPoint scale{1, 1}, scrollFactor{1, 1};
        uint32_t color = 0xFFFFFF;
        render::BlendMode blend = render::BlendMode::Normal;
    } applied_;

    void remember() { applied_ = {x, y, alpha, visible, scale, scrollFactor, color, blend}; }

    template <class F>
    double bound(F value, bool lowest, double fallback) const {
        double best = lowest ? std::numeric_limits<double>::infinity()
                             : -std::numeric_limits<double>::infinity();
        bool any = false;
        for (const Member& m : group.members) {
            if (!m || !m->exists)
                continue;
            const double v = value(*m);
            best = lowest ? std::min(best, v) : std::max(best, v);
            any = true;
        }
        return any ? best : fallback;
    }
};

}  // namespace flixel::group

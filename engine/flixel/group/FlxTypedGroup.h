#pragma once
// An ordered list of members updated and drawn in order (the first drawn at the bottom).
// Members that do not exist are skipped; inactive ones are not updated, invisible ones not
// drawn. remove() without splice leaves an empty slot that the next add() fills, so the
// other members keep their indices. A group with its own `cameras` lends them to members that
// name none while it draws.

#include <flixel/FlxBasic.h>
#include <flixel/FlxCamera.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace flixel::group {

template <class T>
class FlxTypedGroup : public FlxBasic {
public:
    using Member = std::shared_ptr<T>;

    // 0: no limit.
    explicit FlxTypedGroup(int maxSize = 0) : maxSize(maxSize) {}

    std::vector<Member> members;
    int maxSize = 0;

    int length() const { return int(members.size()); }

    // Appends (or fills the first empty slot); a member already present is not added twice.
    // Returns the member, or nullptr when the group is full.
    Member add(Member basic) {
        if (!basic)
            return basic;
        if (std::find(members.begin(), members.end(), basic) != members.end())
            return basic;
        auto slot = std::find(members.begin(), members.end(), nullptr);
        if (slot != members.end()) {
            *slot = basic;
            return basic;
        }
        if (maxSize > 0 && length() >= maxSize)
            return nullptr;
        members.push_back(basic);
        return basic;
    }

    // Puts the member at an index (an empty slot there is filled, else the rest move up).
    Member insert(int position, Member basic) {
        if (!basic)
            return basic;
        if (std::find(members.begin(), members.end(), basic) != members.end())
            return basic;
        position = std::clamp(position, 0, length());
        if (position < length() && members[size_t(position)] == nullptr) {
            members[size_t(position)] = basic;
            return basic;
        }
        if (maxSize > 0 && length() >= maxSize)
            return nullptr;
        members.insert(members.begin() + position, basic);
        return basic;
    }

    // Takes a member out: splice closes the gap, otherwise its slot becomes empty.
    Member remove(const Member& basic, bool splice = false) {
        auto it = std::find(members.begin(), members.end(), basic);
        if (!basic || it == members.end())
            return nullptr;
        if (splice) {
            members.erase(it);
        } else {
            *it = nullptr;
        }
        return basic;
    }

    // Swaps one member for another in its slot.
    Member replace(const Member& oldMember, Member newMember) {
        auto it = std::find(members.begin(), members.end(), oldMember);
        if (it == members.end())
            return nullptr;
        *it = newMember;
        return newMember;
    }

    int indexOf(const T* basic) const {
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].get() == basic)
                return int(i);
        }
        return -1;
    }
    int indexOf(const Member& basic) const { return indexOf(basic.get()); }

    // Empties the group without destroying the members.
    void clear() { members.clear(); }

    void update(double elapsed) override {
        for (size_t i = 0; i < members.size(); ++i) {
            Member m = members[i];  // held: the member may remove itself
            if (m && m->exists && m->active)
                m->update(elapsed);
        }
    }

    void draw() override {
        // Members that name no cameras are drawn on ours.
        FlxCamera::Lend lend(cameras);
        for (size_t i = 0; i < members.size(); ++i) {
            Member m = members[i];
            if (m && m->exists && m->visible)
                m->draw();
        }
    }

    // Kills every member, then the group.
    void kill() override {
        for (auto& m : members) {
            if (m && m->exists)
                m->kill();
        }
        FlxBasic::kill();
    }

    // Destroys every member and empties the group.
    void destroy() override {
        auto old = std::move(members);
        members.clear();
        for (auto& m : old) {
            if (m)
                m->destroy();
        }
        FlxBasic::destroy();
    }

    // The first member that is not alive (or an empty slot's absence: nullptr).
    Member getFirstDead() const {
        for (const auto& m : members) {
            if (m && !m->alive)
                return m;
        }
        return nullptr;
    }
    Member getFirstAlive() const {
        for (const auto& m : members) {
            if (m && m->exists && m->alive)
                return m;
        }
        return nullptr;
    }
    // A dead member revived, else a new one from the factory (added to the group).
    Member recycle(const std::function<Member()>& factory) {
        if (auto dead = getFirstDead()) {
            dead->revive();
            return dead;
        }
        return add(factory());
    }
    int countLiving() const {
        int n = 0;
        for (const auto& m : members)
            n += (m && m->exists && m->alive) ? 1 : 0;
        return n;
    }
    int countDead() const {
        int n = 0;
        for (const auto& m : members)
            n += (m && !m->alive) ? 1 : 0;
        return n;
    }

    void forEach(const std::function<void(const Member&)>& fn) const {
        const auto snapshot = members;
        for (const auto& m : snapshot) {
            if (m)
                fn(m);
        }
    }
    void forEachAlive(const std::function<void(const Member&)>& fn) const {
        const auto snapshot = members;
        for (const auto& m : snapshot) {
            if (m && m->exists && m->alive)
                fn(m);
        }
    }
    void forEachDead(const std::function<void(const Member&)>& fn) const {
        const auto snapshot = members;
        for (const auto& m : snapshot) {
            if (m && !m->alive)
                fn(m);
        }
    }

    // Stable sort of the members (empty slots last).
    void sort(const std::function<bool(const Member&, const Member&)>& less) {
        std::stable_sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
            if (!a || !b)
                return bool(a) && !b;
            return less(a, b);
        });
    }
    // With an ordering that takes (order, a, b), negative when a comes first:
    // sort(FlxSort::byY, FlxSort::ASCENDING).
    template <class Compare>
    void sort(Compare compare, int order) {
        sort([&](const Member& a, const Member& b) { return compare(order, a, b) < 0; });
    }
};

}  // namespace flixel::group

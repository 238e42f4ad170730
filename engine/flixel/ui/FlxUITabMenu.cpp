/*
 * Shows one page at a time under a row of tab buttons. The members are added in the order panel,
 * tabs, pages, so tabs draw over the panel's top border and pages over both. Selecting a tab, by
 * click or from code, goes through set_selected_tab() to showSelected(), which switches the pages
 * on or off and repaints the tabs. update() and draw() walk the members themselves in order to
 * leave out the hidden pages, and both lend the menu's cameras to the members while they run.
 */
#include <flixel/ui/FlxUITabMenu.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/system/frontEnds/BitmapFrontEnd.h>
#include <openfl/display/BitmapData.h>

#include <Log.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

namespace {

using openfl::display::BitmapData;
using openfl::geom::Rectangle;

// A slate panel: the pages' labels are plain white text, which a light panel would swallow.
constexpr uint32_t BORDER = 0xFF15161A;
constexpr uint32_t PANEL = 0xFF464A55;
// A tab behind the panel in its normal, highlighted and pressed states.
constexpr uint32_t TAB_FILLS[3] = {0xFF2C2F36, 0xFF3A3D46, 0xFF24262C};
constexpr uint32_t LABEL = 0xB8BCC6;
constexpr uint32_t SELECTED_LABEL = 0xFFFFFF;

// One frame of a tab is a pixel taller than the tab row: the selected tab paints over the
// panel's top border below it, so it opens into the panel; the others leave that row clear.
constexpr int TAB_FRAME_HEIGHT = FlxUITabMenu::TAB_HEIGHT + 1;

// A drawn skin, made once per look and size and shared through the bitmap cache.
template <class Paint>
std::shared_ptr<graphics::FlxGraphic> drawnSkin(const std::string& key, int w, int h, Paint paint) {
    // A cached skin is returned without running paint, so the key must name everything that
    // changes the look; two looks under one key would share the first one's pixels.
    if (auto cached = FlxG::bitmap.get(key))
        return cached;
    // Starts fully transparent, so whatever paint leaves untouched stays clear, such as the last
    // row of each plain tab frame.
    auto bitmap = std::make_shared<BitmapData>(w, h, true, 0);
    paint(*bitmap);
    return graphics::FlxGraphic::fromBitmapData(bitmap, false, key);
}

std::shared_ptr<graphics::FlxGraphic> panelSkin(int w, int h) {
    return drawnSkin("flixel-ui:tab-panel:" + std::to_string(w) + "x" + std::to_string(h), w, h,
                     [&](BitmapData& bitmap) {
                         bitmap.fillRect(bitmap.rect(), BORDER);
                         bitmap.fillRect(Rectangle(1, 1, w - 2, h - 2), PANEL);
                     });
}

// Three frames stacked (normal, highlight, pressed), as the text button shows them.
std::shared_ptr<graphics::FlxGraphic> tabSkin(int w, bool selected) {
    const std::string key =
        std::string("flixel-ui:tab:") + (selected ? "selected:" : "plain:") + std::to_string(w);
    return drawnSkin(key, w, 3 * TAB_FRAME_HEIGHT, [&](BitmapData& bitmap) {
        for (int f = 0; f < 3; ++f) {
            const int top = f * TAB_FRAME_HEIGHT;
            const int h = selected ? TAB_FRAME_HEIGHT : FlxUITabMenu::TAB_HEIGHT;
            const uint32_t fill = selected ? PANEL : TAB_FILLS[f];
            bitmap.fillRect(Rectangle(0, top, w, h), BORDER);
            // The fill starts one pixel in from the left, top and right. A plain tab also keeps a
            // bottom border row (h - 2), while the selected one is filled down to its last row (h
            // - 1) and so has no line between it and the panel.
            bitmap.fillRect(Rectangle(1, top + 1, w - 2, selected ? h - 1 : h - 2), fill);
            // Rounded top corners.
            bitmap.setPixel32(0, top, 0);
            bitmap.setPixel32(w - 1, top, 0);
        }
    });
}

}  // namespace

FlxUITabMenu::FlxUITabMenu(std::shared_ptr<FlxSprite> back, std::vector<Tab> tabs, bool stretch)
    : tabs_(std::move(tabs)), stretch_(stretch) {
    // Must be read before back is moved from on the next line. It decides whether later resizes
    // redraw the panel or stretch the caller's sprite.
    drawnBack_ = back == nullptr;
    back_ = back ? std::move(back) : std::make_shared<FlxSprite>();
    if (drawnBack_) {
        back_->loadGraphic(panelSkin(DEFAULT_WIDTH, DEFAULT_HEIGHT));
    } else {
        panelWidth_ = back_->width;
        panelHeight_ = back_->height;
    }
    back_->x = 0;
    back_->y = TAB_HEIGHT;
    add(back_);

    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // The index i means the same tab in tabs_ and in tabButtons_, so both must keep the same
        // order.
        auto button = std::make_shared<FlxButton>(0, 0, tabs_[i].label,
                                                  [this, i] { set_selected_tab(int(i)); });
        button->scrollFactor = scrollFactor;
        tabButtons_.push_back(button);
        add(button);
    }
    resize(panelWidth_, panelHeight_);
}

void FlxUITabMenu::resize(double panelWidth, double panelHeight) {
    syncMembers();
    // Whole pixels, since the size goes into the skin's key and bitmap; at least 2, so that the
    // panel's inner rectangle (w - 2, h - 2) never gets a negative size.
    panelWidth_ = std::max(2.0, std::round(panelWidth));
    panelHeight_ = std::max(2.0, std::round(panelHeight));
    if (drawnBack_) {
        back_->loadGraphic(panelSkin(int(panelWidth_), int(panelHeight_)));
    } else {
        back_->setGraphicSize(panelWidth_, panelHeight_);
        back_->updateHitbox();
    }
    back_->x = x;
    back_->y = y + TAB_HEIGHT;
    paintTabs();
    updateBounds();
}

void FlxUITabMenu::paintTabs() {
    const int n = int(tabButtons_.size());
    const int total = int(panelWidth_);
    for (int i = 0; i < n; ++i) {
        // Stretched tabs share the width, the odd pixels spread along the row.
        const int left = stretch_ ? total * i / n : i * FlxButton::SKIN_WIDTH;
        // The right edge uses the same formula as the next tab's left edge, so stretched tabs
        // leave no gap or overlap. A width of 250 over 3 tabs gives edges 0, 83, 166 and 250, so
        // the widths are 83, 83 and 84.
        const int right = stretch_ ? total * (i + 1) / n : left + FlxButton::SKIN_WIDTH;
        const int w = std::max(2, right - left);
        const bool selected = i == selected_;
        auto& button = tabButtons_[std::size_t(i)];
        button->loadGraphic(tabSkin(w, selected), true, w, TAB_FRAME_HEIGHT);
        // Applies the unchanged status again after the skin is loaded, so the frame on show
        // matches the button's state.
        button->setStatus(button->status());
        button->x = x + left;
        button->y = y;
        button->label->setFieldWidth(w);
        button->label->setColor(selected ? SELECTED_LABEL : LABEL);
    }
}

void FlxUITabMenu::addGroup(std::shared_ptr<FlxUI> page) {
    if (!page) {
        TRACE("FlxUITabMenu: no page to add");
        return;
    }
    // The page's origin is the panel's top-left corner.
    syncMembers();
    page->setPosition(0, TAB_HEIGHT);
    pages_.push_back(page);
    add(page);
    // The first page added selects tab 0 if nothing is selected yet, even when that page belongs
    // to another tab; it then stays hidden.
    if (selected_ < 0 && !tabs_.empty())
        selected_ = 0;
    showSelected();
}

void FlxUITabMenu::set_selected_tab(int index) {
    if (index < 0 || index >= int(tabs_.size())) {
        TRACE("FlxUITabMenu: no tab at index " + std::to_string(index) + " of " +
              std::to_string(tabs_.size()));
        return;
    }
    selected_ = index;
    showSelected();
}

std::string FlxUITabMenu::selected_tab_id() const {
    return selected_ >= 0 ? tabs_[std::size_t(selected_)].name : std::string();
}

void FlxUITabMenu::set_selected_tab_id(const std::string& name) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].name == name) {
            set_selected_tab(int(i));
            return;
        }
    }
    TRACE("FlxUITabMenu: no tab named \"" + name + "\"");
}

// Pages are matched to tabs by name, not by the order they were added. active is set from the
// match only in showSelected(), so give a page its name before addGroup().
bool FlxUITabMenu::shown(const FlxUI& page) const {
    return selected_ >= 0 && page.name == tabs_[std::size_t(selected_)].name;
}

bool FlxUITabMenu::hiddenPage(const FlxSprite& member) const {
    for (const auto& page : pages_)
        if (page.get() == &member)
            return !shown(*page);
    return false;
}

void FlxUITabMenu::showSelected() {
    for (const auto& page : pages_) {
        const bool on = shown(*page);
        page->active = on;
        // A page is visible only when it is selected and the menu itself is visible; one already
        // in the right state is left alone.
        if (page->visible != (on && visible))
            page->setVisible(on && visible);
    }
    paintTabs();
}

void FlxUITabMenu::updateBounds() {
    width = panelWidth_;
    height = TAB_HEIGHT + panelHeight_;
}

void FlxUITabMenu::setVisible(bool value) {
    group::FlxSpriteGroup::setVisible(value);
    // Comes after the base call, which may have shown every member, so that the pages of
    // unselected tabs are hidden again.
    for (const auto& page : pages_)
        page->setVisible(value && shown(*page));
}

void FlxUITabMenu::update(double elapsed) {
    // Calls FlxSprite's update and not the group's, because the loop below updates the members and
    // would otherwise run them twice.
    FlxSprite::update(elapsed);  // the menu's own motion
    syncMembers();
    FlxCamera::Lend lend(cameras);
    // Indices, not iterators: a tab's click may change what is shown, a widget may add one.
    for (std::size_t i = 0; i < members().size(); ++i) {
        // The copied pointer keeps the member alive through its own update, even if that changes
        // the list. Tabs come before pages, so a page picked by a click is already updated in this
        // same pass.
        auto member = members()[i];
        if (member && member->exists && member->active && !hiddenPage(*member))
            member->update(elapsed);
    }
    updateBounds();
}

void FlxUITabMenu::draw() {
    syncMembers();
    FlxCamera::Lend lend(cameras);
    for (std::size_t i = 0; i < members().size(); ++i) {
        auto member = members()[i];
        if (member && member->exists && member->visible && !hiddenPage(*member))
            member->draw();
    }
}

void FlxUITabMenu::destroy() {
    // Drops the menu's extra references first; the members themselves are left to the group's
    // destroy().
    pages_.clear();
    tabButtons_.clear();
    back_.reset();
    FlxUIGroup::destroy();
}

}  // namespace flixel::ui

#include "host/ScreenScan.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Widget.h"

namespace host {
namespace {

const char* kindOf(const eng::ui::Widget& widget)
{
    if (dynamic_cast<const eng::ui::EditBox*>(&widget) != nullptr)
        return "edit box";
    if (dynamic_cast<const eng::ui::Button*>(&widget) != nullptr)
        return "button";
    if (dynamic_cast<const eng::ui::Slider*>(&widget) != nullptr)
        return "slider";
    if (dynamic_cast<const eng::ui::Text*>(&widget) != nullptr)
        return "text";
    if (dynamic_cast<const eng::ui::ImageView*>(&widget) != nullptr)
        return "image";
    if (dynamic_cast<const eng::ui::VideoPlayer*>(&widget) != nullptr)
        return "video";
    if (dynamic_cast<const eng::ui::Layout*>(&widget) != nullptr)
        return "panel";
    return "widget";
}

// A node's name as the report shows it and a tap names it: escaped, since it comes from a layout.
std::string shownName(const eng::Node& node)
{
    return node.getName().empty() ? std::string(ScreenScan::UNNAMED) : eng::escape(node.getName());
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos)
            return names;
        start = slash + 1;
    }
}

bool endsWith(const std::vector<std::string>& names, const std::vector<std::string>& suffix)
{
    if (suffix.size() > names.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), names.rbegin());
}

eng::Vec2 centreOf(const eng::Node& node)
{
    const eng::Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
}

bool isShrunkToNothing(const eng::Node& node)
{
    for (const eng::Node* each = &node; each != nullptr; each = each->getParent()) {
        if (each->getScale() == 0.0f)
            return true;
    }
    return false;
}

// The file an image or a sprite shows, with its kind; an empty file for every other node.
std::pair<std::string, std::string> pictureOf(const eng::Node& node)
{
    if (const auto* image = dynamic_cast<const eng::ui::ImageView*>(&node))
        return {"image", image->getTextureFile()};
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node))
        return {"sprite", sprite->getTextureFileName()};
    if (const auto* slices = dynamic_cast<const eng::ui::Scale9Sprite*>(&node))
        return {"sprite", slices->getFile()};
    return {};
}

// The nearest layer that holds the node or is the node, or the node itself outside every layer.
const eng::Node& layerOf(const eng::Node& node)
{
    for (const eng::Node* each = &node; each != nullptr; each = each->getParent()) {
        if (dynamic_cast<const eng::Layer*>(each) != nullptr)
            return *each;
    }
    return node;
}

} // namespace

ScreenScan ScreenScan::ofRunningScene()
{
    return ScreenScan(eng::Director::getInstance().getRunningScene());
}

ScreenScan::ScreenScan(eng::Scene* scene)
{
    if (scene == nullptr)
        return;
    if (!scene->getChildren().empty()) {
        screen_ = scene->getChildren().front();
        screenClassName_ = className(*screen_);
    }
    scan(*scene, "");
    sortByReach();
    texts_ = uncovered(textCandidates_);
    pictures_ = uncovered(pictureCandidates_);
}

std::vector<ScreenScan::Widget> ScreenScan::findWidgets(const std::vector<Widget>& widgets, const std::string& path)
{
    const std::vector<std::string> wanted = splitPath(path);
    std::vector<Widget> found;
    for (const Widget& widget : widgets) {
        if (endsWith(splitPath(widget.path), wanted))
            found.push_back(widget);
    }
    return found;
}

bool ScreenScan::isOnCanvas(const eng::Vec2& point)
{
    return point.x >= 0.0f && point.x <= eng::Director::DESIGN_WIDTH && point.y >= 0.0f &&
           point.y <= eng::Director::DESIGN_HEIGHT;
}

std::string ScreenScan::className(const eng::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string ScreenScan::describe(const eng::Node& node)
{
    std::string path = shownName(node);
    for (const eng::Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (!ancestor->getName().empty())
            path = shownName(*ancestor) + "/" + path;
    }
    const auto* widget = dynamic_cast<const eng::ui::Widget*>(&node);
    const std::string description = path + " " + (widget != nullptr ? kindOf(*widget) : className(node));
    return isTouchBlock(node) ? "a touch block, " + description : description;
}

bool ScreenScan::isTouchBlock(const eng::Node& node)
{
    return dynamic_cast<const eng::Layer*>(&node) != nullptr && node.getChildrenCount() == 0 &&
           node.getDisplayedOpacity() == 0;
}

// Parents before children; a hidden node hides everything below it. An unnamed node shows under a
// last name that no tap by name can match, and leaves its children's paths as they are.
void ScreenScan::scan(eng::Node& node, const std::string& parentPath)
{
    if (!node.isVisible())
        return;
    order_.emplace(&node, order_.size());
    const std::string name = shownName(node);
    const std::string shownPath = parentPath.empty() ? name : parentPath + "/" + name;
    addLayer(node, shownPath);
    addWidget(node, shownPath);
    addText(node, shownPath);
    addPicture(node, shownPath);
    const std::string& childrenPath = node.getName().empty() ? parentPath : shownPath;
    for (eng::Node* child : node.getChildren())
        scan(*child, childrenPath);
}

// A widget shrunk to nothing (scale 0) shows nothing and takes no tap even at its own centre, so it is
// not a candidate.
void ScreenScan::addWidget(const eng::Node& node, const std::string& path)
{
    const auto* widget = dynamic_cast<const eng::ui::Widget*>(&node);
    if (widget == nullptr || !widget->isTouchable())
        return;
    const eng::Vec2 centre = centreOf(*widget);
    if (!isOnCanvas(centre) || !widget->hitTest(centre))
        return;
    candidates_.push_back({&node, {path, kindOf(*widget), centre, widget->getDisplayedOpacity(), ""}});
}

void ScreenScan::sortByReach()
{
    const eng::EventDispatcher& dispatcher = eng::Director::getInstance().getEventDispatcher();
    std::vector<eng::Vec2> centres;
    for (const auto& [node, widget] : candidates_)
        centres.push_back(widget.centre);
    const std::vector<eng::Vector<eng::TouchListener*>> reached = dispatcher.getClaimantsAt(centres);
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const eng::Node* node = candidates_[i].first;
        Widget& widget = candidates_[i].second;
        const eng::Vector<eng::TouchListener*>& claimants = reached[i];
        const bool reaches = std::any_of(claimants.begin(), claimants.end(),
                                         [node](const eng::TouchListener* listener) { return listener->getNode() == node; });
        if (reaches) {
            widgets_.push_back(std::move(widget));
            continue;
        }
        const bool swallowed = !claimants.empty() && claimants.back()->isSwallowTouches();
        widget.heldBy = dispatcher.isHoldingTouchesBack() ? "the fade holds every touch back"
                        : swallowed ? describe(*claimants.back()->getNode()) + " takes a tap there first"
                                    : "it hears no touch now";
        coveredWidgets_.push_back(std::move(widget));
    }
    candidates_.clear();
}

// A text at opacity 0 shows nothing, as a picture does not.
void ScreenScan::addText(eng::Node& node, const std::string& path)
{
    const uint8_t opacity = node.getDisplayedOpacity();
    if (opacity == 0)
        return;
    if (const auto* text = dynamic_cast<const eng::ui::Text*>(&node); text != nullptr && !text->getString().empty())
        textCandidates_.push_back({&node, {path, "text", text->getString(), opacity}});
    if (const auto* button = dynamic_cast<const eng::ui::Button*>(&node);
        button != nullptr && !button->getTitleText().empty())
        textCandidates_.push_back({&node, {path, "button", button->getTitleText(), opacity}});
    auto* box = dynamic_cast<eng::ui::EditBox*>(&node);
    if (box == nullptr)
        return;
    if (box->isEditing() && editingBox_ == nullptr)
        editingBox_ = box;
    if (box->isEditing() || !box->getText().empty())
        textCandidates_.push_back(
            {&node, {path, box->isEditing() ? "edit box, editing" : "edit box", box->getText(), opacity}});
}

// A text widget's colour is its text's, not a picture's tint.
void ScreenScan::addPicture(const eng::Node& node, const std::string& path)
{
    auto [kind, file] = pictureOf(node);
    if (file.empty()) {
        const auto* widget = dynamic_cast<const eng::ui::Widget*>(&node);
        if (widget == nullptr || dynamic_cast<const eng::ui::Text*>(widget) != nullptr ||
            node.getColor() == eng::Color3B::WHITE)
            return;
        kind = kindOf(*widget);
    }
    const uint8_t opacity = node.getDisplayedOpacity();
    if (opacity == 0 || isShrunkToNothing(node) || !isOnCanvas(centreOf(node)))
        return;
    pictureCandidates_.push_back({&node, {path, std::move(kind), std::move(file), node.getColor(), opacity}});
}

// A touch block shows nothing and a hidden node nothing either, so neither covers what lies under it.
template <class Item>
std::vector<Item> ScreenScan::uncovered(std::vector<std::pair<const eng::Node*, Item>>& candidates) const
{
    std::vector<eng::Vec2> centres;
    for (const auto& candidate : candidates)
        centres.push_back(centreOf(*candidate.first));
    const auto showsNothing = [](const eng::TouchListener& listener) {
        return isTouchBlock(*listener.getNode()) || !listener.getNode()->isVisibleInTree();
    };
    const std::vector<eng::Vector<eng::TouchListener*>> reached =
        eng::Director::getInstance().getEventDispatcher().getClaimantsAt(centres, showsNothing);
    std::vector<Item> kept;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!isCovered(*candidates[i].first, reached[i]))
            kept.push_back(std::move(candidates[i].second));
    }
    candidates.clear();
    return kept;
}

// The layer of the first taker of a tap at the node's centre covers the node when it comes after the
// node in the scan: a layer that holds the node comes before it, as does one drawn under it.
bool ScreenScan::isCovered(const eng::Node& node, const eng::Vector<eng::TouchListener*>& claimants) const
{
    if (claimants.empty() || !claimants.back()->isSwallowTouches())
        return false;
    const auto taker = order_.find(&layerOf(*claimants.back()->getNode()));
    return taker != order_.end() && taker->second > order_.at(&node);
}

bool ScreenScan::isGameLayer(const eng::Node& node) const
{
    return &node != screen_ && dynamic_cast<const eng::Layer*>(&node) != nullptr &&
           !className(node).starts_with("eng::");
}

void ScreenScan::addLayer(const eng::Node& node, const std::string& path)
{
    if (isGameLayer(node))
        layers_.push_back({path, className(node)});
}

} // namespace host

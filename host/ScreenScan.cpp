#include "host/ScreenScan.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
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

template <class... Classes>
struct ClassList {};
// The engine classes the scan tells nodes apart by.
using Tracked = ClassList<eng::Layer, eng::ColorLayer, eng::ClippingNode, eng::DrawNode, eng::ParticleSystem, eng::Sprite,
                          eng::ui::Scale9Sprite, eng::ui::Widget, eng::ui::EditBox, eng::ui::Button, eng::ui::Slider,
                          eng::ui::Text, eng::ui::ImageView, eng::ui::VideoPlayer, eng::ui::Layout>;

template <class... Classes>
constexpr size_t countOf(ClassList<Classes...>)
{
    return sizeof...(Classes);
}

using ClassBits = std::bitset<countOf(Tracked{})>;

template <class T, class... Classes>
constexpr size_t indexOf(ClassList<Classes...>)
{
    constexpr bool same[] = {std::is_same_v<T, Classes>...};
    return static_cast<size_t>(std::find(std::begin(same), std::end(same), true) - std::begin(same));
}

template <class... Classes>
ClassBits bitsOf(const eng::Node& node, ClassList<Classes...>)
{
    ClassBits bits;
    size_t index = 0;
    ((bits[index++] = dynamic_cast<const Classes*>(&node) != nullptr), ...);
    return bits;
}

// Which tracked classes the node is of. The scan runs after every command over every visible node, and a
// dynamic cast costs more than the rest of a node's scan, so each dynamic class is looked up once.
const ClassBits& classesOf(const eng::Node& node)
{
    static std::unordered_map<const std::type_info*, ClassBits> known;
    const auto [place, added] = known.try_emplace(&typeid(node));
    if (added)
        place->second = bitsOf(node, Tracked{});
    return place->second;
}

// The node as a T, one of the tracked classes, or null when it is none.
template <class T>
const T* as(const eng::Node& node)
{
    static_assert(indexOf<T>(Tracked{}) < countOf(Tracked{}), "the scan tells only its tracked classes apart");
    return classesOf(node)[indexOf<T>(Tracked{})] ? static_cast<const T*>(&node) : nullptr;
}

template <class T>
T* as(eng::Node& node)
{
    return const_cast<T*>(as<T>(static_cast<const eng::Node&>(node)));
}

const char* kindOf(const eng::ui::Widget& widget)
{
    if (as<eng::ui::EditBox>(widget) != nullptr)
        return "edit box";
    if (as<eng::ui::Button>(widget) != nullptr)
        return "button";
    if (as<eng::ui::Slider>(widget) != nullptr)
        return "slider";
    if (as<eng::ui::Text>(widget) != nullptr)
        return "text";
    if (as<eng::ui::ImageView>(widget) != nullptr)
        return "image";
    if (as<eng::ui::VideoPlayer>(widget) != nullptr)
        return "video";
    if (as<eng::ui::Layout>(widget) != nullptr)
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

// The file an image or a sprite shows, with its kind; an empty file for every other node.
std::pair<std::string, std::string> pictureOf(const eng::Node& node)
{
    if (const auto* image = as<eng::ui::ImageView>(node))
        return {"image", image->getTextureFile()};
    if (const auto* sprite = as<eng::Sprite>(node))
        return {"sprite", sprite->getTextureFileName()};
    if (const auto* slices = as<eng::ui::Scale9Sprite>(node))
        return {"sprite", slices->getFile()};
    return {};
}

// What a picture node shows: the kind and file of an image or sprite that has a file, or the kind of a
// tinted widget without one, which shows its state by its colour alone. A text widget's colour is its
// text's, not a picture's tint.
std::optional<std::pair<std::string, std::string>> shownPicture(const eng::Node& node)
{
    auto picture = pictureOf(node);
    if (!picture.second.empty())
        return picture;
    const auto* widget = as<eng::ui::Widget>(node);
    if (widget == nullptr || as<eng::ui::Text>(*widget) != nullptr ||
        node.getColor() == eng::Color3B::WHITE)
        return std::nullopt;
    return std::make_pair(std::string(kindOf(*widget)), std::string());
}

// The extent of what a node draws, in its own coordinates: a draw node's shapes, else its content.
eng::Rect drawnExtent(const eng::Node& node)
{
    const auto* shapes = as<eng::DrawNode>(node);
    if (shapes == nullptr)
        return {eng::Vec2::ZERO, node.getContentSize()};
    std::vector<std::pair<eng::Vec2, float>> points;  // each with the radius drawn around it
    for (const eng::DrawnPolygon& polygon : shapes->getPolygons()) {
        for (const eng::Vec2& vertex : polygon.vertices)
            points.emplace_back(vertex, polygon.borderWidth);
    }
    for (const eng::DrawnSegment& segment : shapes->getSegments()) {
        points.emplace_back(segment.from, segment.radius);
        points.emplace_back(segment.to, segment.radius);
    }
    for (const eng::DrawnDot& dot : shapes->getDots())
        points.emplace_back(dot.position, dot.radius);
    if (points.empty())
        return {};
    float minX = points.front().first.x, maxX = minX, minY = points.front().first.y, maxY = minY;
    for (const auto& [point, radius] : points) {
        minX = std::min(minX, point.x - radius);
        maxX = std::max(maxX, point.x + radius);
        minY = std::min(minY, point.y - radius);
        maxY = std::max(maxY, point.y + radius);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The director's fade at its full cover hides the whole screen.
bool fadeCoversAll()
{
    const eng::Director& director = eng::Director::getInstance();
    return director.isInTransition() && director.getTransitionCoverOpacity() == 255;
}

ScreenCover::Box boxOf(const eng::Node& node, const eng::AffineTransform& toWorld)
{
    const eng::Rect extent = drawnExtent(node);
    const eng::AffineTransform toExtent{1.0f, 0.0f, 0.0f, 1.0f, extent.origin.x, extent.origin.y};
    return ScreenCover::Box::of(toWorld * toExtent, extent.size);
}

const char* stateOf(const eng::ui::VideoPlayer& movie)
{
    switch (movie.getState()) {
    case eng::ui::VideoPlayer::State::PLAYING:
        return "playing";
    case eng::ui::VideoPlayer::State::PAUSED:
        return "paused";
    case eng::ui::VideoPlayer::State::ENDED:
        return "ended";
    case eng::ui::VideoPlayer::State::NOT_STARTED:
        break;
    }
    return nullptr;
}

void forEachNode(const eng::Node& node, const std::function<void(const eng::Node&)>& visit)
{
    visit(node);
    for (const eng::Node* child : node.getChildren())
        forEachNode(*child, visit);
}

bool isAnimated(const eng::Node& node)
{
    return node.getNumberOfRunningActions() > 0;
}

// What an animation that may bring the node back runs on: the node or an ancestor below the scene, or,
// with beside, a node beside it under its parent whose box holds its centre, as the page that fades in
// under the tutorial's touch area before that takes taps again; null when none runs there.
const eng::Node* animationOver(const eng::Node& node, bool beside)
{
    for (const eng::Node* each = &node; each != nullptr && each->getParent() != nullptr; each = each->getParent()) {
        if (isAnimated(*each))
            return each;
    }
    if (!beside || node.getParent() == nullptr)
        return nullptr;
    const eng::Vec2 centre = centreOf(node);
    for (const eng::Node* sibling : node.getParent()->getChildren()) {
        const eng::Rect box{eng::Vec2::ZERO, sibling->getContentSize()};
        if (sibling != &node && isAnimated(*sibling) && box.containsPoint(sibling->convertToNodeSpace(centre)))
            return sibling;
    }
    return nullptr;
}

bool isPlayingMovie(const eng::Node& node)
{
    const auto* movie = as<eng::ui::VideoPlayer>(node);
    return movie != nullptr && movie->isPlaying();
}

} // namespace

ScreenScan ScreenScan::ofShownScene()
{
    return ScreenScan(eng::Director::getInstance().getShownScene());
}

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
    scan(*scene, "", Placement{});
    if (fadeCoversAll())
        cover_.add(eng::AffineTransform::IDENTITY, {eng::Director::DESIGN_WIDTH, eng::Director::DESIGN_HEIGHT},
                   {std::numeric_limits<float>::infinity(), drawn_}, {});
    sortByReach();
    texts_ = uncovered(textCandidates_);
    pictures_ = uncovered(pictureCandidates_);
    movies_ = uncovered(movieCandidates_);
    effects_ = gathered(uncovered(effectCandidates_));
    if (const std::string hold = holdOfEveryWidget(*scene); !hold.empty())
        waitNote_ = " while " + hold + "; `wait` lets it go on";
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

std::vector<ScreenScan::Widget> ScreenScan::findHeldWidgets(const eng::Scene& scene, const std::string& path)
{
    const std::vector<std::string> wanted = splitPath(path);
    std::vector<Widget> held;
    forEachNode(scene, [&wanted, &held](const eng::Node& node) {
        const auto* widget = as<eng::ui::Widget>(node);
        if (widget == nullptr || !endsWith(splitPath(pathOf(node)), wanted))
            return;
        const eng::Vec2 centre = centreOf(node);
        const bool shown = node.isVisibleInTree();
        if (shown && widget->isTouchable() && isOnCanvas(centre) && widget->hitTest(centre))
            return;
        const eng::Node* animated = animationOver(node, shown);
        if (animated == nullptr)
            return;
        held.push_back({pathOf(node), kindOf(*widget), centre, widget->getDisplayedOpacity(),
                        std::string(shown ? "out of reach" : "hidden") + " while an animation runs on " +
                            describe(*animated) + "; `wait` lets it go on"});
    });
    return held;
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

std::string ScreenScan::pathOf(const eng::Node& node)
{
    std::string path = shownName(node);
    for (const eng::Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (!ancestor->getName().empty())
            path = shownName(*ancestor) + "/" + path;
    }
    return path;
}

std::string ScreenScan::describe(const eng::Node& node)
{
    const auto* widget = as<eng::ui::Widget>(node);
    const std::string description = pathOf(node) + " " + (widget != nullptr ? kindOf(*widget) : className(node));
    return isTouchBlock(node) ? "a touch block, " + description : description;
}

bool ScreenScan::isTouchBlock(const eng::Node& node)
{
    return as<eng::Layer>(node) != nullptr && node.getChildrenCount() == 0 &&
           node.getDisplayedOpacity() == 0;
}

// A hidden node hides everything below it. An unnamed node shows under a last name that no tap by name
// can match, and leaves its children's paths as they are.
void ScreenScan::scan(eng::Node& node, const std::string& parentPath, const Placement& parent)
{
    if (!node.isVisible())
        return;
    const std::string name = shownName(node);
    const std::string shownPath = parentPath.empty() ? name : parentPath + "/" + name;
    Placement placement = parent;
    placement.toWorld = parent.toWorld * node.getNodeToParentTransform();
    const Placement inside = insideOf(node, placement);
    const std::string& childrenPath = node.getName().empty() ? parentPath : shownPath;
    const eng::Vector<eng::Node*>& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        scan(**child, childrenPath, inside);
    draw(node, shownPath, placement);
    for (; child != children.end(); ++child)
        scan(**child, childrenPath, inside);
}

void ScreenScan::draw(eng::Node& node, const std::string& path, const Placement& placement)
{
    Drawn drawn{boxOf(node, placement.toWorld), {node.getGlobalZOrder(), drawn_++}};
    drawn.shows =
        node.getDisplayedOpacity() > 0 && placement.toWorld.isInvertible() && drawn.box.overlapsCanvas();
    addLayer(node, path);
    addWidget(node, path);
    addText(node, path, drawn);
    addPicture(node, path, drawn);
    addMovie(node, path, drawn);
    addEffect(node, path, drawn);
    addCover(node, placement, drawn);
}

// Inside a clipping node what is drawn may be cut away, so nothing there counts as opaque; but for an
// inverted one whose stencil has no children of its own, which draws everywhere but over the stencil's
// shape: there it is opaque outside that shape's box.
ScreenScan::Placement ScreenScan::insideOf(const eng::Node& node, const Placement& placement)
{
    const auto* clip = as<eng::ClippingNode>(node);
    if (clip == nullptr)
        return placement;
    Placement inside = placement;
    const eng::Node* stencil = clip->getStencil();
    const bool nested = !(placement.hole == eng::Rect{});
    if (!clip->isInverted() || stencil == nullptr || stencil->getChildrenCount() > 0 || nested) {
        inside.mayCover = false;
        return inside;
    }
    inside.hole = (placement.toWorld * stencil->getNodeToParentTransform()).apply(drawnExtent(*stencil));
    return inside;
}

// A widget shrunk to nothing (scale 0) shows nothing and takes no tap even at its own centre, so it is
// not a candidate.
void ScreenScan::addWidget(const eng::Node& node, const std::string& path)
{
    const auto* widget = as<eng::ui::Widget>(node);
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
        heldByTouchBlock_ = heldByTouchBlock_ || (swallowed && isTouchBlock(*claimants.back()->getNode()));
        widget.heldBy = dispatcher.isHoldingTouchesBack() ? "the fade holds every touch back"
                        : swallowed ? describe(*claimants.back()->getNode()) + " takes a tap there first"
                                    : "it hears no touch now";
        coveredWidgets_.push_back(std::move(widget));
    }
    candidates_.clear();
}

// With no widget taking a tap, what holds them that will pass: the fade holds every touch back, a
// touch block the ones at some widget's centre, and an action may yet make a widget touchable.
std::string ScreenScan::holdOfEveryWidget(const eng::Scene& scene) const
{
    eng::Director& director = eng::Director::getInstance();
    if (!widgets_.empty())
        return "";
    if (director.isInTransition())
        return "a fade runs";
    if (heldByTouchBlock_)
        return "a touch block is up";
    if (director.getActionManager().hasRunningActionsUnder(&scene))
        return "an animation runs (an intro or a transition)";
    return "";
}

void ScreenScan::addText(eng::Node& node, const std::string& path, const Drawn& drawn)
{
    auto* box = as<eng::ui::EditBox>(node);
    if (box != nullptr && box->isEditing() && editingBox_ == nullptr)
        editingBox_ = box;
    if (!drawn.shows)
        return;
    const uint8_t opacity = node.getDisplayedOpacity();
    if (const auto* text = as<eng::ui::Text>(node); text != nullptr && !text->getString().empty())
        textCandidates_.push_back({{path, "text", text->getString(), opacity}, drawn});
    if (const auto* button = as<eng::ui::Button>(node);
        button != nullptr && !button->getTitleText().empty())
        textCandidates_.push_back({{path, "button", button->getTitleText(), opacity}, drawn});
    if (box != nullptr && (box->isEditing() || !box->getText().empty()))
        textCandidates_.push_back(
            {{path, box->isEditing() ? "edit box, editing" : "edit box", box->getText(), opacity}, drawn});
}

void ScreenScan::addPicture(const eng::Node& node, const std::string& path, const Drawn& drawn)
{
    if (!drawn.shows)
        return;
    auto picture = shownPicture(node);
    if (!picture)
        return;
    pictureCandidates_.push_back(
        {{path, std::move(picture->first), std::move(picture->second), node.getColor(), node.getDisplayedOpacity()},
         drawn});
}

void ScreenScan::addMovie(const eng::Node& node, const std::string& path, const Drawn& drawn)
{
    const auto* movie = as<eng::ui::VideoPlayer>(node);
    if (movie == nullptr || !drawn.shows || stateOf(*movie) == nullptr)
        return;
    movieCandidates_.push_back(
        {{path, movie->getFileName(), stateOf(*movie), drawn.box.bounds(), node.getDisplayedOpacity()}, drawn});
}

// A particle system draws nothing without its file; a draw node, nothing without a shape.
void ScreenScan::addEffect(const eng::Node& node, const std::string& path, const Drawn& drawn)
{
    if (!drawn.shows)
        return;
    const uint8_t opacity = node.getDisplayedOpacity();
    if (const auto* particles = as<eng::ParticleSystem>(node);
        particles != nullptr && particles->isActive() && !particles->getFileName().empty())
        effectCandidates_.push_back({{{path, particles->getFileName(), 0, opacity}}, drawn});
    const auto* shapes = as<eng::DrawNode>(node);
    if (shapes == nullptr || node.getParent() == nullptr ||
        (shapes->getPolygons().empty() && shapes->getSegments().empty() && shapes->getDots().empty()))
        return;
    const eng::Node& surface = *node.getParent();
    effectCandidates_.push_back({{{pathOf(surface), "", 1, surface.getDisplayedOpacity()}, &surface, node.getTag()}, drawn});
}

// A picture, a colour layer or a playing movie at full opacity hides what was drawn before it under its
// box; a touch block, a clear colour layer and anything fading in or out hide nothing. A movie's file is
// not loaded, so its frame is taken to fill its box.
void ScreenScan::addCover(const eng::Node& node, const Placement& placement, const Drawn& drawn)
{
    if (!placement.mayCover || node.getDisplayedOpacity() != 255)
        return;
    if (as<eng::ColorLayer>(node) == nullptr && !shownPicture(node) && !isPlayingMovie(node))
        return;
    cover_.add(placement.toWorld, node.getContentSize(), drawn.order, placement.hole);
}

template <class Item>
std::vector<Item> ScreenScan::uncovered(std::vector<Candidate<Item>>& candidates) const
{
    std::vector<Item> kept;
    for (Candidate<Item>& candidate : candidates) {
        if (!cover_.covers(candidate.drawn.box, candidate.drawn.order))
            kept.push_back(std::move(candidate.item));
    }
    candidates.clear();
    return kept;
}

// A draw node without a tag is a stroke of its own.
std::vector<ScreenScan::Effect> ScreenScan::gathered(const std::vector<EffectPiece>& pieces)
{
    struct Surface {
        const eng::Node* node;
        size_t place;  // among the effects
        std::set<int> tags;
        size_t untagged = 0;
    };
    std::vector<Effect> effects;
    std::vector<Surface> surfaces;
    for (const EffectPiece& piece : pieces) {
        if (piece.surface == nullptr) {
            effects.push_back(piece.effect);
            continue;
        }
        auto surface = std::find_if(surfaces.begin(), surfaces.end(),
                                    [&piece](const Surface& each) { return each.node == piece.surface; });
        if (surface == surfaces.end()) {
            surface = surfaces.insert(surfaces.end(), {piece.surface, effects.size(), {}});
            effects.push_back(piece.effect);
        }
        if (piece.tag == eng::Node::INVALID_TAG)
            ++surface->untagged;
        else
            surface->tags.insert(piece.tag);
        effects[surface->place].strokes = surface->tags.size() + surface->untagged;
    }
    return effects;
}

bool ScreenScan::isGameLayer(const eng::Node& node) const
{
    return &node != screen_ && as<eng::Layer>(node) != nullptr &&
           !className(node).starts_with("eng::");
}

void ScreenScan::addLayer(const eng::Node& node, const std::string& path)
{
    if (isGameLayer(node))
        layers_.push_back({path, className(node)});
}

} // namespace host

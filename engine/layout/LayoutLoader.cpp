/*
 * Turns the JSON text of a layout into a tree of nodes in one recursive pass. createNode finds and
 * reads the file, and createNodeFromText checks the nesting, parses the text and runs a fresh
 * Builder on the root object. For each object the Builder looks up the kind in a table, checks the
 * property names, creates the node, applies its properties and then builds its children the same
 * way. The first fault is stored in the Builder, and null or false handed up through the calls
 * ends the work, so a layout loads whole or not at all.
 */
#include "engine/layout/LayoutLoader.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Objects and arrays nested deeper than this are refused before they are parsed, since building the
// tree (and printing a value in a log line) recurses once per level. A node sits two levels below its
// parent (its object and the "children" array), and the packaged layouts nest a few nodes deep.
constexpr int MAX_NESTING = 200;

// Whether the text nests objects and arrays deeper than limit, counting outside strings.
bool nestsDeeperThan(const std::string& text, int limit)
{
    // The count is of containers open at this point: "[[1]]" reaches 2. With a limit of 200, the
    // 200th level passes and the 201st opener returns true.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string and
            // expose brackets inside it to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return true;
        } else if (c == '}' || c == ']') {
            // A stray closer can take the count below zero; the parser then rejects the text at
            // that closer or before it.
            --depth;
        }
    }
    return false;
}

// The first fault met while building; building stops there.
struct Fault {
    // Names from the root down, joined by "/".
    std::string path;
    std::string message;
};

// The string under key; fallback when there is none or it is of another type, which the property
// checks report later.
std::string stringOr(const Json& description, const char* key, const std::string& fallback)
{
    const auto value = description.find(key);
    return value != description.end() && value->is_string() ? value->get<std::string>() : fallback;
}

// A node's name as a fault's path gives it: a long one by its start, so that the path, quoted whole,
// keeps every level down to the failing node and stays short.
std::string pathName(const std::string& name)
{
    const size_t kept = cutLength(name, QUOTED_BYTES);
    return kept < name.size() ? name.substr(0, kept) + "..." : name;
}

// A kind that names none, for the log: the string it gives, or the JSON of a value of another type.
std::string kindText(const Json& kind)
{
    return quote(kind.is_string() ? kind.get<std::string>() : kind.dump());
}

// Compared as a double: a whole number too large for 64 bits, or for int, would wrap when read as one.
bool isWholeNumberIn(const Json& value, double low, double high)
{
    // 4294967296 read as a 32-bit int would become 0 and pass a 0 to 255 check; as a double it
    // fails. The int bounds used in this file are exact in a double. A value written 5.0 is parsed
    // as floating point and refused, although it is whole.
    return value.is_number_integer() && value.get<double>() >= low && value.get<double>() <= high;
}

// Properties every kind takes, and those only some kinds take.
const std::set<std::string>& commonProperties()
{
    // Being listed only gets a name past checkProperties. build reads "kind" and "children" and
    // applyCommon reads the others, so a name added here without a reader would be accepted and
    // ignored.
    static const std::set<std::string> properties = {"kind", "name", "tag", "position", "size", "anchor", "scale",
                                                     "rotation", "z", "visible", "opacity", "color", "children"};
    return properties;
}

// Read by applyTouch, for kinds whose table row is marked as a widget.
const std::set<std::string>& widgetProperties()
{
    static const std::set<std::string> properties = {"touchEnabled", "swallow"};
    return properties;
}

struct Kind {
    std::function<Node*()> create;
    // Has to agree with the class that create returns: applyTouch finds widgets by dynamic_cast,
    // so a wrong true would let "touchEnabled" through the check and then ignore it.
    bool widget;
    std::set<std::string> properties;  // besides the common ones and, for widgets, the widget ones
};

// Built on the first call and shared afterwards. A new kind needs a row here and, if it has
// properties of its own, a branch in applyContent that reads them.
const std::map<std::string, Kind>& kinds()
{
    static const std::map<std::string, Kind> table = {
        {"node", {[] { return static_cast<Node*>(Node::create()); }, false, {}}},
        {"panel", {[] { return static_cast<Node*>(ui::Layout::create()); }, true, {}}},
        {"image", {[] { return static_cast<Node*>(ui::ImageView::create()); }, true, {"picture"}}},
        {"sprite", {[] { return static_cast<Node*>(Sprite::create()); }, false, {"picture"}}},
        {"button", {[] { return static_cast<Node*>(ui::Button::create()); }, true, {"title", "font", "fontSize"}}},
        {"text", {[] { return static_cast<Node*>(ui::Text::create()); }, true, {"text", "font", "fontSize", "textArea"}}},
        {"slider", {[] { return static_cast<Node*>(ui::Slider::create()); }, true, {"percent"}}},
        {"particle",
         {[] { return static_cast<Node*>(ParticleSystem::create()); }, false, {"particle", "duration", "autoRemove"}}},
    };
    return table;
}

// Serves one document: the fault is never cleared, so a second build on the same object would
// still report the first one's fault.
class Builder {
public:
    // Set whenever build returns null. createNodeFromText dereferences it on that promise, so a
    // new failure path has to go through fail.
    std::optional<Fault> fault;

    // Returns the finished subtree, or null once a fault is recorded. Faults come out in a fixed
    // order: the kind, the property names, the values, then the children.
    Node* build(const Json& description, const std::string& parentPath)
    {
        if (!description.is_object())
            return fail(parentPath, "a node must be a JSON object");
        // A name of the wrong type counts as empty here; applyCommon reports it when it reads
        // "name".
        const std::string name = pathName(stringOr(description, "name", ""));
        // A node "ok" in "panel" under the root "main" gets "main/panel/ok". An unnamed child of
        // "main" gets "main/", and below an unnamed root the path starts with the child's name.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // No "kind" at all means "node". A kind of another type, such as 5, becomes the empty
        // string, which is not in the table, and so is reported as unknown.
        const std::string kindName = stringOr(description, "kind", description.contains("kind") ? "" : "node");
        auto kind = kinds().find(kindName);
        // The lookup of "kind" in the message relies on the key being there: a missing one was
        // replaced by "node", which the table has.
        if (kind == kinds().end())
            return fail(path, "unknown kind " + kindText(description["kind"]));
        // Comes before create, so a misspelt property is reported without a node being made.
        if (!checkProperties(description, kind->second, kindName, path))
            return nullptr;
        Node* node = kind->second.create();
        node->setCascadeOpacityEnabled(true);
        // On a fault the half-built node is just dropped. Nothing here releases it, which relies
        // on create returning it autoreleased.
        if (!applyCommon(description, node, path) || !applyContent(description, node, path))
            return nullptr;
        if (description.contains("children") && !addChildren(description["children"], node, path))
            return nullptr;
        return node;
    }

private:
    // Keeps the first fault and ignores later ones. The null result lets build return the call
    // directly; callers that return bool or an optional discard it.
    Node* fail(const std::string& path, const std::string& message)
    {
        if (!fault)
            fault = Fault{path, message};
        return nullptr;
    }

    bool checkProperties(const Json& description, const Kind& kind, const std::string& kindName,
                         const std::string& path)
    {
        // The JSON library keeps object keys sorted, so with both "zoom" and "alpha" unknown the
        // message names "alpha", whatever their order in the file.
        for (const auto& [key, value] : description.items()) {
            (void)value;
            // "percent" is known for a slider through its table row and refused for a button;
            // "swallow" is known for a button as a widget and refused for a sprite.
            const bool known = commonProperties().count(key) != 0 || kind.properties.count(key) != 0 ||
                               (kind.widget && widgetProperties().count(key) != 0);
            if (!known) {
                fail(path, "property " + quote(key) + " does not apply to kind " + quote(kindName));
                return false;
            }
        }
        // "size" is a common property and has passed the loop above, so a text needs this refusal
        // of its own.
        if (kindName == "text" && description.contains("size")) {
            fail(path, "a text is measured: give 'textArea', not 'size'");
            return false;
        }
        return true;
    }

    // Readers of one property: its value, or nullopt after reporting a value of the wrong type.
    std::optional<float> number(const Json& description, const char* key, const std::string& path)
    {
        // Indexing a const JSON object requires the key to exist. take checks that before it calls
        // a reader, so the readers here must not be called without that check.
        const Json& value = description[key];
        // Whole numbers pass as well as fractions: both 3 and 3.5 are read as float.
        if (!value.is_number()) {
            fail(path, std::string("'") + key + "' must be a number");
            return std::nullopt;
        }
        return value.get<float>();
    }

    // The bounds are template arguments, not parameters, so that each instance has the
    // three-parameter signature that Reader<int> points to.
    template <int LOW, int HIGH>
    std::optional<int> integer(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        if (!isWholeNumberIn(value, LOW, HIGH)) {
            fail(path, std::string("'") + key + "' must be a whole number from " + std::to_string(LOW) + " to " +
                           std::to_string(HIGH));
            return std::nullopt;
        }
        // Cannot wrap: the bounds are ints and the value lies between them.
        return value.get<int>();
    }

    std::optional<bool> boolean(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        // The numbers 0 and 1 are not booleans to the JSON library, so "visible": 1 is a fault.
        if (!value.is_boolean()) {
            fail(path, std::string("'") + key + "' must be true or false");
            return std::nullopt;
        }
        return value.get<bool>();
    }

    std::optional<std::string> string(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        if (!value.is_string()) {
            fail(path, std::string("'") + key + "' must be a string");
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    std::optional<Vec2> pair(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        // The size is tested before the elements are indexed, since indexing a const array past
        // its end is undefined. [1, 2, 3] is refused, not cut to two.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            fail(path, std::string("'") + key + "' must be a pair of numbers");
            return std::nullopt;
        }
        return Vec2{value[0].get<float>(), value[1].get<float>()};
    }

    std::optional<Size> size(const Json& description, const char* key, const std::string& path)
    {
        const std::optional<Vec2> value = pair(description, key, path);
        // An empty value needs no report here, because pair has already recorded the fault under
        // the same key.
        return value ? std::optional<Size>(Size{value->x, value->y}) : std::nullopt;
    }

    std::optional<Color3B> color(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        bool valid = value.is_array() && value.size() == 3;
        // The loop runs only while valid holds, so a value that is not an array of three is never
        // indexed. [255, 256, 0] stops at its second element.
        for (size_t i = 0; valid && i < 3; ++i)
            valid = isWholeNumberIn(value[i], 0, 255);
        if (!valid) {
            fail(path, std::string("'") + key + "' must be three whole numbers from 0 to 255");
            return std::nullopt;
        }
        return Color3B{value[0].get<uint8_t>(), value[1].get<uint8_t>(), value[2].get<uint8_t>()};
    }

    // A pointer to one of the member readers above, which lets take handle each type in the same
    // way.
    template <class T>
    using Reader = std::optional<T> (Builder::*)(const Json&, const char*, const std::string&);

    // When the description gives key, reads it and hands the value to apply; false once the value is of
    // the wrong type.
    template <class T, class Apply>
    bool take(const Json& description, const char* key, const std::string& path, Reader<T> read, Apply apply)
    {
        // An absent property is a success and leaves the node with the value it was created with.
        if (!description.contains(key))
            return true;
        const std::optional<T> value = (this->*read)(description, key, path);
        if (value)
            apply(*value);
        return value.has_value();
    }

    // Properties are applied in the order of this chain, not of the file, and && stops at the
    // first bad value. The setters before it have already run by then, so build must abandon the
    // node.
    bool applyCommon(const Json& d, Node* node, const std::string& path)
    {
        // The full int range, so "tag" and "z" may be negative.
        constexpr Reader<int> anyInt = &Builder::integer<INT32_MIN, INT32_MAX>;
        return take(d, "name", path, &Builder::string, [node](const std::string& name) { node->setName(name); }) &&
               take(d, "tag", path, anyInt, [node](int tag) { node->setTag(tag); }) &&
               take(d, "size", path, &Builder::size, [node](const Size& size) { node->setContentSize(size); }) &&
               take(d, "anchor", path, &Builder::pair, [node](const Vec2& anchor) { node->setAnchorPoint(anchor); }) &&
               take(d, "position", path, &Builder::pair, [node](const Vec2& point) { node->setPosition(point); }) &&
               take(d, "scale", path, &Builder::number, [node](float scale) { node->setScale(scale); }) &&
               take(d, "rotation", path, &Builder::number, [node](float degrees) { node->setRotation(degrees); }) &&
               take(d, "z", path, anyInt, [node](int z) { node->setLocalZOrder(z); }) &&
               take(d, "visible", path, &Builder::boolean, [node](bool visible) { node->setVisible(visible); }) &&
               take(d, "opacity", path, &Builder::integer<0, 255>,
                    [node](int opacity) { node->setOpacity(static_cast<uint8_t>(opacity)); }) &&
               take(d, "color", path, &Builder::color, [node](const Color3B& color) { node->setColor(color); }) &&
               applyTouch(d, node, path);
    }

    bool applyTouch(const Json& d, Node* node, const std::string& path)
    {
        auto* widget = dynamic_cast<ui::Widget*>(node);
        // Nothing is lost for other nodes: checkProperties has refused both properties for kinds
        // not marked as widgets.
        if (widget == nullptr)
            return true;
        return take(d, "touchEnabled", path, &Builder::boolean, [widget](bool on) { widget->setTouchEnabled(on); }) &&
               take(d, "swallow", path, &Builder::boolean, [widget](bool on) { widget->setSwallowTouches(on); });
    }

    // The first class that matches takes the node and returns. A kind whose class derives from one
    // tested here must be tested before its base, or its own properties would go unread.
    bool applyContent(const Json& d, Node* node, const std::string& path)
    {
        if (auto* image = dynamic_cast<ui::ImageView*>(node))
            return take(d, "picture", path, &Builder::string,
                        [image](const std::string& file) { image->loadTexture(file); });
        if (auto* sprite = dynamic_cast<Sprite*>(node))
            return take(d, "picture", path, &Builder::string,
                        [sprite](const std::string& file) { sprite->setTexture(file); });
        if (auto* button = dynamic_cast<ui::Button*>(node)) {
            return take(d, "title", path, &Builder::string,
                        [button](const std::string& title) { button->setTitleText(title); }) &&
                   take(d, "font", path, &Builder::string,
                        [button](const std::string& font) { button->setTitleFontName(font); }) &&
                   take(d, "fontSize", path, &Builder::number,
                        [button](float size) { button->setTitleFontSize(size); });
        }
        // The string is set last, when the font, its size and the text area are already in place.
        if (auto* text = dynamic_cast<ui::Text*>(node)) {
            return take(d, "font", path, &Builder::string,
                        [text](const std::string& font) { text->setFontName(font); }) &&
                   take(d, "fontSize", path, &Builder::number, [text](float size) { text->setFontSize(size); }) &&
                   take(d, "textArea", path, &Builder::size,
                        [text](const Size& area) { text->setTextAreaSize(area); }) &&
                   take(d, "text", path, &Builder::string,
                        [text](const std::string& value) { text->setString(value); });
        }
        // Whole percentages only: 50 is accepted, while 50.5 and 101 are faults.
        if (auto* slider = dynamic_cast<ui::Slider*>(node))
            return take(d, "percent", path, &Builder::integer<0, 100>,
                        [slider](int percent) { slider->setPercent(percent); });
        if (auto* particle = dynamic_cast<ParticleSystem*>(node)) {
            return take(d, "particle", path, &Builder::string,
                        [particle](const std::string& file) { particle->setFileName(file); }) &&
                   take(d, "duration", path, &Builder::number,
                        [particle](float seconds) { particle->setDuration(seconds); }) &&
                   take(d, "autoRemove", path, &Builder::boolean,
                        [particle](bool on) { particle->setAutoRemoveOnFinish(on); });
        }
        // "node" and "panel" end here, as they have no properties of their own.
        return true;
    }

    // Recurses through build, one call pair per level of nodes, which the nesting limit on the
    // text keeps bounded. An empty array is valid and adds nothing.
    bool addChildren(const Json& children, Node* node, const std::string& path)
    {
        if (!children.is_array()) {
            fail(path, "'children' must be an array");
            return false;
        }
        for (const Json& description : children) {
            Node* child = build(description, path);
            // build has recorded the fault with the child's own path, so nothing is added on the
            // way up.
            if (child == nullptr)
                return false;
            // build has already applied the child's "z", so a child with "z": 5 is added at order
            // 5 and one without it at its default order.
            node->addChild(child, child->getLocalZOrder());
        }
        return true;
    }
};

} // namespace

Node* LayoutLoader::createNode(const std::string& fileName)
{
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    // Logged apart from a failed read, so that a name missing from the search paths can be told
    // from a file that was found but not readable.
    if (path.empty()) {
        log("LayoutLoader: %s: no such layout in the search paths", fileName.c_str());
        return nullptr;
    }
    const std::optional<std::string> text = FileUtils::getInstance().readFile(path);
    if (!text) {
        log("LayoutLoader: %s: cannot read %s", fileName.c_str(), path.c_str());
        return nullptr;
    }
    return createNodeFromText(*text, fileName);
}

Node* LayoutLoader::createNodeFromText(const std::string& text, const std::string& fileName)
{
    if (nestsDeeperThan(text, MAX_NESTING)) {
        log("LayoutLoader: %s: objects and arrays nest more than %d deep", fileName.c_str(), MAX_NESTING);
        return nullptr;
    }
    // The last argument turns exceptions off: bad text gives a discarded value, tested next,
    // instead of a throw.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log("LayoutLoader: %s: not valid JSON", fileName.c_str());
        return nullptr;
    }
    Builder builder;
    // The empty parent path marks the root, whose path is then its own name.
    Node* root = builder.build(document, "");
    if (root == nullptr) {
        const Fault& fault = *builder.fault;
        // The path is quoted without a length limit because pathName has already shortened each
        // name; a cut here could lose the failing node at its end.
        log("LayoutLoader: %s: node %s: %s", fileName.c_str(), quote(fault.path, std::string::npos).c_str(), fault.message.c_str());
        return nullptr;
    }
    return root;
}

} // namespace eng

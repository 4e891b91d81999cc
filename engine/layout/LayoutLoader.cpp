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

// The first fault met while building; building stops there.
struct Fault {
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

// Properties every kind takes, and those only some kinds take.
const std::set<std::string>& commonProperties()
{
    static const std::set<std::string> properties = {"kind", "name", "tag", "position", "size", "anchor", "scale",
                                                     "rotation", "z", "visible", "opacity", "color", "children"};
    return properties;
}

const std::set<std::string>& widgetProperties()
{
    static const std::set<std::string> properties = {"touchEnabled", "swallow"};
    return properties;
}

struct Kind {
    std::function<Node*()> create;
    bool widget;
    std::set<std::string> properties;  // besides the common ones and, for widgets, the widget ones
};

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

class Builder {
public:
    std::optional<Fault> fault;

    Node* build(const Json& description, const std::string& parentPath)
    {
        if (!description.is_object())
            return fail(parentPath, "a node must be a JSON object");
        const std::string name = stringOr(description, "name", "");
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string kindName = stringOr(description, "kind", description.contains("kind") ? "" : "node");
        auto kind = kinds().find(kindName);
        if (kind == kinds().end())
            return fail(path, "unknown kind '" + description["kind"].dump() + "'");
        if (!checkProperties(description, kind->second, kindName, path))
            return nullptr;
        Node* node = kind->second.create();
        node->setCascadeOpacityEnabled(true);
        if (!applyCommon(description, node, path) || !applyContent(description, node, path))
            return nullptr;
        if (description.contains("children") && !addChildren(description["children"], node, path))
            return nullptr;
        return node;
    }

private:
    Node* fail(const std::string& path, const std::string& message)
    {
        if (!fault)
            fault = Fault{path, message};
        return nullptr;
    }

    bool checkProperties(const Json& description, const Kind& kind, const std::string& kindName,
                         const std::string& path)
    {
        for (const auto& [key, value] : description.items()) {
            (void)value;
            const bool known = commonProperties().count(key) != 0 || kind.properties.count(key) != 0 ||
                               (kind.widget && widgetProperties().count(key) != 0);
            if (!known) {
                fail(path, "property '" + key + "' does not apply to kind '" + kindName + "'");
                return false;
            }
        }
        if (kindName == "text" && description.contains("size")) {
            fail(path, "a text is measured: give 'textArea', not 'size'");
            return false;
        }
        return true;
    }

    std::optional<float> number(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
        if (!value.is_number()) {
            fail(path, std::string("'") + key + "' must be a number");
            return std::nullopt;
        }
        return value.get<float>();
    }

    std::optional<int> integer(const Json& description, const char* key, int low, int high, const std::string& path)
    {
        const Json& value = description[key];
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
            fail(path, std::string("'") + key + "' must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high));
            return std::nullopt;
        }
        return value.get<int>();
    }

    std::optional<bool> boolean(const Json& description, const char* key, const std::string& path)
    {
        const Json& value = description[key];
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
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            fail(path, std::string("'") + key + "' must be a pair of numbers");
            return std::nullopt;
        }
        return Vec2{value[0].get<float>(), value[1].get<float>()};
    }

    std::optional<Color3B> color(const Json& description, const std::string& path)
    {
        const Json& value = description["color"];
        bool valid = value.is_array() && value.size() == 3;
        for (size_t i = 0; valid && i < 3; ++i)
            valid = value[i].is_number_integer() && value[i].get<int>() >= 0 && value[i].get<int>() <= 255;
        if (!valid) {
            fail(path, "'color' must be three whole numbers from 0 to 255");
            return std::nullopt;
        }
        return Color3B{value[0].get<uint8_t>(), value[1].get<uint8_t>(), value[2].get<uint8_t>()};
    }

    bool applyCommon(const Json& d, Node* node, const std::string& path)
    {
        if (d.contains("name")) {
            auto name = string(d, "name", path);
            if (!name)
                return false;
            node->setName(*name);
        }
        if (d.contains("tag")) {
            auto tag = integer(d, "tag", INT32_MIN, INT32_MAX, path);
            if (!tag)
                return false;
            node->setTag(*tag);
        }
        if (d.contains("size")) {
            auto size = pair(d, "size", path);
            if (!size)
                return false;
            node->setContentSize(Size{size->x, size->y});
        }
        if (d.contains("anchor")) {
            auto anchor = pair(d, "anchor", path);
            if (!anchor)
                return false;
            node->setAnchorPoint(*anchor);
        }
        if (d.contains("position")) {
            auto position = pair(d, "position", path);
            if (!position)
                return false;
            node->setPosition(*position);
        }
        if (d.contains("scale")) {
            auto scale = number(d, "scale", path);
            if (!scale)
                return false;
            node->setScale(*scale);
        }
        if (d.contains("rotation")) {
            auto rotation = number(d, "rotation", path);
            if (!rotation)
                return false;
            node->setRotation(*rotation);
        }
        if (d.contains("z")) {
            auto z = integer(d, "z", INT32_MIN, INT32_MAX, path);
            if (!z)
                return false;
            node->setLocalZOrder(*z);
        }
        if (d.contains("visible")) {
            auto visible = boolean(d, "visible", path);
            if (!visible)
                return false;
            node->setVisible(*visible);
        }
        if (d.contains("opacity")) {
            auto opacity = integer(d, "opacity", 0, 255, path);
            if (!opacity)
                return false;
            node->setOpacity(static_cast<uint8_t>(*opacity));
        }
        if (d.contains("color")) {
            auto tint = color(d, path);
            if (!tint)
                return false;
            node->setColor(*tint);
        }
        return applyTouch(d, node, path);
    }

    bool applyTouch(const Json& d, Node* node, const std::string& path)
    {
        auto* widget = dynamic_cast<ui::Widget*>(node);
        if (widget == nullptr)
            return true;
        if (d.contains("touchEnabled")) {
            auto enabled = boolean(d, "touchEnabled", path);
            if (!enabled)
                return false;
            widget->setTouchEnabled(*enabled);
        }
        if (d.contains("swallow")) {
            auto swallow = boolean(d, "swallow", path);
            if (!swallow)
                return false;
            widget->setSwallowTouches(*swallow);
        }
        return true;
    }

    bool applyContent(const Json& d, Node* node, const std::string& path)
    {
        if (d.contains("picture")) {
            auto picture = string(d, "picture", path);
            if (!picture)
                return false;
            if (auto* image = dynamic_cast<ui::ImageView*>(node))
                image->loadTexture(*picture);
            else if (auto* sprite = dynamic_cast<Sprite*>(node))
                sprite->setTexture(*picture);
        }
        if (auto* button = dynamic_cast<ui::Button*>(node))
            return applyButton(d, button, path);
        if (auto* text = dynamic_cast<ui::Text*>(node))
            return applyText(d, text, path);
        if (auto* slider = dynamic_cast<ui::Slider*>(node)) {
            if (!d.contains("percent"))
                return true;
            auto percent = integer(d, "percent", 0, 100, path);
            if (!percent)
                return false;
            slider->setPercent(*percent);
            return true;
        }
        if (auto* particle = dynamic_cast<ParticleSystem*>(node))
            return applyParticle(d, particle, path);
        return true;
    }

    bool applyButton(const Json& d, ui::Button* button, const std::string& path)
    {
        if (d.contains("title")) {
            auto title = string(d, "title", path);
            if (!title)
                return false;
            button->setTitleText(*title);
        }
        if (d.contains("font")) {
            auto font = string(d, "font", path);
            if (!font)
                return false;
            button->setTitleFontName(*font);
        }
        if (d.contains("fontSize")) {
            auto size = number(d, "fontSize", path);
            if (!size)
                return false;
            button->setTitleFontSize(*size);
        }
        return true;
    }

    bool applyText(const Json& d, ui::Text* text, const std::string& path)
    {
        if (d.contains("font")) {
            auto font = string(d, "font", path);
            if (!font)
                return false;
            text->setFontName(*font);
        }
        if (d.contains("fontSize")) {
            auto size = number(d, "fontSize", path);
            if (!size)
                return false;
            text->setFontSize(*size);
        }
        if (d.contains("textArea")) {
            auto area = pair(d, "textArea", path);
            if (!area)
                return false;
            text->setTextAreaSize(Size{area->x, area->y});
        }
        if (d.contains("text")) {
            auto string = this->string(d, "text", path);
            if (!string)
                return false;
            text->setString(*string);
        }
        return true;
    }

    bool applyParticle(const Json& d, ParticleSystem* particle, const std::string& path)
    {
        if (d.contains("particle")) {
            auto file = string(d, "particle", path);
            if (!file)
                return false;
            particle->setFileName(*file);
        }
        if (d.contains("duration")) {
            auto duration = number(d, "duration", path);
            if (!duration)
                return false;
            particle->setDuration(*duration);
        }
        if (d.contains("autoRemove")) {
            auto autoRemove = boolean(d, "autoRemove", path);
            if (!autoRemove)
                return false;
            particle->setAutoRemoveOnFinish(*autoRemove);
        }
        return true;
    }

    bool addChildren(const Json& children, Node* node, const std::string& path)
    {
        if (!children.is_array()) {
            fail(path, "'children' must be an array");
            return false;
        }
        for (const Json& description : children) {
            Node* child = build(description, path);
            if (child == nullptr)
                return false;
            node->addChild(child, child->getLocalZOrder());
        }
        return true;
    }
};

} // namespace

Node* LayoutLoader::createNode(const std::string& fileName)
{
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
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
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log("LayoutLoader: %s: not valid JSON", fileName.c_str());
        return nullptr;
    }
    Builder builder;
    Node* root = builder.build(document, "");
    if (root == nullptr) {
        const Fault& fault = *builder.fault;
        log("LayoutLoader: %s: node '%s': %s", fileName.c_str(), fault.path.c_str(), fault.message.c_str());
        return nullptr;
    }
    return root;
}

} // namespace eng

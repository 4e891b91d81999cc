#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace eng {
class Node;
class Scene;
class TouchListener;
namespace ui {
class EditBox;
}
} // namespace eng

namespace host {

// What a scene shows a player, gathered once from its visible nodes in drawing order: the screen
// layer, the game's own layers over it, the widgets that take a tap, the texts and the pictures. A layer
// on top covers a text or a picture when a tap at its centre, passing over touch blocks and hidden
// nodes, is taken first by that layer: what a covered layer holds is left out. A node's path is the
// names of its named ancestors and its own joined by '/'. Made, read and dropped within one command: it
// keeps no references.
class ScreenScan {
public:
    // A visible, touch-enabled, enabled widget whose centre lies on the canvas and inside it.
    struct Widget {
        std::string path;
        std::string kind;  // "button", "image", "text", "slider", "panel", "edit box", "video" or "widget"
        eng::Vec2 centre;  // canvas points
        uint8_t opacity = 255;  // as displayed, through the cascade
        // Empty when a tap at the centre reaches the widget now, as the dispatcher would route it;
        // else why it does not: "the fade holds every touch back", "<what> takes a tap there first".
        std::string heldBy;
    };
    // A visible text, button title or edit box that is not empty, shows above opacity 0 and that no layer
    // on top covers.
    struct Text {
        std::string path;
        std::string kind;  // "text", "button", "edit box" or "edit box, editing"
        std::string text;
        uint8_t opacity = 255;
    };
    // A picture shown through every ancestor (displayed opacity above 0, no scale of 0), whose centre
    // lies on the canvas and that no layer on top covers. An image or sprite with its file, or a tinted
    // widget without one that shows its state by its colour alone.
    struct Picture {
        std::string path;
        std::string kind;  // "image", "sprite" or, for a tinted widget without a file, the widget's kind
        std::string file;  // empty for a tinted widget without a file
        eng::Color3B tint;  // white when the node has none
        uint8_t opacity = 255;  // as displayed, through the cascade
    };
    // A visible layer of a class outside the engine: a view, a dialog or an overlay of the game.
    struct Layer {
        std::string path;
        std::string className;
    };

    // The last name of a widget that has none; it holds a space, so no tap by name matches it.
    static constexpr const char* UNNAMED = "(no name)";

    // Of the director's running scene; empty when none runs.
    static ScreenScan ofRunningScene();
    explicit ScreenScan(eng::Scene* scene);

    // The demangled class of the scene's first child; empty without a scene or a child.
    const std::string& getScreenClassName() const { return screenClassName_; }
    // The widgets that a tap at their centre reaches now.
    const std::vector<Widget>& getWidgets() const { return widgets_; }
    // The others, each with what holds a tap at its centre back.
    const std::vector<Widget>& getCoveredWidgets() const { return coveredWidgets_; }
    const std::vector<Text>& getTexts() const { return texts_; }
    const std::vector<Picture>& getPictures() const { return pictures_; }
    const std::vector<Layer>& getLayers() const { return layers_; }
    // Of widgets, those whose path ends with the names of path ("Yes" or "frame/Yes"), in drawing order.
    static std::vector<Widget> findWidgets(const std::vector<Widget>& widgets, const std::string& path);
    // The first visible edit box with the keyboard open, or null.
    eng::ui::EditBox* getEditingBox() const { return editingBox_; }

    // Whether the point lies on the 640 x 1136 design canvas, edges included.
    static bool isOnCanvas(const eng::Vec2& point);
    // The node's dynamic class, demangled: "eng::ui::Button", "TitleScene".
    static std::string className(const eng::Node& node);
    // The node's path and its kind, for a widget, or its class: "LineAt/frame/close button",
    // "(no name) MenuLayer"; a touch block says so: "a touch block, (no name) BaseLayer".
    static std::string describe(const eng::Node& node);
    // A layer that shows nothing (no children, fully transparent), there only to take touches.
    static bool isTouchBlock(const eng::Node& node);

private:
    void scan(eng::Node& node, const std::string& parentPath);
    void addWidget(const eng::Node& node, const std::string& path);
    // Sorts the candidates into those a tap at their centre reaches and the covered ones.
    void sortByReach();
    void addText(eng::Node& node, const std::string& path);
    void addPicture(const eng::Node& node, const std::string& path);
    // The candidates that no layer on top covers, in order; empties candidates.
    template <class Item>
    std::vector<Item> uncovered(std::vector<std::pair<const eng::Node*, Item>>& candidates) const;
    bool isCovered(const eng::Node& node, const eng::Vector<eng::TouchListener*>& claimants) const;
    bool isGameLayer(const eng::Node& node) const;
    void addLayer(const eng::Node& node, const std::string& path);

    const eng::Node* screen_ = nullptr;
    std::string screenClassName_;
    std::vector<Widget> widgets_;
    std::vector<Widget> coveredWidgets_;
    // Gathered by the scan with their nodes, then sorted by reach and dropped.
    std::vector<std::pair<const eng::Node*, Widget>> candidates_;
    // Gathered by the scan with their nodes, then dropped once the covered ones are left out.
    std::vector<std::pair<const eng::Node*, Text>> textCandidates_;
    std::vector<Text> texts_;
    std::vector<std::pair<const eng::Node*, Picture>> pictureCandidates_;
    std::vector<Picture> pictures_;
    std::vector<Layer> layers_;
    // Each visible node's place in the scan: ancestors first, siblings in drawing order.
    std::unordered_map<const eng::Node*, size_t> order_;
    eng::ui::EditBox* editingBox_ = nullptr;
};

} // namespace host

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/ScreenCover.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {
class Node;
class Scene;
namespace ui {
class EditBox;
}
} // namespace eng

namespace host {

// What a scene shows a player, gathered once from its visible nodes in drawing order: the screen
// layer, the game's own layers over it, the widgets that take a tap, the texts, the pictures, the movies
// and the effects. What is drawn goes to a ScreenCover in order, which says what of it is covered. A
// node's path is the names of its named ancestors and its own joined by '/'. Made, read and dropped
// within one command: it keeps no references.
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
    // A visible text, button title or edit box that is not empty, shows above opacity 0, has its box on
    // the canvas and is not covered.
    struct Text {
        std::string path;
        std::string kind;  // "text", "button", "edit box" or "edit box, editing"
        std::string text;
        uint8_t opacity = 255;
    };
    // A picture shown through every ancestor (displayed opacity above 0, no scale of 0) that has its box
    // on the canvas and is not covered. An image or sprite with its file, or a tinted widget without one
    // that shows its state by its colour alone.
    struct Picture {
        std::string path;
        std::string kind;  // "image", "sprite" or, for a tinted widget without a file, the widget's kind
        std::string file;  // empty for a tinted widget without a file
        eng::Color3B tint;  // white when the node has none
        uint8_t opacity = 255;  // as displayed, through the cascade
    };
    // A movie that was started, shown through every ancestor, with its box on the canvas and not covered;
    // while it plays it covers what lies under its box.
    struct Movie {
        std::string path;
        std::string file;
        std::string state;  // "playing", "paused" or "ended"
        eng::Rect box;      // canvas points
        uint8_t opacity = 255;
    };
    // What else shows, each by the node that draws it, not covered: a particle system with a file that
    // emits, its box the emitter's area (its content rectangle, or the point where it stands when it has
    // no size), or the strokes drawn into a node, counted.
    struct Effect {
        std::string path;
        std::string file;    // of a particle system
        size_t strokes = 0;  // of a drawing: its draw nodes, those that share a tag counting as one
        uint8_t opacity = 255;
    };
    // A visible layer of a class outside the engine: a view, a dialog or an overlay of the game.
    struct Layer {
        std::string path;
        std::string className;
    };

    // The last name of a widget that has none; it holds a space, so no tap by name matches it.
    static constexpr const char* UNNAMED = "(no name)";

    // Of the scene the player sees: during a fade the outgoing one until the cover is complete; empty
    // when none runs.
    static ScreenScan ofShownScene();
    // Of the director's running scene, the one touches go to: during a fade the incoming one.
    static ScreenScan ofRunningScene();
    explicit ScreenScan(eng::Scene* scene);

    // The demangled class of the scene's first child; empty without a scene or a child.
    const std::string& getScreenClassName() const { return screenClassName_; }
    // The widgets that a tap at their centre reaches now.
    const std::vector<Widget>& getWidgets() const { return widgets_; }
    // The others, each with what holds a tap at its centre back.
    const std::vector<Widget>& getCoveredWidgets() const { return coveredWidgets_; }
    // With no widget taking a tap, what holds them for a while and that waiting lets it go on (" while a
    // touch block is up; `wait` lets it go on"): a fade, a touch block, or an action running in the scene,
    // as an intro that has not yet made its widget touchable; empty when widgets take a tap or nothing
    // the scan can see holds them.
    const std::string& getWaitNote() const { return waitNote_; }
    const std::vector<Text>& getTexts() const { return texts_; }
    const std::vector<Picture>& getPictures() const { return pictures_; }
    const std::vector<Movie>& getMovies() const { return movies_; }
    const std::vector<Effect>& getEffects() const { return effects_; }
    const std::vector<Layer>& getLayers() const { return layers_; }
    // Of widgets, those whose path ends with the names of path ("Yes" or "frame/Yes"), in drawing order.
    static std::vector<Widget> findWidgets(const std::vector<Widget>& widgets, const std::string& path);
    // The widgets of the scene under path that are hidden while an animation runs on them or on an
    // ancestor, or out of reach (touch off, shrunk to nothing, their centre off the canvas) while one runs
    // there or on a node beside them, under their parent and over their centre; each with that hold and
    // that waiting lets it go on, in the order of the tree.
    static std::vector<Widget> findHeldWidgets(const eng::Scene& scene, const std::string& path);
    // The first visible edit box with the keyboard open, or null.
    eng::ui::EditBox* getEditingBox() const { return editingBox_; }

    // Whether the point lies on the 640 x 1136 design canvas, edges included.
    static bool isOnCanvas(const eng::Vec2& point);
    // The node's dynamic class, demangled: "eng::ui::Button", "TitleScene".
    static std::string className(const eng::Node& node);
    // The names of the node's named ancestors and its own joined by '/': "LineAt/frame/close".
    static std::string pathOf(const eng::Node& node);
    // The node's path and its kind, for a widget, or its class: "LineAt/frame/close button",
    // "(no name) MenuLayer"; a touch block says so: "a touch block, (no name) BaseLayer".
    static std::string describe(const eng::Node& node);
    // A layer that shows nothing (no children, fully transparent), there only to take touches.
    static bool isTouchBlock(const eng::Node& node);

private:
    // What the scan hands down to a node: where its parent lies on the canvas and how a clipping node
    // above it limits what it draws.
    struct Placement {
        eng::AffineTransform toWorld;
        bool mayCover = true;  // false where a clip may cut what is drawn, so nothing counts as opaque
        eng::Rect hole;        // canvas points where an inverted clip lets nothing be drawn
    };
    // Where and when a node is drawn.
    struct Drawn {
        ScreenCover::Box box;
        ScreenCover::Order order;
        // Above opacity 0, through the cascade, not shrunk to nothing and with its box on the canvas.
        bool shows = false;
    };
    template <class Item>
    struct Candidate {
        Item item;
        Drawn drawn;
    };
    // An effect as drawn: a particle system, or one draw node of the strokes drawn into surface.
    struct EffectPiece {
        Effect effect;
        const eng::Node* surface = nullptr;
        int tag = 0;
    };

    // Goes through a node in drawing order: its children of negative local z-order, itself, the others.
    void scan(eng::Node& node, const std::string& parentPath, const Placement& parent);
    void draw(eng::Node& node, const std::string& path, const Placement& placement);
    static Placement insideOf(const eng::Node& node, const Placement& placement);
    void addWidget(const eng::Node& node, const std::string& path);
    // Sorts the candidates into those a tap at their centre reaches and the covered ones.
    void sortByReach();
    // With no widget taking a tap, what holds them that will pass, or empty.
    std::string holdOfEveryWidget(const eng::Scene& scene) const;
    void addText(eng::Node& node, const std::string& path, const Drawn& drawn);
    void addPicture(const eng::Node& node, const std::string& path, const Drawn& drawn);
    void addMovie(const eng::Node& node, const std::string& path, const Drawn& drawn);
    void addEffect(const eng::Node& node, const std::string& path, const Drawn& drawn);
    void addCover(const eng::Node& node, const Placement& placement, const Drawn& drawn);
    // The candidates that nothing drawn after them covers, in order; empties candidates.
    template <class Item>
    std::vector<Item> uncovered(std::vector<Candidate<Item>>& candidates) const;
    // The effects of pieces, the strokes of one surface gathered where its first shows.
    static std::vector<Effect> gathered(const std::vector<EffectPiece>& pieces);
    bool isGameLayer(const eng::Node& node) const;
    void addLayer(const eng::Node& node, const std::string& path);

    const eng::Node* screen_ = nullptr;
    std::string screenClassName_;
    std::vector<Widget> widgets_;
    std::vector<Widget> coveredWidgets_;
    bool heldByTouchBlock_ = false;  // a touch block takes the tap at some widget's centre first
    std::string waitNote_;
    // Gathered by the scan with their nodes, then sorted by reach and dropped.
    std::vector<std::pair<const eng::Node*, Widget>> candidates_;
    // Gathered by the scan, then dropped once the covered ones are left out.
    std::vector<Candidate<Text>> textCandidates_;
    std::vector<Text> texts_;
    std::vector<Candidate<Picture>> pictureCandidates_;
    std::vector<Picture> pictures_;
    std::vector<Candidate<Movie>> movieCandidates_;
    std::vector<Movie> movies_;
    std::vector<Candidate<EffectPiece>> effectCandidates_;
    std::vector<Effect> effects_;
    std::vector<Layer> layers_;
    ScreenCover cover_;
    size_t drawn_ = 0;  // nodes drawn so far
    eng::ui::EditBox* editingBox_ = nullptr;
};

} // namespace host

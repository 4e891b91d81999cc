#pragma once

#include "Common/BaseLayer.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class Event;
class Node;
class Touch;
namespace ui {
class EditBox;
class Text;
class Widget;
} // namespace ui
} // namespace eng

// The player's scratch pad over the game screen: a sheet that slides in from the right, drawn on with a
// pen or a white eraser, with undo, a trash that clears everything, and a typed note of at most 1000
// characters. Nothing of it is stored: it lives as long as the screen layer that holds it, and the
// note is never logged.
class MemoLayer : public BaseLayer, public eng::ui::EditBoxDelegate {
public:
    // The name MemoManager finds the pad by.
    static constexpr char NAME[] = "MemoLayer";
    static constexpr char LAYER_NAME[] = "MemoLayer.csb";
    static constexpr int NOTE_MAX_LENGTH = 1000;

    // Null, logged, when "MemoLayer.csb" lacks a node the pad needs. The new pad slides in.
    static MemoLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Slide in (nothing while shown) and out over 0.3 s; taps are blocked meanwhile. Closing keeps the
    // drawing and the note.
    void show();
    void close();
    // Undo: the last stroke goes; nothing without a stroke.
    void remove();
    // Trash: every stroke and the note go; the trash rests for 1 s.
    void removeAll();
    void createEditBox();

    // touch: a shown pad takes every touch that no button takes first
    bool claimsTouch(const eng::Vec2& location) const override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // the note's keyboard
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;

private:
    bool findNodes();
    void bindButtons();
    void chooseTool(const eng::ui::Widget* button, const eng::Color4F& colour, float width);
    // The touch's location on the sheet.
    eng::Vec2 sheetPoint(const eng::Touch* touch) const;
    // Every piece of one stroke.
    void removeStroke(int tag);

    eng::Node* rootNode = nullptr;
    eng::Node* toolPanel = nullptr;
    eng::ui::Widget* closeButton = nullptr;
    eng::ui::Widget* penButton = nullptr;
    eng::ui::Widget* eraserButton = nullptr;
    eng::ui::Widget* trashButton = nullptr;
    eng::ui::Widget* undoButton = nullptr;
    eng::Node* drawingSurface = nullptr;
    eng::ui::Widget* textButton = nullptr;
    eng::ui::Text* noteText = nullptr;
    eng::Node* editOverlay = nullptr;
    eng::Node* toolMarker = nullptr;
    eng::ui::EditBox* editBox = nullptr;
    eng::Color4F penColour = eng::Color4F::BLACK;
    float penWidth = 3.0f;
    // The note is being edited; drawing is off.
    bool editing = false;
    eng::Vec2 strokeStart;
    // (0, 0): no point of the current stroke yet.
    eng::Vec2 lastPoint;
    // The line widths of the segments of the current stroke; 0 when none was drawn.
    int segmentSum = 0;
    // Strokes so far; every piece of the next stroke takes it as its tag.
    int strokeCount = 0;
};

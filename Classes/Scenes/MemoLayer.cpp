/*
 * Puts a sliding drawing sheet with a typed note over the game screen. Touches that reach the
 * layer become small draw nodes on the sheet, and the pieces of one stroke share the stroke's
 * number as their tag, which is how undo and the trash find them again. The note has two faces, an
 * edit box while the keyboard is open and a text label afterwards, and the editing flag stops
 * drawing in the meantime. Visibility doubles as the open state: it decides whether show() acts
 * and whether touches are claimed.
 */
#include "Scenes/MemoLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"

namespace {

constexpr float TOOL_PANEL_Y = -100.0f;
constexpr eng::Size NOTE_AREA{630.0f, 2272.0f};
// Off the canvas to the right while hidden.
constexpr float HIDDEN_X = 640.0f;
// One length serves the slide, the fade and the touch block, so taps come back as the pad comes to
// rest.
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float EASE_RATE = 2.0f;
constexpr float PAPER_GAIN = 0.7f;
constexpr float TRASH_GAIN = 1.0f;
constexpr float TRASH_REST_SECONDS = 1.0f;

constexpr float PEN_WIDTH = 3.0f;
constexpr float ERASER_WIDTH = 15.0f;
constexpr uint8_t SEGMENT_OPACITY = 216;
constexpr int STROKE_Z = 20;
// No stroke has more pieces than this.
constexpr int MAX_PIECES = 10000;

constexpr eng::Size EDIT_BOX_SIZE{640.0f, 250.0f};
constexpr char EDIT_BOX_PICTURE[] = "white.jpg";
constexpr float EDIT_BOX_TOP = 1126.0f;
constexpr float NOTE_BELOW_BOX = 10.0f;
constexpr float NOTE_FONT_SIZE = 30.0f;
// Negative, so that no stroke takes it.
constexpr int EDIT_BOX_TAG = -2;
constexpr int EDIT_OVERLAY_Z = 110;
constexpr float EDIT_OVERLAY_FADE_SECONDS = 0.2f;
// Drawing comes back a moment after the keyboard closes, so that the closing tap draws nothing.
constexpr float EDIT_END_SECONDS = 0.1f;
// A note higher than this is shrunk to fit.
constexpr float NOTE_MAX_HEIGHT = 936.0f;

eng::FiniteTimeAction* eased(eng::FiniteTimeAction* action)
{
    return eng::EaseInOut::create(action, EASE_RATE);
}

void playPaper()
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, PAPER_GAIN);
}

} // namespace

MemoLayer* MemoLayer::create()
{
    return eng::createObject<MemoLayer>();
}

// The order matters: the nodes must be found before the edit box and the buttons use them, and the
// pad must be placed off the canvas and hidden before show(), which returns at once on a visible
// pad and slides from wherever the layer stands.
bool MemoLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    rootNode = eng::LayoutLoader::createNode(LAYER_NAME);
    if (rootNode == nullptr || !findNodes())
        return false;
    toolPanel->setPositionY(TOOL_PANEL_Y);
    noteText->setTextAreaSize(NOTE_AREA);
    setName(NAME);
    createEditBox();
    bindButtons();
    setPositionX(HIDDEN_X);
    setVisible(false);
    addChild(rootNode);
    show();
    return true;
}

bool MemoLayer::findNodes()
{
    using Vantor::LayoutLookup::child;
    namespace names = ObjectConstants::ObjectName;
    // The same names serve on two levels: BACK from the root is the drawing sheet, while BACK from
    // the tool panel is the undo button, and CLOSE and LABEL are shared likewise. The lookup
    // parent is therefore part of the key, and the panel has to be known to exist before its
    // buttons are looked up.
    toolPanel = child<eng::Node>(rootNode, names::OBJ, LAYER_NAME);
    drawingSurface = child<eng::Node>(rootNode, names::BACK, LAYER_NAME);
    noteText = child<eng::ui::Text>(rootNode, names::LABEL, LAYER_NAME);
    editOverlay = child<eng::Node>(rootNode, names::CLOSE, LAYER_NAME);
    if (toolPanel == nullptr || drawingSurface == nullptr || noteText == nullptr || editOverlay == nullptr)
        return false;
    closeButton = child<eng::ui::Widget>(toolPanel, names::CLOSE, LAYER_NAME);
    penButton = child<eng::ui::Widget>(toolPanel, names::BLACK, LAYER_NAME);
    eraserButton = child<eng::ui::Widget>(toolPanel, names::WHITE, LAYER_NAME);
    trashButton = child<eng::ui::Widget>(toolPanel, names::TRASH, LAYER_NAME);
    undoButton = child<eng::ui::Widget>(toolPanel, names::BACK, LAYER_NAME);
    textButton = child<eng::ui::Widget>(toolPanel, names::LABEL, LAYER_NAME);
    toolMarker = child<eng::Node>(toolPanel, names::IMAGE, LAYER_NAME);
    return closeButton != nullptr && penButton != nullptr && eraserButton != nullptr && trashButton != nullptr &&
           undoButton != nullptr && textButton != nullptr && toolMarker != nullptr;
}

void MemoLayer::createEditBox()
{
    editBox = eng::ui::EditBox::create(EDIT_BOX_SIZE, eng::ui::Scale9Sprite::create(EDIT_BOX_PICTURE));
    editBox->setAnchorPoint({0.0f, 1.0f});
    editBox->setPosition(0.0f, EDIT_BOX_TOP);
    editBox->setMaxLength(NOTE_MAX_LENGTH);
    editBox->setFontSize(NOTE_FONT_SIZE);
    editBox->setFontColor(eng::Color3B::BLACK);
    editBox->setPlaceholderFontColor(eng::Color3B::BLACK);
    editBox->setDelegate(this);
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setVisible(false);
    drawingSurface->addChild(editBox);
    // The label's y becomes 1126 - 10 = 1116, just under the top edge of the edit box, so the note
    // stays in about the same place when the two swap.
    noteText->setPositionY(EDIT_BOX_TOP - NOTE_BELOW_BOX);
    editOverlay->setGlobalZOrder(static_cast<float>(EDIT_OVERLAY_Z));
    editOverlay->setLocalZOrder(EDIT_OVERLAY_Z);
}

void MemoLayer::bindButtons()
{
    setWidgetEvent(closeButton, [this] { close(); });
    setWidgetEvent(penButton, [this] { chooseTool(penButton, eng::Color4F::BLACK, PEN_WIDTH); });
    setWidgetEvent(eraserButton, [this] { chooseTool(eraserButton, eng::Color4F::WHITE, ERASER_WIDTH); });
    setWidgetEvent(undoButton, [this] { remove(); });
    setWidgetEvent(trashButton, [this] { removeAll(); });
    setWidgetEvent(textButton, [this] { editBox->beginEditing(); });
}

void MemoLayer::show()
{
    if (isVisible())
        return;
    // Touches are held off in two ways during the slide: by the block layer, which is given the
    // slide's length, and by the shared isTouch flag, which the callback at the end of the move
    // clears again.
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);
    GameManager::isTouch = true;
    rootNode->setOpacity(0);
    rootNode->runAction(eased(eng::FadeIn::create(SLIDE_SECONDS)));
    setVisible(true);
    runAction(eng::Sequence::create(eased(eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2{0.0f, 0.0f})),
                                    eng::CallFunc::create([] { GameManager::isTouch = false; })));
    playPaper();
}

void MemoLayer::close()
{
    playPaper();
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);
    rootNode->runAction(eased(eng::FadeOut::create(SLIDE_SECONDS)));
    // The pad is hidden only when the slide has ended, so a show() during the slide out still
    // finds it visible and does nothing. Hiding is also what ends its claim on touches and lets
    // the next show() work.
    runAction(eng::Sequence::create(eased(eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2{HIDDEN_X, 0.0f})),
                                    eng::CallFunc::create([this] { setVisible(false); })));
}

// Sets what later pieces are drawn with; those already on the sheet keep their look. The eraser is
// merely a white pen of width 15, so its marks are strokes as well and undo takes them back like
// any other.
void MemoLayer::chooseTool(const eng::ui::Widget* button, const eng::Color4F& colour, float width)
{
    penColour = colour;
    penWidth = width;
    toolMarker->setPosition(button->getPosition());
}

// Tags run from 0 to strokeCount - 1. With three strokes this removes the pieces tagged 2 and
// lowers the count to 2, so the next stroke takes tag 2 again.
void MemoLayer::remove()
{
    if (strokeCount <= 0)
        return;
    removeStroke(strokeCount - 1);
    --strokeCount;
}

void MemoLayer::removeAll()
{
    noteText->setString("");
    editBox->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, TRASH_GAIN);
    trashButton->setTouchEnabled(false);
    trashButton->runAction(eng::Sequence::create(eng::DelayTime::create(TRASH_REST_SECONDS),
                                                 eng::CallFunc::create([this] { trashButton->setTouchEnabled(true); })));
    // The count may go back to 0 only after the pieces of every stroke are gone; otherwise new
    // strokes would share tags with old ones, and one undo would take both.
    for (int tag = 0; tag < strokeCount; ++tag)
        removeStroke(tag);
    strokeCount = 0;
}

void MemoLayer::removeStroke(int tag)
{
    // Each call takes away one child, and a stroke has one child per segment, so this repeats
    // until no child carries the tag.
    for (int piece = 0; piece < MAX_PIECES && drawingSurface->getChildByTag(tag) != nullptr; ++piece)
        drawingSurface->removeChildByTag(tag);
}

// touch

bool MemoLayer::claimsTouch(const eng::Vec2&) const
{
    return isVisible();
}

bool MemoLayer::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    strokeStart = sheetPoint(touch);
    return claimsTouch(touch->getLocation());
}

void MemoLayer::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 point = sheetPoint(touch);
    // The first move of a stroke only sets where its first segment starts.
    if (lastPoint != eng::Vec2{} && point != strokeStart && !editing) {
        // For a touch that starts at (100, 100) and moves to (110, 100) and then (120, 100), the
        // first move only stores its point and the second draws from 110 to 120. All segments get
        // the current strokeCount as tag, which must not change before the touch ends.
        eng::DrawNode* segment = eng::DrawNode::create();
        segment->setOpacity(SEGMENT_OPACITY);
        segment->setTag(strokeCount);
        segment->drawSegment(lastPoint, point, penWidth, penColour);
        drawingSurface->addChild(segment, STROKE_Z);
        segmentSum += static_cast<int>(segment->getLineWidth());
    }
    lastPoint = point;
}

void MemoLayer::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    // A tap leaves a dot.
    if (segmentSum == 0 && !editing) {
        // A touch with a single move also comes here, since that move drew no segment; its dot
        // lies where the finger was lifted.
        eng::DrawNode* dot = eng::DrawNode::create();
        dot->setTag(strokeCount);
        dot->drawDot(sheetPoint(touch), penWidth, penColour);
        drawingSurface->addChild(dot, STROKE_Z);
    }
    ++strokeCount;
    // Both values must be cleared between strokes: a leftover sum would suppress the next tap's
    // dot, and a leftover point would join the next stroke to this one.
    segmentSum = 0;
    lastPoint = eng::Vec2{};
    eng::logInfo("count %d", strokeCount);
    eng::logInfo("draw count %zu", drawingSurface->getChildrenCount());
}

eng::Vec2 MemoLayer::sheetPoint(const eng::Touch* touch) const
{
    // Pieces are children of the sheet, so their points must be in its coordinates rather than the
    // screen's.
    return drawingSurface->convertToNodeSpace(touch->getLocation());
}

// the note's keyboard

void MemoLayer::editBoxEditingDidBegin(eng::ui::EditBox*)
{
    editOverlay->setVisible(true);
    editOverlay->setOpacity(0);
    editOverlay->runAction(eng::FadeIn::create(EDIT_OVERLAY_FADE_SECONDS));
    editBox->setVisible(true);
    noteText->setVisible(false);
    // From here on moves and taps add nothing to the sheet until the flag is cleared after
    // editing.
    editing = true;
}

void MemoLayer::editBoxEditingDidEnd(eng::ui::EditBox* box)
{
    const float height = eng::ui::Text::measure(box->getText(), NOTE_FONT_SIZE).height;
    editBox->setVisible(false);
    noteText->setVisible(true);
    noteText->setString(box->getText());
    editOverlay->setVisible(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(EDIT_END_SECONDS),
                                    eng::CallFunc::create([this] { editing = false; })));
    // A note measured at 1872 gets the scale 936 / 1872 = 0.5; one of 936 or less goes back to 1,
    // which also undoes the shrinking left by a longer earlier note.
    noteText->setScale(height > NOTE_MAX_HEIGHT ? NOTE_MAX_HEIGHT / height : 1.0f);
}

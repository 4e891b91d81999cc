/*
 * Checks where a sprite's picture comes from and how long it stays. A name that resolves to a
 * shipped file gives a real texture, another name gives a shared placeholder and a line in the
 * log, so several tests read the log as well as the sprite. The rest covers the sprite's default
 * anchor, the opacity it hands down, and its hold on a texture once the cache has been reset.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class SpriteTest : public test::EngineTest {};

// Counts lines, not hits: a line with the text in it twice still adds one.
size_t linesContaining(const std::string& text)
{
    size_t count = 0;
    for (const std::string& line : Log::lines())
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(SpriteTest, PictureThatIsNotShippedGetsAPlaceholderLoggedOnce)
{
    Sprite* first = Sprite::create("frame.png");
    Sprite* second = Sprite::create("frame.png");
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_TRUE(first->getTexture()->isPlaceholder());
    EXPECT_EQ(first->getTextureFileName(), "frame.png");
    // The same pointer for both sprites shows that the second create reused the placeholder, which
    // is why the log has one line and not two.
    EXPECT_EQ(second->getTexture(), first->getTexture());
    EXPECT_EQ(linesContaining("\"frame.png\" is not shipped"), 1u);
}

TEST_F(SpriteTest, ShippedPictureIsFoundThroughTheSearchPath)
{
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the sprite looks for it.
    std::ofstream(writablePath() + "hint.png") << "picture";
    FileUtils::getInstance().addSearchPath(writablePath());
    Sprite* sprite = Sprite::create("hint.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getTexture()->getPath(), writablePath() + "hint.png");
    EXPECT_FALSE(Log::contains("hint.png"));
}

TEST_F(SpriteTest, IsCentredAndCascadesItsOpacity)
{
    Sprite* sprite = Sprite::create("frame.png");
    Node* child = Node::create();
    sprite->addChild(child);
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    sprite->setOpacity(102);
    EXPECT_EQ(child->getDisplayedOpacity(), 102);
    EXPECT_EQ(Sprite::create()->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(SpriteTest, SetTextureReplacesThePictureAndAnEmptyNameKeepsIt)
{
    Sprite* sprite = Sprite::create();
    // The name is set because the warning checked at the end quotes it to tell which node was
    // given the empty file name.
    sprite->setName("frame");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureFileName(), "");
    sprite->setTexture("number_1.png");
    sprite->setTexture("number_2.png");
    EXPECT_EQ(sprite->getTextureFileName(), "number_2.png");
    sprite->setTexture("");
    EXPECT_EQ(sprite->getTextureFileName(), "number_2.png");
    EXPECT_TRUE(Log::contains("Sprite::setTexture: empty file name on \"frame\""));
}

TEST_F(SpriteTest, KeepsItsPictureWhenTheCacheLetsGo)
{
    Sprite* sprite = Sprite::create("frame.png");
    // This reference keeps the sprite alive through the reset, whatever else lets go of it. The
    // release at the end pairs with it.
    sprite->retain();
    Director::getInstance().getTextureCache().reset();
    EXPECT_EQ(sprite->getTexture()->getFileName(), "frame.png");
    sprite->release();
}

} // namespace
} // namespace eng

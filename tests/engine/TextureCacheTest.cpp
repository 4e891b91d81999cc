/*
 * Exercises the texture cache's two ways of loading: addImage, which answers at once and may hand
 * out a placeholder, and addImageAsync, which reports through a callback in a later frame. The
 * fixture writes one picture and one other file into the writable folder and adds that folder to
 * the search path. Each recorded completion carries the frame index, so the expectations cover
 * order and timing together.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// What one completion reported: the file asked for and the texture's name, or "null".
struct Completion {
    std::string requested;
    std::string texture;
    unsigned long frame;

    bool operator==(const Completion&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, for example
// "title.png->title.png@1". It has to stay in the namespace of Completion.
void PrintTo(const Completion& c, std::ostream* os)
{
    *os << c.requested << "->" << c.texture << "@" << c.frame;
}

class TextureCacheTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The content is plain text, so these tests count on the cache accepting a picture without
        // decoding it.
        std::ofstream(writablePath() + "title.png") << "picture";
        std::ofstream(writablePath() + "SpriteSheet11.plist") << "<plist/>";
        FileUtils::getInstance().addSearchPath(writablePath());
    }

    void request(const std::string& fileName)
    {
        // The file name is captured by value because the callback runs in a later frame, when the
        // caller's string may be gone.
        cache.addImageAsync(fileName, [this, fileName](Texture2D* texture) {
            completions.push_back({fileName, texture != nullptr ? texture->getFileName() : "null",
                                   Director::getInstance().getFrameIndex()});
        });
    }

    TextureCache& cache = Director::getInstance().getTextureCache();
    std::vector<Completion> completions;
};

TEST_F(TextureCacheTest, LoadsCompleteInTheNextFrameInRequestOrderWithNullForNonPictures)
{
    for (const char* file : {"missing.png", "title.png", "SpriteSheet11.plist", "title.png"})
        request(file);
    EXPECT_TRUE(completions.empty());
    frames(1);
    // "title.png" was asked for twice and is reported twice: requests for the same file are not
    // merged.
    const std::vector<Completion> expected = {
        {"missing.png", "null", 1},
        {"title.png", "title.png", 1},
        {"SpriteSheet11.plist", "null", 1},
        {"title.png", "title.png", 1},
    };
    EXPECT_EQ(completions, expected);
    EXPECT_TRUE(Log::contains("TextureCache: \"missing.png\" is not shipped"));
    EXPECT_TRUE(Log::contains("TextureCache: \"SpriteSheet11.plist\" is not a picture"));
    // A second frame would show a completion that was delivered again.
    frames(1);
    EXPECT_EQ(completions.size(), 4u);
}

TEST_F(TextureCacheTest, RequestsMadeDuringAFrameWaitForTheNextOne)
{
    // A scheduled update runs before the loads of its frame, a completion during them.
    class Requester : public Node {
    public:
        explicit Requester(std::function<void()> onFirstFrame) : onFirstFrame_(std::move(onFirstFrame)) {}
        void update(float) override
        {
            if (Director::getInstance().getFrameIndex() == 1)
                onFirstFrame_();
        }

    private:
        std::function<void()> onFirstFrame_;
    };
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    auto* requester = new Requester([this] { request("title.png"); });
    scene->addChild(requester);
    // The new node starts with a reference of its creator's. Once addChild has taken the scene's
    // own, this one is given up and the scene decides how long the node lives.
    requester->release();
    requester->scheduleUpdate();
    // This first load completes in frame 1 without being recorded, and the request it makes from
    // its callback is the one expected in frame 2. It comes after "title.png", which was queued
    // earlier in frame 1 by the update.
    cache.addImageAsync("missing.png", [this](Texture2D*) { request("missing.png"); });
    frames(3);
    const std::vector<Completion> expected = {
        {"title.png", "title.png", 2},
        {"missing.png", "null", 2},
    };
    EXPECT_EQ(completions, expected);
}

TEST_F(TextureCacheTest, ShippedPictureIsCachedAndAMissOnlyLoggedOnce)
{
    Texture2D* title = cache.addImage("title.png");
    EXPECT_EQ(cache.addImage("title.png"), title);
    Texture2D* placeholder = cache.addImage("frame.png");
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(cache.addImage("frame.png"), placeholder);
    // The placeholder is already cached for this name, yet the asynchronous load reports null, and
    // the miss does not add a second line to the log.
    request("frame.png");
    frames(1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].texture, "null");  // a placeholder is for showing, not a loaded picture
    size_t lines = 0;
    for (const std::string& line : Log::lines())
        lines += line.find("frame.png") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
}

TEST_F(TextureCacheTest, DirectorResetDropsThePendingLoads)
{
    request("title.png");
    cache.addImageAsync("title.png", {});  // a preload without a callback is fine too
    // The reset comes before any frame has run, so both loads are still waiting when they are
    // dropped.
    Director::getInstance().reset();
    frames(2);
    EXPECT_TRUE(completions.empty());
}

} // namespace
} // namespace eng

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/support/TextScripts.h"
#include "tests/support/EngineTest.h"

namespace {

// A text or button title that a packaged layout holds, with the path of its node below the root.
struct LayoutText {
    std::string layout;
    std::string path;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const LayoutText& text)
{
    return out << text.layout << " " << text.path << " \"" << text.text << "\"";
}

// The Japanese that a layout may hold: the texts that the code replaces in every other language.
const std::set<std::pair<std::string, std::string>> JAPANESE_KEPT = {
    {"FrameLayer.csb", "frame/Yes"},    {"FrameLayer.csb", "frame/No"},    {"ClearScene.csb", "review/label"},
    {"ClearScene.csb", "review/review"}, {"ClearScene.csb", "review/title"},
};

class PackagedLayouts : public eng::test::EngineTest {
protected:
    // Every text and title of every layout under Resources/res, each layout loaded as the game loads it.
    std::vector<LayoutText> texts()
    {
        std::vector<LayoutText> found;
        int layouts = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(KELVANOR_SOURCE_DIR "/Resources/res")) {
            if (entry.path().extension() != ".csb")
                continue;
            std::ifstream file(entry.path());
            std::stringstream contents;
            contents << file.rdbuf();
            const std::string name = entry.path().filename().string();
            eng::Node* root = eng::LayoutLoader::createNodeFromText(contents.str(), name);
            EXPECT_NE(root, nullptr) << name;
            if (root == nullptr)
                continue;
            ++layouts;
            for (eng::Node* child : root->getChildren())
                collect(name, *child, "", found);
        }
        EXPECT_GT(layouts, 0) << "no layout under " KELVANOR_SOURCE_DIR "/Resources/res";
        return found;
    }

private:
    static void collect(const std::string& layout, eng::Node& node, const std::string& parentPath,
                        std::vector<LayoutText>& found)
    {
        const std::string name = node.getName().empty() ? "(no name)" : node.getName();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (const auto* text = dynamic_cast<const eng::ui::Text*>(&node); text != nullptr && !text->getString().empty())
            found.push_back({layout, path, text->getString()});
        if (const auto* button = dynamic_cast<const eng::ui::Button*>(&node);
            button != nullptr && !button->getTitleText().empty())
            found.push_back({layout, path, button->getTitleText()});
        for (eng::Node* child : node.getChildren())
            collect(layout, *child, path, found);
    }
};

TEST(TextScripts, TellJapaneseAndEnglishFromWhatEveryLanguageShares)
{
    const struct {
        const char* text;
        bool japanese;
        bool english;
    } cases[] = {
        {"とじる", true, false},
        {"閉じる", true, false},
        {"スキップ", true, false},
        {"脱出成功！\n\nおめでとうございます！", true, false},
        {"Thank you for playing!", false, true},
        {"BACK", false, true},
        {"시시하기", false, false},
        {"OK", false, false},
        {"LINE", false, false},
        {"×", false, false},
        {"◀", false, false},
        {"100 %", false, false},
        {"0:05:58", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::test::hasJapanese(c.text), c.japanese) << c.text;
        EXPECT_EQ(game::test::hasEnglish(c.text), c.english) << c.text;
    }
}

// Japanese, Korean and English players read the same layouts: a text in Japanese must be one that the
// code replaces for the others.
TEST_F(PackagedLayouts, HoldJapaneseOnlyWhereTheCodeReplacesIt)
{
    for (const LayoutText& text : texts()) {
        if (game::test::hasJapanese(text.text)) {
            EXPECT_EQ(JAPANESE_KEPT.count({text.layout, text.path}), 1u) << text;
        }
    }
}

// No layout text is in English, which Japanese and Korean players would read as it stands.
TEST_F(PackagedLayouts, HoldNoEnglish)
{
    for (const LayoutText& text : texts())
        EXPECT_FALSE(game::test::hasEnglish(text.text)) << text;
}

} // namespace

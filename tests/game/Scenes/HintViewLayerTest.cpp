/*
 * Opens hint dialogs on a running game screen and checks their text, their counters, their fades
 * and how bad input is refused. One route goes through provideIncentive, which picks the current
 * hint and counts the opening; the other builds a dialog straight from a table row, so that an id
 * and a language can be chosen. Open dialogs are found by type among the screen's children, their
 * parts by a path below the layout, and stepped time carries the fades.
 */
#include "Scenes/HintViewLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Hint.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/support/ItemBarTest.h"

namespace {

using game::test::ItemBarTest;

// The helpers look at the current screen, so a test has to start a run before it opens or searches
// for a dialog.
class HintViewLayerTest : public ItemBarTest {
protected:
    static std::vector<HintViewLayer*> shownDialogs()
    {
        std::vector<HintViewLayer*> found;
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* dialog = dynamic_cast<HintViewLayer*>(child))
                found.push_back(dialog);
        }
        return found;
    }
    static eng::Node* part(const HintViewLayer* dialog, const std::string& path)
    {
        // The loaded layout is the dialog's first child, and paths start below it. Adding another
        // child in front of the layout would break these lookups.
        return nodeAt(dialog->getChildren().front(), path);
    }
    static std::string shownText(const HintViewLayer* dialog)
    {
        const auto* text = dynamic_cast<const eng::ui::Text*>(part(dialog, "hintTexture/hintText"));
        // The marker keeps a missing or wrong node from crashing the test and makes it show up in
        // the failed comparison instead.
        return text != nullptr ? text->getString() : "<no text>";
    }
    // The dialog of the hint row id in the current language, on the game screen.
    static HintViewLayer* openHint(const char* id)
    {
        HintViewLayer* dialog = HintViewLayer::create(Hint::createWithId(id));
        // A refused dialog is handed back as null and is not added, so callers can assert on the
        // result.
        if (dialog != nullptr)
            screen()->addChild(dialog);
        return dialog;
    }
};

// Normal use: the menu's road to a hint opens the current one on the game screen and counts it.
TEST_F(HintViewLayerTest, ProvideIncentiveShowsTheCurrentHintAndCountsEveryOpening)
{
    useFixtureTables("hintDialog");
    runGameWithBars();
    ProgressManager::getInstance()->provideIncentive();
    std::vector<HintViewLayer*> shown = shownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->getLocalZOrder(), 120);
    const auto* number = dynamic_cast<const eng::ui::Text*>(part(shown.front(), "no"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "3009");
    // The opening is written to the saved hint table and not just kept in memory.
    EXPECT_EQ(savedCell("Hint_English.csv", "3009", "isOpen"), "1");
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 1);

    // The first dialog is still open, so this call puts a second one on the screen instead of
    // reusing it.
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(shownDialogs().size(), 2u);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 2) << "a second look at the same hint counts too";
}

TEST_F(HintViewLayerTest, BuiltInTextsReplaceTheTableTextsByLanguage)
{
    useFixtureTables("hintDialog");
    runGameWithBars();
    // Hints 3045 and 3060 begin with the same two sentences and differ in the last one, so mixing
    // up the two would show there.
    const std::string hallBox = "On entering the ceremony hall,\n\nthere's a box on the right.\n\n";
    struct Case {
        eng::LanguageType language;
        const char* id;
        std::string text;
    };
    // The same id may expect a long text in one language and a short one in another: 3018 is long
    // in French and Korean but short in Japanese, and 3009 is long in English but short in Korean.
    // The French case expects English words.
    const std::vector<Case> cases{
        {eng::LanguageType::ENGLISH, "3009",
         "Now, the remote control has batteries!\n\nPress the power button and turn TV on!"},
        {eng::LanguageType::ENGLISH, "3045", hallBox + "You can attach something!"},
        {eng::LanguageType::ENGLISH, "3060", hallBox + "There's something inside!"},
        {eng::LanguageType::FRENCH, "3018",
         "When you opened the blue train,\n\nfish ran away under the tummy of the shark whale.\n\nCheck the position "
         "and enter it on the forklift!"},
        {eng::LanguageType::ENGLISH, "3054", "The shoes of the couple."},
        {eng::LanguageType::KOREAN, "3018",
         "푸른 지하철을 열어보니,\n\n고래상어 배 밑에 물고기가 도망가고 있네 위치를 확인하고\n\n지게차에 입력하자!"},
        {eng::LanguageType::KOREAN, "3054", "잠수함 옆에 있는 남녀 마크가 있는 장치가 있네,\n\n신랑신부의 구두 색을 확인하자!"},
        {eng::LanguageType::KOREAN, "3009", "리모컨."},
        {eng::LanguageType::JAPANESE, "3009", "電池を入れたリモコン。"},
        {eng::LanguageType::JAPANESE, "3018", "青い電車の魚。"},
    };
    for (const Case& c : cases) {
        // The language is switched before the hint and its dialog are created, so both are built
        // under the new one.
        eng::Application::setCurrentLanguage(c.language);
        HintViewLayer* dialog = openHint(c.id);
        ASSERT_NE(dialog, nullptr) << c.id;
        EXPECT_EQ(shownText(dialog), c.text) << c.id << " in language " << static_cast<int>(c.language);
        // Taken off directly, without the close fade, so the ten dialogs do not pile up on the
        // screen.
        dialog->removeFromParent();
    }
}

TEST_F(HintViewLayerTest, FadesInAboveTheBottomAndFadesOutOnClose)
{
    useFixtureTables("hintDialog");
    // At full effect volume the recorded value equals the effect's own level, 0.8 for the close
    // sound.
    DataManager::getInstance()->saveSeVolume(100);
    runGameWithBars();
    eng::Audio::getInstance().pauseBackgroundMusic();
    HintViewLayer* dialog = openHint("3009");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPaused()) << "the paused music resumes";
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 100.0f);
    EXPECT_EQ(dialog->getContentSize(), dialog->getChildren().front()->getContentSize());
    auto* body = dynamic_cast<eng::Sprite*>(part(dialog, "hintTexture"));
    ASSERT_NE(body, nullptr);
    // The body starts fully transparent, and one second is enough to bring it to full opacity.
    EXPECT_EQ(body->getOpacity(), 0);
    EXPECT_FLOAT_EQ(part(dialog, "hintTexture/hintText")->getScale(), 0.98f);
    advance(1.0);
    EXPECT_EQ(body->getOpacity(), 255);
    EXPECT_EQ(dialog->getOpacity(), 255);

    tapNode(part(dialog, "hintTexture/close"));
    EXPECT_EQ(effectCount("no.mp3"), 1);
    EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects().back().volume, 0.8f);
    // Half a second is still inside the fade, so the dialog is present but closing. The later 0.6
    // s make 1.1 s since the first tap, by which time it has been removed.
    advance(0.5);
    ASSERT_EQ(shownDialogs().size(), 1u);
    tapNode(part(dialog, "hintTexture/close"));
    EXPECT_EQ(effectCount("no.mp3"), 1) << "input is ignored while it fades out";
    advance(0.6);
    EXPECT_TRUE(shownDialogs().empty());
}

TEST_F(HintViewLayerTest, NoHintOrABrokenLayoutGivesNoDialogAndCountsNothing)
{
    runGameWithBars();
    EXPECT_EQ(HintViewLayer::create(nullptr), nullptr);
    EXPECT_TRUE(eng::Log::contains("HintViewLayer::create: no hint to show"));

    // The broken tables come in after the game screen stands, so the failure belongs to the
    // dialog's layout alone.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(HintViewLayer::create(Hint::createWithId("3001")), nullptr);
    EXPECT_TRUE(eng::Log::contains("HintViewLayer.csb: no node \"hintText\""));
    // Neither refusal may count as an opening, so the counter is read once after both.
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 0);
}

} // namespace

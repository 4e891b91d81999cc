/*
 * Shows one hint in a dialog that fades in and removes itself when closed. create passes the hint
 * to init, which loads the layout, finds its nodes, raises the stored hint count and starts the
 * fades. The text comes from the hint first, and a built-in text then takes its place where the
 * device language has one for that id. The close button leads to close, whose last step takes the
 * layer off its parent.
 */
#include "Scenes/HintViewLayer.h"

#include <array>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Models/Hint.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr char NUMBER[] = "no";
constexpr float ROOT_FADE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float LAYER_Y = 100.0f;
constexpr float TEXT_SCALE = 0.98f;
constexpr float CLOSE_BLOCK_SECONDS = 1.0f;
constexpr float CLOSE_GAIN = 0.8f;

// One row: the hint id to match and the text to show instead. The text points to a string literal,
// so it stays valid for the whole run and nobody frees it.
struct Replacement {
    int hintId;
    const char* text;
};

// Texts that read better than the translated table's, for every language but Japanese and Korean.
constexpr std::array<Replacement, 8> ENGLISH_REPLACEMENTS{{
    {3009, "Now, the remote control has batteries!\n\nPress the power button and turn TV on!"},
    {3018, "When you opened the blue train,\n\nfish ran away under the tummy of the shark whale.\n\nCheck the "
           "position and enter it on the forklift!"},
    {3044, "On entering the ceremony hall,\n\nthere's a box on the right.\n\nYou can attach something!"},
    {3045, "On entering the ceremony hall,\n\nthere's a box on the right.\n\nYou can attach something!"},
    {3046, "On entering the ceremony hall,\n\nthere's a box on the right.\n\nThere's something inside!"},
    {3060, "On entering the ceremony hall,\n\nthere's a box on the right.\n\nThere's something inside!"},
    {3021, "Now, there's a hole in the ceiling!\n\nCheck the order of the shapes of ray's mouth seen\n\nfrom the "
           "ceiling and enter them on the refrigerator!"},
    {3067, "Hey, Whale shark!\n\nDon't eat it!"},
}};

// On a Korean device only these two ids replace the table's text. 3018 has a row in the English
// table too, 3054 has not.
constexpr std::array<Replacement, 2> KOREAN_REPLACEMENTS{{
    {3018, "푸른 지하철을 열어보니,\n\n고래상어 배 밑에 물고기가 도망가고 있네 위치를 확인하고\n\n지게차에 입력하자!"},
    {3054, "잠수함 옆에 있는 남녀 마크가 있는 장치가 있네,\n\n신랑신부의 구두 색을 확인하자!"},
}};

// Scans from the top, so rows need no order: 3021 stands after 3060 in the English table and is
// still found.
template <size_t N>
const char* findReplacement(const std::array<Replacement, N>& table, int hintId)
{
    for (const Replacement& row : table) {
        if (row.hintId == hintId)
            return row.text;
    }
    return nullptr;
}

// The built-in text for the hint in the device language; null where the table's text stands.
const char* replacementText(int hintId)
{
    const eng::LanguageType language = eng::Application::getCurrentLanguage();
    if (language == eng::LanguageType::JAPANESE)
        return nullptr;
    // Returns even when the Korean table has no row: hint 3009 then gives null and keeps the
    // table's text instead of falling through to the English one.
    if (language == eng::LanguageType::KOREAN)
        return findReplacement(KOREAN_REPLACEMENTS, hintId);
    return findReplacement(ENGLISH_REPLACEMENTS, hintId);
}

} // namespace

HintViewLayer* HintViewLayer::create(Hint* hint)
{
    if (hint == nullptr) {
        eng::log("HintViewLayer::create: no hint to show");
        return nullptr;
    }
    auto* dialog = new HintViewLayer();
    return eng::autoreleaseIfInitialised(dialog, dialog->init(hint));
}

bool HintViewLayer::init(Hint* hint)
{
    if (hint == nullptr || !BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const std::string layout = Constants::HintViewLayer::NAME;
    using Vantor::LayoutLookup::child;
    rootNode = eng::LayoutLoader::createNode(layout);
    hintTexture = child<eng::Sprite>(rootNode, Constants::HintViewLayer::TEXTURE, layout);
    auto* number = child<eng::ui::Text>(rootNode, NUMBER, layout);
    auto* closeButton = child<eng::ui::Button>(hintTexture, Constants::HintViewLayer::CLOSE, layout);
    auto* hintText = child<eng::ui::Text>(hintTexture, Constants::HintViewLayer::TEXT, layout);
    // This return comes before the count is saved and the layout is added, so a dialog that cannot
    // be built does not count as an opening.
    if (number == nullptr || closeButton == nullptr || hintText == nullptr)
        return false;

    // Every opening counts, a second look at the same hint too.
    DataManager* data = DataManager::getInstance();
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    // Set to 0 before the fade starts; otherwise the layout would already stand at full opacity.
    // The layer and the hint picture below follow the same pattern, but take 1 s instead of 0.5 s.
    rootNode->setOpacity(0);
    rootNode->runAction(eng::FadeIn::create(ROOT_FADE_SECONDS));
    addChild(rootNode);
    setContentSize(rootNode->getContentSize());
    setOpacity(0);
    setPositionY(LAYER_Y);
    runAction(eng::FadeIn::create(FADE_SECONDS));

    number->setString(Vantor::Common::to_string(hint->getHintId()));
    hintTexture->setOpacity(0);
    hintTexture->runAction(eng::FadeIn::create(FADE_SECONDS));
    hintText->setString(hint->getHintText());
    if (CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT))
        table->output();
    hintText->setScale(TEXT_SCALE);
    // Must follow the setString above, since it overwrites that text. Null leaves the hint's own
    // text in place.
    if (const char* replacement = replacementText(hint->getHintId()))
        hintText->setString(replacement);

    setWidgetEvent(closeButton, [this] { close(); });
    return true;
}

void HintViewLayer::close()
{
    // Input is ignored for 1 s, as long as the fade lasts, so a second tap cannot start another
    // fade and removal. Keep this time no shorter than FADE_SECONDS.
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, CLOSE_GAIN);
    runAction(eng::FadeOut::create(FADE_SECONDS));
    // The layer and the picture fade side by side. The removal waits in the picture's sequence, so
    // the dialog leaves its parent only once the fade is over.
    hintTexture->runAction(eng::Sequence::create(eng::FadeOut::create(FADE_SECONDS),
                                                 eng::CallFunc::create([this] { removeFromParent(); })));
}

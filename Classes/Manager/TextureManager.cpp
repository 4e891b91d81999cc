/*
 * Requests the images named in a packaged list, then one more fixed file, from the engine's
 * texture cache, and counts the completions as they come in. The first getInstance call sets this
 * off through init, which returns without waiting for the loads.
 */
#include "Manager/TextureManager.h"

#include "Common/CsvData.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

TextureManager* TextureManager::game = nullptr;

TextureManager* TextureManager::getInstance()
{
    if (game == nullptr)
        game = create();
    return game;
}

void TextureManager::destroyInstance()
{
    if (game != nullptr)
        game->release();
    game = nullptr;
}

TextureManager::~TextureManager()
{
    if (fileList != nullptr)
        fileList->release();
}

TextureManager* TextureManager::create()
{
    auto* manager = new TextureManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool TextureManager::init()
{
    if (!Node::init())
        return false;
    // Only read, never saved, so the packaged list is what is read.
    fileList = CsvData::create(FILE_LIST);
    if (fileList != nullptr) {
        for (const std::string& file : fileList->getValues(FILE_NAME_KEY))
            loadResource(file);
    }
    // Outside the null check, so it is requested even without a list. With three listed names the
    // count ends at 4, since this request is counted like the others.
    loadResource(SPRITE_SHEET);
    return true;
}

void TextureManager::loadResource(const std::string& file)
{
    eng::Director::getInstance().getTextureCache().addImageAsync(
        file, [this](eng::Texture2D* texture) { didLoadResource(texture); });
}

void TextureManager::didLoadResource(eng::Texture2D*)
{
    ++loadedCount;
    eng::logInfo("%d", loadedCount);
}

/*
 * Finds textures by name, at once or through a queue emptied in a later frame, and keeps them for
 * reuse. Both ways go through loadPicture, which tries the cache, then the extension, then the
 * file. Its null reaches asynchronous callbacks as it is, while addImage turns it into a
 * placeholder. Placeholders have their own map, so they are never taken for loaded pictures.
 */
#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

bool hasPictureExtension(const std::string& fileName)
{
    static constexpr std::array<const char*, 6> extensions = {".png", ".jpg", ".jpeg",
                                                               ".webp", ".bmp", ".gif"};
    // Lowercased so that "Hero.PNG" matches; a name without an extension gives an empty string,
    // which is not in the list.
    std::string extension = std::filesystem::path(fileName).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace

void TextureCache::addImageAsync(const std::string& fileName, LoadCallback callback)
{
    // The frame stamp delays the load: a request made in frame 7 is passed over by update(7) and
    // completed by update(8).
    pending_.push_back({fileName, std::move(callback), Director::getInstance().getFrameIndex()});
}

Texture2D* TextureCache::addImage(const std::string& fileName)
{
    // The real picture is tried before an existing placeholder, so a name can move from
    // placeholder to texture once its file is found.
    if (Texture2D* texture = loadPicture(fileName))
        return texture;
    if (Texture2D* placeholder = placeholders_.at(fileName))
        return placeholder;
    Texture2D* placeholder = Texture2D::create(fileName, "");
    placeholders_.insert(fileName, placeholder);
    return placeholder;
}

void TextureCache::update(unsigned long frameIndex)
{
    // Requests arrive in frame order, so the due ones are a prefix.
    const auto firstLater = std::find_if(pending_.begin(), pending_.end(), [frameIndex](const PendingLoad& load) {
        return load.requestedInFrame >= frameIndex;
    });
    // The due loads leave pending_ before callbacks run, because a callback may call addImageAsync
    // or reset and so invalidate iterators into it. A reset from a callback does not stop the rest
    // of this batch.
    std::vector<PendingLoad> due(std::make_move_iterator(pending_.begin()),
                                 std::make_move_iterator(firstLater));
    pending_.erase(pending_.begin(), firstLater);
    for (PendingLoad& load : due) {
        Texture2D* texture = loadPicture(load.fileName);
        if (load.callback)
            load.callback(texture);
    }
}

void TextureCache::reset()
{
    pending_.clear();
    textures_.clear();
    placeholders_.clear();
    reported_.clear();
}

Texture2D* TextureCache::loadPicture(const std::string& fileName)
{
    if (Texture2D* cached = textures_.at(fileName))
        return cached;
    if (!hasPictureExtension(fileName)) {
        reportOnce(fileName, "is not a picture");
        return nullptr;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (path.empty()) {
        reportOnce(fileName, "is not shipped");
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(fileName, path);
    textures_.insert(fileName, texture);
    return texture;
}

void TextureCache::reportOnce(const std::string& fileName, const char* fault)
{
    // Keyed by name alone, so a name is logged for its first fault until reset clears the set.
    if (reported_.insert(fileName).second)
        logInfo("TextureCache: %s %s", quote(fileName).c_str(), fault);
}

} // namespace eng

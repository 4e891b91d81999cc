#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Map.h"
#include "engine/platform/Texture2D.h"

namespace eng {

// The director's pictures by file name. Asynchronous loads complete on the main thread in a later
// frame, in request order. A file that is not shipped, or is not a picture, is logged once per name.
class TextureCache {
public:
    using LoadCallback = std::function<void(Texture2D*)>;

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The callback runs in the next frame with the cached texture, or with null for a file that is
    // absent or is not a picture. An empty callback only preloads.
    void addImageAsync(const std::string& fileName, LoadCallback callback);
    // At once: the texture of a shipped picture, else a placeholder that keeps the name.
    Texture2D* addImage(const std::string& fileName);

    // Completes, in request order, the loads requested before frame frameIndex began; the director
    // calls it once a frame. Loads requested by these callbacks wait for the next frame.
    void update(unsigned long frameIndex);
    // Drops the pending loads, the cached textures and the memory of what was logged.
    void reset();

private:
    struct PendingLoad {
        std::string fileName;
        LoadCallback callback;
        unsigned long requestedInFrame;
    };

    // The cached or new texture of a shipped picture; null, logged once, otherwise.
    Texture2D* loadPicture(const std::string& fileName);
    void reportOnce(const std::string& fileName, const char* fault);

    std::vector<PendingLoad> pending_;
    Map<std::string, Texture2D*> textures_;
    Map<std::string, Texture2D*> placeholders_;
    std::set<std::string> reported_;
};

} // namespace eng

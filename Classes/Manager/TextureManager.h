#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Texture2D;
}

class CsvData;

// The image preload of the launch: every picture listed in "FileName.csv" is loaded asynchronously, so
// that the first screens open without loading pauses. The list stays with the manager. A singleton made
// at launch; never placed in a scene.
class TextureManager : public eng::Node {
public:
    static constexpr char FILE_LIST[] = "FileName.csv";
    static constexpr char FILE_NAME_KEY[] = "fileName";
    // Requested after the listed pictures.
    static constexpr char SPRITE_SHEET[] = "SpriteSheet11.plist";

    // The first call starts the preload.
    static TextureManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    ~TextureManager() override;
    bool init() override;

    // Asks the texture cache for file; the completion, reported in a later frame, counts.
    void loadResource(const std::string& file);
    // A reported load, picture or not (texture null).
    void didLoadResource(eng::Texture2D* texture);
    int getLoadedCount() const { return loadedCount; }
    // The preload's list as read at launch (empty when the file is missing); null before init.
    const CsvData* getFileList() const { return fileList; }

private:
    static TextureManager* create();

    static TextureManager* game;
    int loadedCount = 0;
    CsvData* fileList = nullptr;  // owned
};

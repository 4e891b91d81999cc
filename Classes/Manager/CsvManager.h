#pragma once

#include <string>

#include "engine/base/Map.h"
#include "engine/scene/Node.h"

class CsvData;

// The one owner of the game's state tables: loads each table on first use and keeps it for the whole
// run under its file name, picks the hint table of the device's language, and saves every loaded table
// at once. A singleton made on first use; never placed in a scene.
class CsvManager : public eng::Node {
public:
    static CsvManager* getInstance();
    // Forgets the cache as a restart would, for tests and hosts that start over in one process. The
    // records of the progress manager and the item registry point into its tables: destroy those first.
    static void destroyInstance();
    bool init() override;

    // Reads the hint table of the device language at once.
    void errorCheck();
    // The cached table; "Hint.csv" stands for the language's hint table ("Hint_Korea.csv" on a Korean
    // device, "Hint_English.csv" on any device that is neither Korean nor Japanese). The language is
    // asked on every call. Null only when the table cannot be created.
    CsvData* getCsvData(const std::string& name);
    CsvData* createCsvData(const std::string& name);
    // Every loaded table rewrites its file in the writable folder, unless the file holds its bytes
    // already, all in one moment of the file utilities: at once, or at the end of the frame that asks,
    // with whatever else the frame saves; a table never asked for is neither read nor written.
    void saveAll();

private:
    static CsvManager* create();

    static CsvManager* csvManager;
    eng::Map<std::string, CsvData*> csvDataMap;
};

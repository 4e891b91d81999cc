/*
 * Resolves a table name, looks it up in the cache and loads it on a miss. The language is settled
 * before the lookup, so the map is keyed by the actual file name and hint tables of different
 * languages can sit side by side.
 */
#include "Manager/CsvManager.h"

#include "Common/CsvData.h"
#include "Constants/CsvConstants.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

CsvManager* CsvManager::csvManager = nullptr;

CsvManager* CsvManager::getInstance()
{
    if (csvManager == nullptr)
        csvManager = create();
    return csvManager;
}

void CsvManager::destroyInstance()
{
    if (csvManager != nullptr)
        csvManager->release();
    csvManager = nullptr;
}

// The new object is not autoreleased: the singleton keeps the first reference, which
// destroyInstance() gives back.
CsvManager* CsvManager::create()
{
    auto* manager = new CsvManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool CsvManager::init()
{
    if (!Node::init())
        return false;
    // The result is not tested, so a hint table that fails to load does not stop the manager from
    // being made.
    errorCheck();
    return true;
}

void CsvManager::errorCheck()
{
    getCsvData(CsvConstants::FileName::HINT);
}

CsvData* CsvManager::getCsvData(const std::string& name)
{
    std::string tableName = name;
    if (tableName == CsvConstants::FileName::HINT) {
        const eng::LanguageType language = eng::Application::getCurrentLanguage();
        if (language == eng::LanguageType::KOREAN)
            tableName = CsvConstants::FileName::KOR_HINT;
        else if (language != eng::LanguageType::JAPANESE)
            tableName = CsvConstants::FileName::EN_HINT;
    }
    if (CsvData* cached = csvDataMap.at(tableName))
        return cached;
    return createCsvData(tableName);
}

// A table that fails to load is not put in the map, so the next request for it tries again.
CsvData* CsvManager::createCsvData(const std::string& name)
{
    CsvData* table = CsvData::create(name);
    if (table == nullptr)
        return nullptr;
    csvDataMap.insert(name, table);
    table->release();  // the map holds the table from here on
    return table;
}

void CsvManager::saveAll()
{
    // One moment, so that the tables reach the disk together even outside a frame.
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.openMoment();
    for (const auto& entry : csvDataMap)
        entry.second->save();
    files.closeMoment();
}

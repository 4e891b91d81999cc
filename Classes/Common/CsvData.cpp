#include "Common/CsvData.h"

#include <filesystem>
#include <optional>

#include "Common/Common.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

CsvData* CsvData::create(const std::string& name)
{
    auto* table = new CsvData();
    if (!table->init(name)) {
        delete table;
        return nullptr;
    }
    return table;
}

bool CsvData::init(const std::string& name)
{
    if (!Node::init())
        return false;
    fileName = name;
    lines = readData(name);
    if (!lines.empty()) {
        setCsvData(lines);
        columnCount = static_cast<int>(keys.size());
    }
    return true;
}

std::vector<std::string> CsvData::readData(const std::string& name)
{
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string savedPath = files.getWritablePath() + name;
    std::optional<std::string> text;
    if (files.isFileExist(savedPath)) {
        text = files.readFile(savedPath);
        const std::string fault = !text ? "the saved copy cannot be read" : savedCopyFault(name, *text);
        if (!fault.empty()) {
            setAside(name, savedPath, fault);
            text.reset();
        }
    }
    if (text) {
        eng::logInfo("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
    } else {
        text = files.getStringFromFile(name);
        eng::logInfo("%s:デフォルトデータ", name.c_str());
    }
    return cleanLines(*text);
}

void CsvData::setCsvData(const std::vector<std::string>& tableLines)
{
    if (tableLines.empty())
        return;
    keys = subCsvLine(tableLines.front());
    for (size_t i = 1; i < tableLines.size(); ++i)
        rows.push_back(subCsvLine(tableLines[i]));
}

std::map<std::string, std::string> CsvData::getByID(const std::string& id) const
{
    const int index = getIndexByID(id);
    if (index < 0) {
        const std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
        eng::log("%s", message.c_str());
        return {};
    }
    return setKeyValue(keys, rows[static_cast<size_t>(index)]);
}

std::vector<std::string> CsvData::getValues(const std::string& key) const
{
    std::vector<std::string> values;
    if (rows.empty())
        return values;
    const int column = checkColumnNumber(key);
    for (const std::vector<std::string>& row : rows) {
        const bool present = column >= 0 && static_cast<size_t>(column) < row.size();
        values.push_back(present ? row[static_cast<size_t>(column)] : std::string{});
    }
    return values;
}

int CsvData::getCount() const
{
    return static_cast<int>(rows.size());
}

int CsvData::getIndexByID(const std::string& id) const
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].empty() && rows[i].front() == id)
            return static_cast<int>(i);
    }
    return -1;
}

int CsvData::checkColumnNumber(const std::string& key) const
{
    for (int i = 0; i < columnCount; ++i) {
        if (keys[static_cast<size_t>(i)] == key)
            return i;
    }
    eng::log("key = %s", key.c_str());
    ENG_ASSERT(false, "key is not found");
    return -1;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value)
{
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0) {
        const std::string message = "not found ID =" + id;
        ENG_ASSERT(false, message.c_str());
        return;
    }
    if (column < 0)
        return;
    std::vector<std::string> row = rows[static_cast<size_t>(index)];
    if (row.size() < keys.size())
        row.resize(keys.size());
    row[static_cast<size_t>(column)] = value;
    setValue(id, row);
}

void CsvData::setValue(const std::string& id, const std::vector<std::string>& row)
{
    const int index = getIndexByID(id);
    if (index < 0)
        return;
    rows[static_cast<size_t>(index)] = row;
}

void CsvData::save() const
{
    std::vector<std::string> fileLines;
    fileLines.push_back(makeCsvLine(keys));
    for (const std::vector<std::string>& row : rows)
        fileLines.push_back(makeCsvLine(row));
    for (std::string& line : fileLines)
        line = Vantor::Common::replaceString(line, "\n", "\\n");

    const eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + fileName;
    std::string error;
    if (!files.writeStringToFile(Vantor::Common::joinStrings(fileLines, "\n"), path, &error))
        eng::log("CsvData::save: cannot write %s: %s", path.c_str(), error.c_str());
}

void CsvData::output() const
{
    eng::logInfo("%s", fileName.c_str());
    eng::logInfo("%s", makeCsvLine(keys).c_str());
    for (const std::vector<std::string>& row : rows)
        eng::logInfo("%s", makeCsvLine(row).c_str());
}

std::map<std::string, std::string> CsvData::setKeyValue(const std::vector<std::string>& rowKeys,
                                                        const std::vector<std::string>& row)
{
    std::map<std::string, std::string> record;
    for (size_t i = 0; i < rowKeys.size(); ++i)
        record.emplace(rowKeys[i], i < row.size() ? row[i] : std::string{});
    return record;
}

std::vector<std::string> CsvData::getNestData(const std::string& cell)
{
    return Vantor::Common::splitString(cell, "|");
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line)
{
    return Vantor::Common::splitString(line, ",");
}

std::string CsvData::makeCsvLine(const std::vector<std::string>& cells)
{
    return Vantor::Common::joinStrings(cells, ",");
}

std::vector<std::string> CsvData::cleanLines(const std::string& text)
{
    std::vector<std::string> cleaned = Vantor::Common::splitString(text, "\n");
    for (std::string& line : cleaned) {
        line = Vantor::Common::replaceString(line, "\r", "");
        line = Vantor::Common::replaceString(line, "\\n", "\n");
        line = Vantor::Common::replaceString(line, "\r", "");
    }
    return cleaned;
}

std::string CsvData::savedCopyFault(const std::string& name, const std::string& savedText)
{
    const std::optional<std::string> packaged = eng::FileUtils::getInstance().readFile(name);
    if (!packaged)
        return {};
    const std::string savedHeader = cleanLines(savedText).front();
    const std::string packagedHeader = cleanLines(*packaged).front();
    if (savedHeader == packagedHeader)
        return {};
    return "the saved header \"" + savedHeader + "\" is not the packaged header \"" + packagedHeader + "\"";
}

void CsvData::setAside(const std::string& name, const std::string& savedPath, const std::string& fault)
{
    std::error_code error;
    std::string asidePath;
    for (int n = 1; asidePath.empty() || std::filesystem::exists(asidePath, error); ++n)
        asidePath = savedPath + ".damaged-" + std::to_string(n);
    std::filesystem::rename(savedPath, asidePath, error);
    if (error) {
        eng::log("CsvData::readData: %s: %s; cannot move it aside (%s); reading the packaged table", name.c_str(),
                 fault.c_str(), error.message().c_str());
        return;
    }
    eng::log("CsvData::readData: %s: %s; kept it as %s and reading the packaged table", name.c_str(), fault.c_str(),
             asidePath.c_str());
}

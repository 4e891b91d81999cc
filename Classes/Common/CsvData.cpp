/*
 * Loads a CSV table, answers lookups by row id and column key, and writes the whole table back.
 * Loading prefers the copy in the writable folder but first compares it with the packaged table; a
 * copy that fails is moved aside and the packaged one is read. The lines become keys and rows, and
 * an index maps ids to rows. Changes pass through the row form of setValue, which keeps index and
 * revision in step, and reach the disk only through save. The flag keepSavedCopy links loading to
 * saving: once it is set, save does nothing.
 */
#include "Common/CsvData.h"

#include <algorithm>
#include <optional>

#include "Common/Common.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// A revision no table of the run has had.
unsigned long newRevision()
{
    // Counts up across all tables, and the first number given out is 1, so 0 is left to a table
    // that has not been initialised.
    static unsigned long last = 0;
    return ++last;
}

} // namespace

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
    revision = newRevision();
    lines = readData(name);
    if (!lines.empty()) {
        setCsvData(lines);
        columnCount = static_cast<int>(keys.size());
    }
    return true;
}

std::vector<std::string> CsvData::readData(const std::string& name)
{
    if (std::optional<std::vector<std::string>> saved = readSavedCopy(name)) {
        eng::logInfo("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
        return *std::move(saved);
    }
    eng::logInfo("%s:デフォルトデータ", name.c_str());
    return cleanLines(eng::FileUtils::getInstance().getStringFromFile(name));
}

std::optional<std::vector<std::string>> CsvData::readSavedCopy(const std::string& name)
{
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string savedPath = files.getWritablePath() + name;
    const eng::FileUtils::SavedFile saved = files.readSavedFile(savedPath, MAX_SAVED_BYTES);
    switch (saved.state) {
    case eng::FileUtils::SavedFile::State::MISSING:
        return std::nullopt;
    case eng::FileUtils::SavedFile::State::UNREADABLE:
        // The file is there but its contents are unknown, so this flag stops save from replacing
        // what may be good progress.
        keepSavedCopy = true;
        eng::log("CsvData::readData: %s: cannot read the saved copy (%s); reading the packaged table and saving "
                 "nothing over the saved copy",
                 name.c_str(), saved.reason.c_str());
        return std::nullopt;
    case eng::FileUtils::SavedFile::State::DAMAGED:
        setAside(name, savedPath, saved.reason);
        return std::nullopt;
    case eng::FileUtils::SavedFile::State::READ:
        break;
    }
    std::vector<std::string> savedLines = cleanLines(saved.contents);
    const std::string fault = savedCopyFault(name, savedLines);
    if (fault.empty())
        return savedLines;
    setAside(name, savedPath, fault);
    return std::nullopt;
}

void CsvData::setCsvData(const std::vector<std::string>& tableLines)
{
    if (tableLines.empty())
        return;
    keys = subCsvLine(tableLines.front());
    for (size_t i = 1; i < tableLines.size(); ++i)
        rows.push_back(subCsvLine(tableLines[i]));
    indexRows();
    revision = newRevision();
}

void CsvData::indexRows()
{
    rowIndexById.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so the ids A, B, A map A to row 0 and not to row
        // 2. A row without cells, which setValue can store, has no id to index.
        if (!rows[i].empty())
            rowIndexById.emplace(rows[i].front(), i);
    }
}

std::map<std::string, std::string> CsvData::getByID(const std::string& id) const
{
    const int index = getIndexByID(id);
    if (index < 0) {
        logMissingRow(id);
        return {};
    }
    return setKeyValue(keys, rows[static_cast<size_t>(index)]);
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const
{
    const int index = getIndexByID(id);
    if (index < 0) {
        logMissingRow(id);
        return {};
    }
    const std::vector<std::string>& row = rows[static_cast<size_t>(index)];
    // The search stops at the first match, the same column that setKeyValue keeps when the header
    // repeats a key. A missing key gives the position past the last key, which a row longer than
    // the header would still contain, so the column is tested as well as the row's size.
    const auto column = std::find(keys.begin(), keys.end(), key);
    const auto cell = static_cast<size_t>(column - keys.begin());
    return column != keys.end() && cell < row.size() ? row[cell] : std::string{};
}

void CsvData::logMissingRow(const std::string& id) const
{
    const std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
    eng::log("%s", message.c_str());
}

std::vector<std::string> CsvData::getValues(const std::string& key) const
{
    std::vector<std::string> values;
    if (rows.empty())
        return values;
    const int column = checkColumnNumber(key);
    for (const std::vector<std::string>& row : rows) {
        // A short row, or an unknown column if the run goes on past the assertion, gives an empty
        // text, so the result keeps one entry per row.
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
    const auto row = rowIndexById.find(id);
    return row == rowIndexById.end() ? -1 : static_cast<int>(row->second);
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
    // Works on a copy and hands it to the row form, so the index is rebuilt when the id cell is
    // the one that changes. With five keys and a row of three cells, writing column 4 first pads
    // the row to five cells and leaves cell 3 empty.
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
    std::vector<std::string>& target = rows[static_cast<size_t>(index)];
    // Only a changed first cell can make the index wrong, so an ordinary value change skips the
    // rebuild over the rows.
    const bool sameId = !row.empty() && row.front() == id;
    target = row;
    revision = newRevision();
    if (!sameId)
        indexRows();
}

void CsvData::save()
{
    if (keepSavedCopy)
        return;
    std::vector<std::string> fileLines;
    fileLines.push_back(makeCsvLine(keys));
    for (const std::vector<std::string>& row : rows)
        fileLines.push_back(makeCsvLine(row));
    // A newline inside a cell becomes a backslash and an n before the lines are joined; left as it
    // is, it would be read back as the end of the row.
    for (std::string& line : fileLines)
        line = Vantor::Common::replaceString(line, "\n", "\\n");

    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + fileName;
    // The outcome may come at the end of the frame, so it is reported to what outlives the table.
    files.saveFile(Vantor::Common::joinStrings(fileLines, "\n"), path,
                   [failures = saveFailures, path](const std::string& error) {
                       if (error.empty())
                           failures->succeeded();
                       else if (failures->isNew(path + ": " + error))
                           eng::log("CsvData::save: cannot write %s: %s", path.c_str(), error.c_str());
                   });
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
    // The header decides the entries: the keys id, a, b with the row 7, x give id = 7, a = x and
    // an empty b, while cells past the last key are dropped.
    for (size_t i = 0; i < rowKeys.size(); ++i)
        record.emplace(rowKeys[i], i < row.size() ? row[i] : std::string{});
    return record;
}

std::vector<std::string> CsvData::getNestData(const std::string& cell)
{
    // The cell "3|5" gives two pieces, but an empty cell gives one empty piece, not an empty list.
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
    // Real line breaks are split first and the escaped form is turned into newlines only
    // afterwards, so that those newlines stay inside their row.
    std::vector<std::string> cleaned = Vantor::Common::splitString(text, "\n");
    for (std::string& line : cleaned) {
        line = Vantor::Common::replaceString(line, "\r", "");
        line = Vantor::Common::replaceString(line, "\\n", "\n");
        line = Vantor::Common::replaceString(line, "\r", "");
    }
    return cleaned;
}

std::string CsvData::savedCopyFault(const std::string& name, const std::vector<std::string>& savedLines)
{
    const std::optional<std::string> packaged = eng::FileUtils::getInstance().readFile(name);
    if (!packaged)
        return {};
    const std::vector<std::string> packagedLines = cleanLines(*packaged);
    if (savedLines.front() != packagedLines.front())
        return "the saved header " + eng::quote(savedLines.front()) + " is not the packaged header " +
               eng::quote(packagedLines.front());
    // Only rows present in both tables are compared here; the difference in count is judged
    // afterwards. Cells after the id are counted but not compared, since saved values may differ,
    // and a saved row with more cells than the packaged one passes.
    for (size_t i = 1; i < savedLines.size() && i < packagedLines.size(); ++i) {
        const std::vector<std::string> saved = subCsvLine(savedLines[i]);
        const std::vector<std::string> packagedRow = subCsvLine(packagedLines[i]);
        if (saved.front() != packagedRow.front())
            return "row " + std::to_string(i) + " has the id " + eng::quote(saved.front()) +
                   " where the packaged table has " + eng::quote(packagedRow.front());
        if (saved.size() < packagedRow.size())
            return "row " + std::to_string(i) + " (id " + saved.front() + ") has " + std::to_string(saved.size()) +
                   " cells where the packaged row has " + std::to_string(packagedRow.size());
    }
    // A file that ends with a newline, as an editor leaves it, reads with one last row of the empty id,
    // which holds cells once a new game has cleared a column in every row.
    const bool endsWithNewline =
        savedLines.size() == packagedLines.size() + 1 && subCsvLine(savedLines.back()).front().empty();
    // With four packaged lines, a saved copy of five passes when its last line is empty or begins
    // with a comma; a copy of three is refused as 2 rows against 3.
    if (savedLines.size() != packagedLines.size() && !endsWithNewline)
        return "it has " + std::to_string(savedLines.size() - 1) + " rows where the packaged table has " +
               std::to_string(packagedLines.size() - 1);
    return {};
}

void CsvData::setAside(const std::string& name, const std::string& savedPath, const std::string& fault)
{
    std::string error;
    const std::string asidePath = eng::FileUtils::getInstance().setAside(savedPath, &error);
    if (asidePath.empty()) {
        // The rejected copy still has its own name, where the next save would overwrite it, so
        // saving is switched off for this table object.
        keepSavedCopy = true;
        eng::log("CsvData::readData: %s: %s; cannot move it aside (%s); reading the packaged table and saving "
                 "nothing over the saved copy",
                 name.c_str(), fault.c_str(), error.c_str());
        return;
    }
    eng::log("CsvData::readData: %s: %s; kept it as %s and reading the packaged table", name.c_str(), fault.c_str(),
             asidePath.c_str());
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ReportOnce.h"
#include "engine/scene/Node.h"

// One CSV table of the game in memory: a header of column keys, then rows whose cell 0 is the row id.
// Read once from the saved copy in the writable folder, or from the packaged file when there is none,
// and saved whole. A saved copy of a table that ships a packaged copy must have the packaged header and
// the packaged ids in the packaged order, each row with as many cells as the packaged row; one that
// does not, one larger than the game ever writes, or a folder in its place, is set aside as
// "<name>.damaged-N" and the packaged table is read. Owned by whoever created it (the table cache keeps
// its tables for the whole run); never placed in a scene.
//
// The format: lines split on "\n" with every "\r" removed; cells split on "," with no quoting; a
// backslash followed by "n" stands for a newline inside a cell; lists inside a cell are joined by "|";
// no newline after the last line. Ids compare as exact text and the first of equal ids wins.
class CsvData : public eng::Node {
public:
    // A saved copy holds the packaged rows with other flags, and the largest packaged table is a few
    // KiB, so a file past this was not written by the game.
    static constexpr std::uintmax_t MAX_SAVED_BYTES = 1024 * 1024;

    // A table read from fileName; the caller holds its one reference. A missing file gives an empty
    // table (one empty key, no rows).
    static CsvData* create(const std::string& name);
    using eng::Node::init;
    bool init(const std::string& name);

    // reading
    std::vector<std::string> readData(const std::string& name);
    void setCsvData(const std::vector<std::string>& tableLines);

    // queries; a cell missing from a short row reads as the empty text
    // The row under the header keys; an empty map and a log line when no row has the id.
    std::map<std::string, std::string> getByID(const std::string& id) const;
    // The cell that getByID(id) maps to key, without building the map: the cell of the first header key
    // equal to key; the empty text when the header lacks the key, and with getByID's log line when no
    // row has the id.
    std::string getValue(const std::string& id, const std::string& key) const;
    // One cell per row, in row order.
    std::vector<std::string> getValues(const std::string& key) const;
    int getCount() const;
    // -1 when no row has the id. Constant time, through an index of the ids built when the table is read.
    int getIndexByID(const std::string& id) const;
    // -1, logged, when the header lacks the key.
    int checkColumnNumber(const std::string& key) const;
    const std::string& getFileName() const { return fileName; }
    // Changes whenever the table is read or a row is set, and is never the same for two tables of one
    // run, so that what is built from the table can tell when to build it again.
    unsigned long getRevision() const { return revision; }

    // changes, in memory until save(); a row shorter than the header is padded before a write
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::vector<std::string>& row);

    // Rewrites the whole table in the writable folder under fileName, atomically, unless the file holds
    // these bytes already: at once, or at the end of the moment that asks (eng::FileUtils::saveFile). A
    // failed write is logged, once for its cause until a save succeeds, and leaves the previous file
    // whole. Nothing is written over a saved copy that could not be read (for its permissions, say), so
    // that the copy stays as it is.
    void save();
    // Writes the file name, the header and every row to the log.
    void output() const;

    // cell helpers
    static std::map<std::string, std::string> setKeyValue(const std::vector<std::string>& rowKeys,
                                                          const std::vector<std::string>& row);
    static std::vector<std::string> getNestData(const std::string& cell);
    static std::vector<std::string> subCsvLine(const std::string& line);
    static std::string makeCsvLine(const std::vector<std::string>& cells);

private:
    static std::vector<std::string> cleanLines(const std::string& text);
    // The saved copy's lines, or nullopt when there is none to read or it has been set aside.
    std::optional<std::vector<std::string>> readSavedCopy(const std::string& name);
    // Why a saved copy is not this game's table (its header, its ids or the cells of a row differ from
    // the packaged table); empty when it is, or when there is no packaged table to compare with.
    static std::string savedCopyFault(const std::string& name, const std::vector<std::string>& savedLines);
    // Renames a saved copy that cannot be used to a free name beside it, so that nothing is lost; when it
    // cannot be moved, it is kept from being written over instead.
    void setAside(const std::string& name, const std::string& savedPath, const std::string& fault);
    void indexRows();
    void logMissingRow(const std::string& id) const;

    int columnCount = 0;
    std::string fileName;
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;
    std::unordered_map<std::string, size_t> rowIndexById;  // the first row of each id
    bool keepSavedCopy = false;  // the saved copy could not be read or moved aside: never written over
    unsigned long revision = 0;
    std::shared_ptr<eng::ReportOnce> saveFailures = std::make_shared<eng::ReportOnce>();
};

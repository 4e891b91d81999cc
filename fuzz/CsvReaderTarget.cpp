/*
 * Feeds one input to the CSV table reader twice: as a saved file with a packaged counterpart and,
 * if that passes, as one without. Each pass empties the save folder, writes the input there, reads
 * it as a table, saves the table and reads it again to compare. The packaged pass also takes the
 * log as evidence.
 */
#include "fuzz/FuzzTargets.h"

#include <fstream>
#include <memory>
#include <vector>

#include "Common/CsvData.h"
#include "Constants/CsvConstants.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "fuzz/FuzzSandbox.h"

namespace fuzz {
namespace {

constexpr char NOT_PACKAGED[] = "Fuzz.csv";

// A table read by name, released when done with.
using Table = std::unique_ptr<CsvData, void (*)(CsvData*)>;

Table readTable(const std::string& name)
{
    return Table(CsvData::create(name), [](CsvData* table) { table->release(); });
}

void writeSaved(const std::string& folder, const std::string& name, std::string_view input)
{
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before a table is read. Binary mode keeps line endings as they are.
    std::ofstream(folder + name, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
}

std::string fileText(const std::string& path)
{
    return eng::FileUtils::getInstance().getStringFromFile(path);
}

// Read from an empty save folder, so from the packaged file.
std::vector<std::string> packagedIds(const std::string& name)
{
    FuzzSandbox::freshSaveFolder();
    return readTable(name)->getValues(CsvConstants::Keys::ID);
}

std::string packagedTable(std::string_view input)
{
    const std::string name = CsvConstants::FileName::CONDITION;
    // Computed once per process, and necessarily before writeSaved: packagedIds empties the save
    // folder and would take the input with it.
    static const std::vector<std::string> expectedIds = packagedIds(name);
    const std::string& folder = FuzzSandbox::freshSaveFolder();
    writeSaved(folder, name, input);
    {
        const Table table = readTable(name);
        if (table->getValues(CsvConstants::Keys::ID) != expectedIds)
            return "the table read from a saved Condition.csv does not have the packaged ids in order";
        // Compared before the table is changed and saved, since the save may replace the very file
        // looked at here.
        const bool kept = fileText(folder + name) == input;
        const bool setAside = fileText(folder + name + ".damaged-1") == input;
        if (!kept && !setAside)
            return "the saved Condition.csv is neither kept nor set aside byte for byte";
        // back() relies on the packaged table having at least one row.
        table->setValue(expectedIds.back(), CsvConstants::Keys::Condition::IS_COMPLATE, "1");
        table->save();
    }
    // The first read may rightly have complained about the input. Clearing the log here means that
    // a message found below comes from the second read.
    eng::Log::clear();
    const Table again = readTable(name);
    if (eng::Log::contains("CsvData::readData"))
        return "what the table saved is not read back as a good copy";
    if (again->getValues(CsvConstants::Keys::ID) != expectedIds)
        return "what the table saved does not read back with the packaged ids";
    return {};
}

std::string unpackagedTable(std::string_view input)
{
    const std::string& folder = FuzzSandbox::freshSaveFolder();
    writeSaved(folder, NOT_PACKAGED, input);
    int count = 0;
    {
        const Table table = readTable(NOT_PACKAGED);
        count = table->getCount();
        const std::vector<std::string> ids = table->getValues(CsvConstants::Keys::ID);
        if (!ids.empty()) {
            table->getByID(ids.front());
            // With ids 1, 2 and 3 this asks for 3 in the first row, a duplicate id; the row count
            // must still survive the save.
            table->setValue(ids.front(), CsvConstants::Keys::ID, ids.back());
            table->getValues(CsvConstants::Keys::Item::IS_GET);
        }
        table->save();
    }
    const Table again = readTable(NOT_PACKAGED);
    if (again->getCount() != count)
        return "a table without a packaged copy changes its row count through a save";
    return {};
}

} // namespace

std::string csvReader(std::string_view input)
{
    const std::string fault = packagedTable(input);
    return fault.empty() ? unpackagedTable(input) : fault;
}

} // namespace fuzz

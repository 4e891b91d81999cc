/*
 * Exercises CsvData against real files: a test writes a saved copy into the writable folder, opens
 * the table by name, and checks what it reads, logs and saves back. A table without a saved copy
 * comes from the packaged file, and the log line tells which of the two was read. Lookups, cell
 * writes and revisions are checked first, then saved copies that are damaged, unreadable or not
 * plain files. The log and the writable folder are shared by all tables within a test, so many
 * steps clear the log or remove a file before the next read.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Unprivileged.h"

namespace {

using CsvDataTest = game::test::GameTest;

// Reads a table by name and releases it when the test is done with it.
class Table {
public:
    // The wrapper holds one reference from create() and gives it back in the destructor, also when
    // an ASSERT leaves the test early. Copying is deleted because two wrappers would release the
    // same reference twice.
    explicit Table(const std::string& name) : table_(CsvData::create(name)) {}
    ~Table() { table_->release(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    CsvData* operator->() const { return table_; }

private:
    CsvData* table_;
};

std::string packagedText(const std::string& name)
{
    return eng::FileUtils::getInstance().getStringFromFile(name);
}

// Takes the first cell of each line below the header, so the result can be compared directly with
// getValues("id").
std::vector<std::string> packagedIds(const std::string& name)
{
    std::vector<std::string> ids;
    const std::vector<std::string> lines = Vantor::Common::splitString(packagedText(name), "\n");
    for (size_t i = 1; i < lines.size(); ++i)
        ids.push_back(CsvData::subCsvLine(lines[i]).front());
    return ids;
}

struct ReadCase {
    std::string label;
    std::optional<std::string> file;  // nullopt: no file at all
    int count;
    // Names just the columns a case wants compared, so a case may leave some of the header out.
    std::map<std::string, std::vector<std::string>> columns;
    std::string saved;  // what save() writes back
};

TEST_F(CsvDataTest, ReadsAndWritesTheFormat)
{
    // Rows are the pieces between newlines. "id,x\n1,a\n" splits into three lines, the header,
    // "1,a" and an empty one, so the count is 2 and the last row has the id "". Joining the lines
    // again restores the trailing newline, while carriage returns are dropped for good.
    const std::vector<ReadCase> cases{
        {"newline ends", "id,text\n1,a\n2,b", 2, {{"id", {"1", "2"}}, {"text", {"a", "b"}}}, "id,text\n1,a\n2,b"},
        {"CRLF ends read the same", "id,text\r\n1,a\r\n2,b", 2, {{"text", {"a", "b"}}}, "id,text\n1,a\n2,b"},
        {"a carriage return anywhere goes", "id,text\n1,a\rb", 1, {{"text", {"ab"}}}, "id,text\n1,ab"},
        {"backslash-n is a newline in a cell", "id,text\n1,one\\ntwo", 1, {{"text", {"one\ntwo"}}},
         "id,text\n1,one\\ntwo"},
        {"empty cells count", "id,x,y\na,,b\nc,", 2, {{"x", {"", ""}}, {"y", {"b", ""}}}, "id,x,y\na,,b\nc,"},
        {"a trailing newline adds a row with the empty id", "id,x\n1,a\n", 2,
         {{"id", {"1", ""}}, {"x", {"a", ""}}}, "id,x\n1,a\n"},
        {"cells beyond the header stay", "id,x\n1,a,extra", 1, {{"x", {"a"}}}, "id,x\n1,a,extra"},
        {"header and no rows", "id,x", 0, {{"x", {}}}, "id,x"},
        {"an empty file", "", 0, {{"id", {}}}, ""},
        {"no file at all", std::nullopt, 0, {{"id", {}}}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const ReadCase& c = cases[i];
        SCOPED_TRACE(c.label);
        // Each case needs a name of its own because save() leaves a file behind at the end of the
        // pass. With a shared name the case without a file would read the one saved before it.
        const std::string name = "case" + std::to_string(i) + ".csv";
        if (c.file)
            writeSaved(name, *c.file);
        Table table(name);
        EXPECT_EQ(table->getCount(), c.count);
        for (const auto& [key, values] : c.columns)
            EXPECT_EQ(table->getValues(key), values) << key;
        table->save();
        EXPECT_EQ(savedText(name), c.saved);
    }
}

TEST_F(CsvDataTest, PackagedTablesSurviveARoundTripByteForByte)
{
    for (const std::string name : {"Condition.csv", "Item.csv", "FileName.csv"}) {
        SCOPED_TRACE(name);
        const std::string packaged = eng::FileUtils::getInstance().getStringFromFile(name);
        ASSERT_FALSE(packaged.empty());
        Table first(name);
        // The log text means "default data": no saved copy exists yet, so the packaged file was
        // read. The save below then creates the copy that the second table reads.
        EXPECT_TRUE(eng::Log::contains(name + ":デフォルトデータ"));
        first->save();
        EXPECT_EQ(savedText(name), packaged);

        // Without the clear, lines logged for the first table would still be there when the second
        // one is checked. The text expected next means "saved data", with a note that changing the
        // file in Data has no effect.
        eng::Log::clear();
        Table second(name);
        EXPECT_TRUE(eng::Log::contains(name + ":保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
        EXPECT_EQ(second->getCount(), first->getCount());
        for (const std::string& id : first->getValues("id"))
            EXPECT_EQ(second->getByID(id), first->getByID(id)) << id;
    }
}

TEST_F(CsvDataTest, IdsCompareAsExactTextAndTheFirstOfEqualIdsWins)
{
    // Neither " 1001" nor "01001" equals "1001": ids are not trimmed or read as numbers. The two
    // rows with 3001 show which of them a lookup and a write reach.
    writeSaved("ids.csv", "id,x\n 1001,spaced\n01001,padded\n3001,first\n3001,second");
    Table table("ids.csv");

    EXPECT_TRUE(table->getByID("1001").empty());
    EXPECT_EQ(eng::Log::lines().back(), "該当のIDが存在しません\ngetByID:1001file :ids.csv");
    EXPECT_EQ(table->getIndexByID("1001"), -1);
    EXPECT_EQ(table->getByID(" 1001").at("x"), "spaced");

    EXPECT_EQ(table->getByID("3001").at("x"), "first");
    // Indexes count from 0 below the header, so the first 3001, in the third row, has index 2; an
    // unknown id gives -1.
    EXPECT_EQ(table->getIndexByID("3001"), 2);
    table->setValue("3001", "x", "changed");
    table->save();
    EXPECT_EQ(savedText("ids.csv"), "id,x\n 1001,spaced\n01001,padded\n3001,changed\n3001,second");
}

TEST_F(CsvDataTest, EqualHeaderKeysMapToTheFirstCell)
{
    // The second x column can't be reached by its key, but its cell still takes up a place in the
    // row.
    writeSaved("keys.csv", "id,x,x\n1,first,second");
    Table table("keys.csv");
    EXPECT_EQ(table->getByID("1").at("x"), "first");
}

// A cell read reads what the row map of getByID holds under the key, whatever the header and the row.
TEST_F(CsvDataTest, ACellReadsAsTheRowMapOfItsId)
{
    // The rows cover a full row, one that stops before y, one with nothing but its id, and a
    // second row with id 1 that stays hidden behind the first. The keys below add one that is not
    // in the header and the empty key.
    writeSaved("cells.csv", "id,x,x,y\n1,first,second,why\n2,short\n3\n1,later,row,too");
    Table table("cells.csv");
    for (const std::string id : {"1", "2", "3"}) {
        const std::map<std::string, std::string> row = table->getByID(id);
        for (const std::string key : {"id", "x", "y", "z", ""}) {
            const auto cell = row.find(key);
            // A key absent from the row map must read as an empty cell rather than fail, so both
            // ways of reading agree for every pair.
            EXPECT_EQ(table->getValue(id, key), cell == row.end() ? "" : cell->second) << id << " " << key;
        }
    }
    EXPECT_EQ(table->getValue("1", "x"), "first");
    eng::Log::clear();
    EXPECT_EQ(table->getValue("4", "x"), "");
    EXPECT_TRUE(table->getByID("4").empty());
    // Both lookups of the unknown id log the same line, which names getByID even when the call was
    // getValue. The text says that the ID does not exist.
    EXPECT_EQ(eng::Log::lines(), (std::vector<std::string>(2, "該当のIDが存在しません\ngetByID:4file :cells.csv")));
}

// What is built from a table can tell when to build it again: every change gives a new revision, and a
// table read anew never has the revision of one before it.
TEST_F(CsvDataTest, EveryChangeGivesANewRevision)
{
    writeSaved("state.csv", "id,x\n1,a\n2,b");
    Table table("state.csv");
    std::vector<unsigned long> seen{table->getRevision()};
    // The order matters: the second change needs a row with id 2, which the third renames to 5.
    // The last one replaces header and rows together, leaving a single row with id 7.
    const std::vector<std::function<void()>> changes{
        [&] { table->setValue("1", "x", "c"); },
        [&] { table->setValue("2", std::vector<std::string>{"2", "d"}); },
        [&] { table->setValue("2", std::vector<std::string>{"5", "d"}); },
        [&] { table->setCsvData({"id,x", "7,e"}); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // The new revision is compared with all earlier ones, not just the last, so a counter that
        // came back to an old value would fail here too.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), table->getRevision()), 0) << "change " << i;
        seen.push_back(table->getRevision());
    }
    const unsigned long unchanged = table->getRevision();
    // After the last change the table holds just row 7, so this lookup finds nothing. Reads,
    // failed writes and saves must all leave the revision alone.
    table->getByID("1");
    table->setValue("9", "x", "nothing");  // no such row: nothing changes
    table->save();
    EXPECT_EQ(table->getRevision(), unchanged);

    // The first table is still alive and this one reads what it saved. If each table counted its
    // revisions from the same start, this one would repeat the first entry of seen.
    Table again("state.csv");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), again->getRevision()), 0);
}

TEST_F(CsvDataTest, SetValueOnAnUnknownIdAssertsAndChangesNothing)
{
    const std::string text = "id,isGet,isUse\n1001,0,0";
    writeSaved("items.csv", text);
    Table table("items.csv");
    table->setValue("9999", "isGet", "1");
    // The failed assertion is logged and the program goes on, so the test can save afterwards and
    // see that no row was added for the unknown id.
    EXPECT_TRUE(eng::Log::contains("Assert failed: not found ID =9999"));
    table->save();
    EXPECT_EQ(savedText("items.csv"), text);
}

TEST_F(CsvDataTest, AnUnknownColumnIsLoggedAndNeverWritten)
{
    const std::string text = "id,isGet\n1001,0\n1002,1";
    writeSaved("items.csv", text);
    Table table("items.csv");

    EXPECT_EQ(table->checkColumnNumber("isUse"), -1);
    const std::vector<std::string>& log = eng::Log::lines();
    // The checks below index from the end of the log. With fewer than three lines the unsigned
    // subtraction would wrap around, so the test stops here instead.
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log[log.size() - 3], "key = isUse");
    EXPECT_EQ(log[log.size() - 2], "Assert failed: key is not found");

    // An unknown column still gives one empty value per row, here two, so the result stays in step
    // with the rows.
    EXPECT_EQ(table->getValues("isUse"), (std::vector<std::string>{"", ""}));
    table->setValue("1001", "isUse", "1");
    table->save();
    EXPECT_EQ(savedText("items.csv"), text);
}

TEST_F(CsvDataTest, AShortRowReadsEmptyCellsAndIsPaddedBeforeAWrite)
{
    writeSaved("short.csv", "id,isGet,isUse\n1001,1\n1002");
    Table table("short.csv");
    EXPECT_EQ(table->getByID("1001").at("isUse"), "");
    EXPECT_EQ(table->getByID("1002").at("isGet"), "");

    // Row 1001 has two cells and isUse is the third, so one cell is added before the write. Row
    // 1002 has one cell and is filled to the full width of the header, not just up to isGet, which
    // is why it is saved as "1002,1," with an empty last cell.
    table->setValue("1001", "isUse", "1");
    table->setValue("1002", "isGet", "1");
    table->save();
    EXPECT_EQ(savedText("short.csv"), "id,isGet,isUse\n1001,1,1\n1002,1,");
}

TEST_F(CsvDataTest, AFailedSaveIsLoggedAndLeavesThePreviousFileWhole)
{
    writeSaved("state.csv", "id,x\n1,before");
    Table table("state.csv");
    table->setValue("1", "x", "after");

    // The atomic write goes through a temporary beside the file; a folder in its place makes it fail.
    const std::string blocker = writablePath() + "state.csv.tmp" + std::to_string(::getpid());
    // The folder must have exactly the name the writer gives its temporary file, process id
    // included. With another name the save would succeed and the checks below would fail.
    std::filesystem::create_directory(blocker);
    table->save();
    EXPECT_TRUE(eng::Log::contains("CsvData::save: cannot write " + writablePath() + "state.csv: "));
    EXPECT_EQ(savedText("state.csv"), "id,x\n1,before");

    std::filesystem::remove(blocker);
    // The failed save kept the changed cell in memory, so a second save is enough to write "after"
    // once the path is free.
    table->save();
    EXPECT_EQ(savedText("state.csv"), "id,x\n1,after");
}

TEST_F(CsvDataTest, ASavedCopyWithAnotherHeaderIsSetAsideAndThePackagedTableRead)
{
    const std::string foreign = "id,done\n2001,1\n2002,1";
    writeSaved("Condition.csv", foreign);
    {
        Table table("Condition.csv");
        // The foreign file has two rows and the packaged table 43, so the count tells which one
        // was read. Row 2001 reads "0" here although the foreign file marks it "1".
        EXPECT_EQ(table->getCount(), 43);
        EXPECT_EQ(table->getByID("2001").at("isComplate"), "0");
    }
    EXPECT_TRUE(eng::Log::contains("CsvData::readData: Condition.csv: the saved header \"id,done\" is not the "
                                   "packaged header \"id,isComplate,memo\"; kept it as " +
                                   writablePath() + "Condition.csv.damaged-1"));
    EXPECT_TRUE(eng::Log::contains("Condition.csv:デフォルトデータ"));
    // The copy was moved rather than duplicated: its place is free until the next save, and the
    // bytes are found under the new name.
    EXPECT_FALSE(isSaved("Condition.csv"));
    EXPECT_EQ(savedText("Condition.csv.damaged-1"), foreign);

    // A second damaged copy takes the next free name; nothing is overwritten.
    writeSaved("Condition.csv", "");
    // An empty file has an empty header, which differs from the packaged one, so this read sets
    // aside a second copy.
    Table again("Condition.csv");
    EXPECT_EQ(savedText("Condition.csv.damaged-1"), foreign);
    EXPECT_TRUE(isSaved("Condition.csv.damaged-2"));
}

TEST_F(CsvDataTest, ASavedCopyWithThePackagedHeaderAndIdsIsKeptWhateverItsLineEnds)
{
    const std::string packaged = packagedText("Condition.csv");
    std::string saved = Vantor::Common::replaceString(packaged, "\n", "\r\n");
    // The changed cell proves which file was read: the packaged table has "0" for 2001, so a "1"
    // can come from the saved copy alone. The CRLF ends must not make the header differ.
    saved = Vantor::Common::replaceString(saved, "2001,0,", "2001,1,");
    writeSaved("Condition.csv", saved);
    Table table("Condition.csv");
    EXPECT_EQ(table->getCount(), 43);
    EXPECT_EQ(table->getByID("2001").at("isComplate"), "1");
    EXPECT_EQ(table->getByID("2043").at("memo"), "CASTLE_MOVIE_SHOWN");
    EXPECT_TRUE(eng::Log::contains("Condition.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_FALSE(eng::Log::contains("CsvData::readData"));
}

// As a text editor leaves a file it touched: the newline at its end reads as one last row of one empty
// cell, which a save writes back, and the progress stays.
TEST_F(CsvDataTest, ASavedCopyThatEndsWithANewlineKeepsItsProgress)
{
    const std::string saved = Vantor::Common::replaceString(packagedText("Condition.csv"), "2002,0,", "2002,1,") + "\n";
    writeSaved("Condition.csv", saved);
    Table table("Condition.csv");
    EXPECT_EQ(table->getByID("2002").at("isComplate"), "1");
    // The 43 packaged rows and the empty one after the last newline.
    EXPECT_EQ(table->getCount(), 44);
    EXPECT_EQ(table->getValues("id").back(), "");
    EXPECT_FALSE(eng::Log::contains("CsvData::readData"));
    EXPECT_FALSE(isSaved("Condition.csv.damaged-1"));
    table->setValue("2001", "isComplate", "1");
    table->save();
    EXPECT_EQ(savedText("Condition.csv"), Vantor::Common::replaceString(saved, "2001,0,", "2001,1,"));

    // A new game clears a column in every row, the empty one included, which then holds cells; the
    // progress made after it reads back all the same.
    table->setValue("", "isComplate", "0");
    // The id "" addresses the empty last row. The write fills that row to the three columns of the
    // header, so it is saved as ",0,". A reader that accepted a last row with one empty cell only
    // would now set the whole copy aside and lose the progress.
    table->save();
    EXPECT_EQ(savedText("Condition.csv").substr(savedText("Condition.csv").rfind('\n')), "\n,0,");
    Table again("Condition.csv");
    EXPECT_EQ(again->getByID("2001").at("isComplate"), "1");
    EXPECT_EQ(again->getByID("2002").at("isComplate"), "1");
    EXPECT_FALSE(eng::Log::contains("CsvData::readData"));
    EXPECT_FALSE(isSaved("Condition.csv.damaged-1"));
}

struct DamageCase {
    std::string label;
    std::string table;
    // Gets the packaged text so that a case can change a single spot in it; cases that replace the
    // whole file ignore the argument.
    std::function<std::string(const std::string&)> damage;  // the saved copy, made from the packaged text
    std::string fault;                                       // what the log line says of it
};

// Every kind of damage: the copy is set aside byte for byte with one log line, the packaged table is
// read, and the other saved table is neither read as damaged nor touched.
TEST_F(CsvDataTest, ADamagedSavedCopyIsSetAsideWithOneLineAndThePackagedTableRead)
{
    const auto lines = [](const std::string& text) { return Vantor::Common::splitString(text, "\n"); };
    const auto join = [](const std::vector<std::string>& parts) { return Vantor::Common::joinStrings(parts, "\n"); };
    const std::string terminalCodes = "\x1b]0;owned\x07\x1b[2J";  // sets the window's title, clears the screen
    // The expected faults also fix the order of the checks: a row with too few cells is reported
    // before a wrong row count, so the file cut in half names row 49 and not its number of rows.
    // One newline at the end is accepted, but two give 43 + 2 = 45 rows. The long header is cut
    // after QUOTED_BYTES bytes counted before escaping, and its full size adds 18 for
    // "id,isComplate,memo". The garbage text has its length spelled out because it contains a zero
    // byte.
    const std::vector<DamageCase> cases{
        {"empty", "Condition.csv", [](const std::string&) { return std::string{}; },
         "the saved header \"\" is not the packaged header \"id,isComplate,memo\""},
        {"garbage", "Item.csv", [](const std::string&) { return std::string("\x7f\x45\x4c\x46\x02\x00\xff,\n\x01", 10); },
         R"(the saved header "\x7fELF\x02\x00\xff," is not the packaged header "id,isGet,isUse,name,picture")"},
        {"foreign header", "Condition.csv", [](const std::string&) { return std::string("id,done\n2001,1\n2002,1"); },
         "the saved header \"id,done\" is not the packaged header \"id,isComplate,memo\""},
        {"only the tutorial row", "Condition.csv",
         [](const std::string&) { return std::string("id,isComplate,memo\n2001,1,TUTORIAL_DONE"); },
         "it has 1 rows where the packaged table has 43"},
        {"cut in half", "Item.csv", [](const std::string& text) { return text.substr(0, text.size() / 2); },
         "row 49 (id 1049) has 1 cells where the packaged row has 5"},
        {"cut at a row's end", "Item.csv",
         [&](const std::string& text) {
             const std::vector<std::string> rows = lines(text);
             // 55 lines are the header and 54 rows, which is the count the fault names.
             return join({rows.begin(), rows.begin() + 55});
         },
         "it has 54 rows where the packaged table has 108"},
        {"out of order", "Condition.csv",
         [&](const std::string& text) {
             std::vector<std::string> rows = lines(text);
             // Element 0 is the header, so these are rows 2 and 3. After the swap, row 2 is the
             // first that does not match.
             std::swap(rows[2], rows[3]);
             return join(rows);
         },
         "row 2 has the id \"2003\" where the packaged table has \"2002\""},
        {"an id the packaged table lacks", "Item.csv",
         [](const std::string& text) { return Vantor::Common::replaceString(text, "1108,", "1199,"); },
         "row 108 has the id \"1199\" where the packaged table has \"1108\""},
        {"two newlines at the end", "Condition.csv", [](const std::string& text) { return text + "\n\n"; },
         "it has 45 rows where the packaged table has 43"},
        {"rows added", "Item.csv", [](const std::string& text) { return text + "\n1109,1,1,EXTRA,bonus.jpg"; },
         "it has 109 rows where the packaged table has 108"},
        {"a header of half a megabyte that drives the terminal", "Condition.csv",
         [&](const std::string& text) { return terminalCodes + std::string(512 * 1024, 'x') + text; },
         R"(the saved header "\x1b]0;owned\x07\x1b[2J)" + std::string(eng::QUOTED_BYTES - terminalCodes.size(), 'x') +
             R"(..." ()" + std::to_string(terminalCodes.size() + 512 * 1024 + 18) +
             R"( bytes) is not the packaged header "id,isComplate,memo")"},
        {"an id that drives the terminal", "Item.csv",
         [](const std::string& text) { return Vantor::Common::replaceString(text, "\n1002,", "\n\x1b[31m1002,"); },
         R"(row 2 has the id "\x1b[31m1002" where the packaged table has "1002")"},
        {"huge", "Condition.csv",
         [](const std::string& text) { return text + std::string(CsvData::MAX_SAVED_BYTES, '\n'); },
         "it holds more than 1048576 bytes, more than the game ever writes"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting from an empty folder lets each case expect the name damaged-1, and keeps the
        // files of one case from being read in the next.
        std::filesystem::remove_all(writablePath());
        std::filesystem::create_directories(writablePath());
        const std::string other = c.table == "Item.csv" ? "Condition.csv" : "Item.csv";
        // The other table gets progress of its own, so that reading or saving the damaged one can
        // be seen to leave it alone. Where two 0 cells are neighbours just the first changes, as
        // the match takes the comma between them: "7,0,0,a" becomes "7,1,0,a".
        const std::string otherText = Vantor::Common::replaceString(packagedText(other), ",0,", ",1,");
        writeSaved(other, otherText);
        const std::string damaged = c.damage(packagedText(c.table));
        writeSaved(c.table, damaged);
        eng::Log::clear();

        Table table(c.table);
        Table otherTable(other);
        EXPECT_EQ(table->getValues("id"), packagedIds(c.table));
        std::vector<std::string> faults;
        // Both tables were opened since the log was cleared, so exactly one fault line also shows
        // that the other copy was accepted.
        for (const std::string& line : eng::Log::lines()) {
            if (line.rfind("CsvData::readData: ", 0) == 0)
                faults.push_back(line);
        }
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_NE(faults.front().find(c.table + ": " + c.fault), std::string::npos) << faults.front();
        EXPECT_LT(faults.front().size(), 512U) << "the file's text is cut short";
        // The cast is needed where char is signed: a byte of 0x80 or more would be negative and
        // count as a control character.
        EXPECT_TRUE(std::none_of(faults.front().begin(), faults.front().end(),
                                 [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f; }))
            << "the file's control characters are escaped";
        EXPECT_NE(faults.front().find("; kept it as " + writablePath() + c.table + ".damaged-1 and reading the "
                                      "packaged table"),
                  std::string::npos)
            << faults.front();
        EXPECT_EQ(savedText(c.table + ".damaged-1"), damaged);
        EXPECT_FALSE(isSaved(c.table));

        // The save fills the place that setting the copy aside left free. It must write the
        // packaged content and touch neither the kept copy nor the other table.
        table->save();
        EXPECT_EQ(savedText(c.table), packagedText(c.table));
        EXPECT_EQ(savedText(other), otherText);
        EXPECT_EQ(savedText(c.table + ".damaged-1"), damaged);
    }
}

TEST_F(CsvDataTest, AFolderInPlaceOfTheSavedCopyIsSetAside)
{
    // The folder is not empty, so it has to be moved as a whole; the note inside shows that
    // nothing in it was lost.
    std::filesystem::create_directories(writablePath() + "Condition.csv/inside");
    writeSaved("Condition.csv/inside/note", "kept");
    {
        Table table("Condition.csv");
        EXPECT_EQ(table->getCount(), 43);
        // This save can succeed because the folder is already out of the way: a file cannot be
        // renamed over a folder.
        table->save();
    }
    EXPECT_TRUE(eng::Log::contains("CsvData::readData: Condition.csv: a folder stands in its place; kept it as " +
                                   writablePath() + "Condition.csv.damaged-1"));
    EXPECT_EQ(savedText("Condition.csv.damaged-1/inside/note"), "kept");
    EXPECT_EQ(savedText("Condition.csv"), packagedText("Condition.csv"));
}

// A link in the place of a saved copy is never read through, however good what it points to: the link
// itself is set aside, what it points to stays as it is, and the packaged table is read.
TEST_F(CsvDataTest, ALinkInPlaceOfTheSavedCopyIsSetAsideAndNotFollowed)
{
    const std::string outside = writablePath() + "outside/Item.csv";
    const std::string cleared = Vantor::Common::replaceString(packagedText("Item.csv"), ",0,", ",1,");
    std::filesystem::create_directories(writablePath() + "outside");
    writeSaved("outside/Item.csv", cleared);
    const std::string path = writablePath() + "Item.csv";
    // The first target is a well-formed table and the second does not exist, so a link that leads
    // nowhere must be treated the same as one that works.
    for (const std::string& target : {outside, writablePath() + "outside/none.csv"}) {
        SCOPED_TRACE(target);
        // Clears the link kept by the previous pass, so that damaged-1 is free again; on the first
        // pass there is nothing to remove.
        std::filesystem::remove(path + ".damaged-1");
        std::filesystem::create_symlink(target, path);
        eng::Log::clear();

        Table table("Item.csv");
        // The file behind the first link has "1" in this cell, so "0" shows that the link was not
        // followed.
        EXPECT_EQ(table->getByID("1001").at("isGet"), "0");
        EXPECT_TRUE(eng::Log::contains("CsvData::readData: Item.csv: a link stands in its place; kept it as " + path +
                                       ".damaged-1 and reading the packaged table"));
        EXPECT_TRUE(eng::Log::contains("Item.csv:デフォルトデータ"));
        EXPECT_EQ(std::filesystem::read_symlink(path + ".damaged-1"), target);
        table->save();
        // symlink_status looks at the path itself and not at what a link points to, so this proves
        // that the save made a real file there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(savedText("Item.csv"), packagedText("Item.csv"));
        // create_symlink fails on an existing path, so the saved file has to go before the next
        // pass.
        std::filesystem::remove(path);
    }
    EXPECT_EQ(savedText("outside/Item.csv"), cleared);
}

// As root the child drops to an unprivileged user, so that the permissions hold for it too. The child
// reads the packaged table from a copy in a folder of its own, since the source tree may lie where only
// its owner can enter.
TEST_F(CsvDataTest, ASavedCopyThatCannotBeReadIsReportedAndNeverWrittenOver)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string packaged = packagedText("Condition.csv");
    const std::string saved = Vantor::Common::replaceString(packaged, ",0,", ",1,");
    // If the replacement had matched nothing, the saved and the packaged text would be equal and
    // the child could not tell which one it read.
    ASSERT_NE(saved, packaged);
    const std::string packagedFolder = unprivilegedFolder();
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(packagedFolder.empty() || folder.empty());
    ASSERT_TRUE(
        eng::test::copyForUnprivileged(files.fullPathForFilename("Condition.csv"), packagedFolder + "Condition.csv"));
    files.setResourceRoot(packagedFolder);
    files.setWritablePath(folder);
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the permissions are taken away.
    std::ofstream(folder + "Condition.csv", std::ios::binary) << saved;
    std::filesystem::permissions(folder + "Condition.csv", std::filesystem::perms::none);

    // A failed EXPECT inside the child would not reach the parent's test result, so the child
    // returns its fault as text and an empty string means success.
    const std::string childFault = eng::test::runUnprivileged([] {
        Table table("Condition.csv");
        // The saved copy has "1" for 2002 and the packaged table "0". The [] gives an empty string
        // for a missing key where at() would throw in the child.
        if (table->getValues("isComplate").empty() || table->getByID("2002")["isComplate"] != "0")
            return std::string("the packaged table was not read");
        // Changes a cell before saving, so that a save which did go through would leave a file
        // different from the text the parent compares below.
        table->setValue("2002", "isComplate", "1");
        table->save();
        if (!eng::Log::contains("CsvData::readData: Condition.csv: cannot read the saved copy (Permission denied); "
                                "reading the packaged table and saving nothing over the saved copy"))
            return std::string("the cause was not logged");
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
    // Reading must be allowed again before the parent can compare the content.
    std::filesystem::permissions(folder + "Condition.csv", std::filesystem::perms::owner_read);
    EXPECT_EQ(files.getStringFromFile(folder + "Condition.csv"), saved);
    EXPECT_FALSE(std::filesystem::exists(folder + "Condition.csv.damaged-1"));
}

TEST_F(CsvDataTest, TheIdIndexFollowsARowWhoseIdChanges)
{
    writeSaved("ids.csv", "id,x\n1,a\n2,b\n2,c");
    Table table("ids.csv");
    // Rows 1 and 2 both have the id 2, and this renames the first of them. Now the id 2 must lead
    // to row 2, hidden until then; an index that just dropped the old id would lose that row.
    table->setValue("2", std::vector<std::string>{"5", "moved"});
    EXPECT_EQ(table->getIndexByID("5"), 1);
    EXPECT_EQ(table->getIndexByID("2"), 2);
    EXPECT_EQ(table->getByID("2").at("x"), "c");
    EXPECT_EQ(table->getIndexByID("1"), 0);
}

// The limit on a saved copy stays far above what any packaged table can grow to.
TEST_F(CsvDataTest, EveryPackagedTableIsFarBelowTheSavedCopyLimit)
{
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KELVANOR_RESOURCE_ROOT) + "res/CsvData")) {
        SCOPED_TRACE(entry.path().string());
        // With the limit of 1048576 bytes, a packaged table has to stay below 65536 bytes, a
        // sixteenth of it.
        EXPECT_LT(entry.file_size() * 16, CsvData::MAX_SAVED_BYTES);
        ++tables;
    }
    // An empty folder would pass the loop without a single check.
    EXPECT_GT(tables, 0);
}

TEST_F(CsvDataTest, OutputLogsNameHeaderAndRows)
{
    writeSaved("out.csv", "id,text\n1,one\\ntwo\n2,");
    Table table("out.csv");
    eng::Log::clear();
    table->output();
    // Cells are logged as they are held in memory, so the backslash-n of the file appears as a
    // real newline inside one log line.
    EXPECT_EQ(eng::Log::lines(), (std::vector<std::string>{"out.csv", "id,text", "1,one\ntwo", "2,"}));
}

} // namespace

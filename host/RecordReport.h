#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// What the game asked of audio, the Java bridge, the device's message box and the log since the last
// time it was taken: it keeps a position into each of the engine's records. Positions start at the
// beginning, so the first take holds everything asked during the start. The log is summed up as its
// count of lines, with each line that says something failed in full, unless the whole log is asked for.
// A log line may hold text from outside the game (a damaged saved file), so each is escaped first.
class RecordReport {
public:
    explicit RecordReport(bool wholeLog = false);

    // One line per request, oldest first within each record; moves every position to the end.
    std::vector<std::string> takeNew();
    // The log lines from index first on, or none when the log holds fewer (it was cleared); escaped
    // for a terminal (eng::escape), as every log line the host prints is.
    static std::vector<std::string> logLinesFrom(size_t first);
    // Of those, the lines that say something failed.
    static std::vector<std::string> failuresFrom(size_t first);

private:
    void takeAudio(std::vector<std::string>& lines);
    void takeJavaCalls(std::vector<std::string>& lines);
    void takeMessageBoxes(std::vector<std::string>& lines);
    void takeLog(std::vector<std::string>& lines);

    size_t preloads_ = 0;
    size_t music_ = 0;
    size_t effects_ = 0;
    size_t javaCalls_ = 0;
    size_t messageBoxes_ = 0;
    size_t logLines_ = 0;
    bool wholeLog_ = false;
};

} // namespace host

/*
 * Turns what the engine's records gained since the last call into lines of text. takeNew goes
 * through audio, Java calls, message boxes and the log, so its lines are grouped by kind, not in
 * the order things happened. For each record a saved position marks how far it has been reported,
 * and since() hands out the entries after it and moves it to the end. logLinesFrom and
 * failuresFrom start where the caller says and move no position.
 */
#include "host/RecordReport.h"

#include <cstdio>
#include <variant>

#include "host/TextFormat.h"

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"

namespace host {
namespace {

// The entries of record from position on; a record that shrank (it was cleared) starts over.
template <class Entry>
std::vector<Entry> since(const std::vector<Entry>& record, size_t& position)
{
    // With position 5 and a record cleared and refilled to 2 entries, both entries are given and
    // the position becomes 2.
    if (position > record.size())
        position = 0;
    std::vector<Entry> entries(record.begin() + static_cast<std::ptrdiff_t>(position), record.end());
    position = record.size();
    return entries;
}

std::string decimal(double value)
{
    char text[32];
    // snprintf cuts a number too long for the buffer instead of writing past it; 0.5 gives "0.50".
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string argument(const eng::JavaArgument& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return TextFormat::quoted(*text);
    if (const auto* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    char text[32];
    // What is neither text nor int is read as a float. %g drops trailing zeros, so 1.5 gives "1.5"
    // and 2.0 gives "2", which looks like an int.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(std::get<float>(value)));
    return text;
}

std::string call(const eng::JavaCall& javaCall)
{
    std::string line = "java: " + javaCall.className + "." + javaCall.methodName + "(";
    // The separator goes before each argument but the first, so a call without arguments ends in
    // "()".
    for (size_t i = 0; i < javaCall.arguments.size(); ++i)
        line += (i == 0 ? "" : ", ") + argument(javaCall.arguments[i]);
    return line + ")";
}

} // namespace

RecordReport::RecordReport(bool wholeLog)
    : wholeLog_(wholeLog)
{
}

std::vector<std::string> RecordReport::takeNew()
{
    std::vector<std::string> lines;
    takeAudio(lines);
    takeJavaCalls(lines);
    takeMessageBoxes(lines);
    takeLog(lines);
    return lines;
}

std::vector<std::string> RecordReport::logLinesFrom(size_t first)
{
    const std::vector<std::string>& log = eng::Log::lines();
    // A start at or past the end is no error and gives no lines.
    if (first >= log.size())
        return {};
    std::vector<std::string> lines;
    for (size_t i = first; i < log.size(); ++i)
        lines.push_back(eng::escape(log[i]));
    return lines;
}

std::vector<std::string> RecordReport::failuresFrom(size_t first)
{
    const std::vector<std::string>& log = eng::Log::lines();
    std::vector<std::string> failures;
    for (size_t i = first; i < log.size(); ++i) {
        // The level is looked up by the line's index in the whole log, so the loop runs over the
        // log itself and not over a copied part.
        if (eng::Log::levelOf(i) == eng::Log::Level::FAILURE)
            failures.push_back(eng::escape(log[i]));
    }
    return failures;
}

void RecordReport::takeAudio(std::vector<std::string>& lines)
{
    const eng::Audio& audio = eng::Audio::getInstance();
    // Preloads, music and effects are separate records, each with its own position, so one being
    // cleared does not make the others repeat.
    for (const std::string& file : since(audio.getPreloadedMusic(), preloads_))
        lines.push_back("audio: preload music " + TextFormat::quoted(file));
    for (const eng::MusicPlay& play : since(audio.getPlayedMusic(), music_))
        lines.push_back("audio: play music " + TextFormat::quoted(play.fileName) + (play.loop ? ", looping" : ", once") +
                        ", volume " + decimal(play.volume));
    // An effect mentions looping only when it loops, whereas music states either case.
    for (const eng::EffectPlay& play : since(audio.getPlayedEffects(), effects_))
        lines.push_back("audio: play effect " + TextFormat::quoted(play.fileName) + (play.loop ? ", looping" : "") +
                        ", gain " + decimal(play.gain) + ", volume " + decimal(play.volume));
}

void RecordReport::takeJavaCalls(std::vector<std::string>& lines)
{
    for (const eng::JavaCall& javaCall : since(eng::JavaBridge::getCalls(), javaCalls_))
        lines.push_back(call(javaCall));
}

void RecordReport::takeMessageBoxes(std::vector<std::string>& lines)
{
    for (const eng::MessageBoxRecord& box : since(eng::Device::getMessageBoxes(), messageBoxes_))
        lines.push_back("message box: " + TextFormat::quoted(box.title) + " " + TextFormat::quoted(box.message));
}

void RecordReport::takeLog(std::vector<std::string>& lines)
{
    // Must be read before since() moves logLines_ to the end, or failuresFrom would find nothing
    // below. The test matches the one in since(), so both start at the same line: at position 10
    // in a log of 14 lines, first is 10 and logged holds 4.
    const size_t first = logLines_ <= eng::Log::lines().size() ? logLines_ : 0;
    const std::vector<std::string> logged = since(eng::Log::lines(), logLines_);
    if (wholeLog_) {
        for (const std::string& line : logged)
            lines.push_back("log: " + eng::escape(line));
        return;
    }
    if (logged.empty())
        return;
    // The count includes the failures that are printed after it.
    lines.push_back("log: " + std::to_string(logged.size()) +
                    (logged.size() == 1 ? " line; `log` shows it" : " lines; `log` shows them"));
    for (const std::string& failure : failuresFrom(first))
        lines.push_back("failed: " + failure);
}

} // namespace host

/*
 * Turns a finished ScreenScan into the text report: render() runs one writer per section in a
 * fixed order, all into the same string stream. The lists of layers, widgets, texts, pictures,
 * movies and effects come from the scan, while the clock, the fade, the frame loop and the music
 * are read from the Director and Audio singletons at the moment of writing. A scan therefore has
 * to be rendered before the game moves on, or the two halves describe different moments. Sections
 * with nothing to tell are left out, but the screen, clock and widgets lines are always there.
 */
#include "host/ScreenReport.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include "host/ScreenScan.h"
#include "host/TextFormat.h"

#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scene.h"

namespace host {
namespace {

// Starts with its own comma so that it can be appended to any item: 128 gives ", opacity 128", and
// full opacity gives nothing.
std::string opacityNote(uint8_t opacity)
{
    return opacity == 255 ? "" : ", opacity " + std::to_string(opacity);
}

// "(255, 255, 255)".
std::string colour(const eng::Color3B& color)
{
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ")";
}

// The scene's first child stands for its screen, as in ScreenScan's constructor; a null scene or
// one without children reads "(none)".
std::string screenClassOf(const eng::Scene* scene)
{
    return scene != nullptr && !scene->getChildren().empty() ? ScreenScan::className(*scene->getChildren().front())
                                                             : "(none)";
}

void writeHeader(std::ostream& out, const ScreenScan& scan)
{
    const eng::Director& director = eng::Director::getInstance();
    out << "screen: " << (scan.getScreenClassName().empty() ? "(none)" : scan.getScreenClassName()) << '\n';
    char clock[96];
    std::snprintf(clock, sizeof clock, "clock: %.3f s, frame %lu\n", director.getTotalTime(), director.getFrameIndex());
    out << clock;
    if (director.isInTransition()) {
        // Both scenes are named, whichever of them was scanned. Without int{}, a byte-sized
        // opacity would print as a character.
        out << "fade: from " << screenClassOf(director.getOutgoingScene()) << " to "
            << screenClassOf(director.getRunningScene()) << ", cover " << int{director.getTransitionCoverOpacity()}
            << " of 255, colour " << colour(director.getTransitionColor()) << '\n';
    }
    if (!director.isAnimating())
        out << "frame loop: stopped\n";
}

void writeLayers(std::ostream& out, const ScreenScan& scan)
{
    if (scan.getLayers().empty())
        return;
    out << "layers:\n";
    for (const ScreenScan::Layer& layer : scan.getLayers())
        out << "  " << layer.path << "  " << layer.className << '\n';
}

void writeWidgets(std::ostream& out, const ScreenScan& scan)
{
    // Asked before the scan's list, which may still hold widgets while the loop is stopped.
    if (!eng::Director::getInstance().isAnimating()) {
        out << "widgets: none takes a tap while the frame loop is stopped\n";
        return;
    }
    if (scan.getWidgets().empty()) {
        // The wait note is empty or brings its own leading space, as in "none takes a tap while a
        // fade runs".
        out << "widgets: none takes a tap" << scan.getWaitNote() << '\n';
        return;
    }
    out << "widgets:\n";
    for (const ScreenScan::Widget& widget : scan.getWidgets())
        out << "  " << widget.path << "  " << widget.kind << " at " << TextFormat::point(widget.centre)
            << opacityNote(widget.opacity) << '\n';
}

void writeTexts(std::ostream& out, const ScreenScan& scan)
{
    if (scan.getTexts().empty())
        return;
    out << "texts:\n";
    for (const ScreenScan::Text& text : scan.getTexts())
        out << "  " << text.path << "  " << text.kind << " "
            << TextFormat::quoted(text.text) << opacityNote(text.opacity) << '\n';
}

void writePictures(std::ostream& out, const ScreenScan& scan)
{
    if (scan.getPictures().empty())
        return;
    out << "pictures:\n";
    for (const ScreenScan::Picture& picture : scan.getPictures()) {
        out << "  " << picture.path << "  " << picture.kind;
        if (!picture.file.empty())
            out << ' ' << TextFormat::quoted(picture.file);
        // A picture without a file is listed only for its colour, so each line shows a file, a
        // tint or both.
        if (picture.tint != eng::Color3B::WHITE)
            out << ", tint " << colour(picture.tint);
        out << opacityNote(picture.opacity) << '\n';
    }
}

// "(0, 0) to (640, 1136)": the lower left corner and the upper right one.
std::string box(const eng::Rect& rect)
{
    return TextFormat::point(rect.origin) + " to " + TextFormat::point({rect.getMaxX(), rect.getMaxY()});
}

void writeMovies(std::ostream& out, const ScreenScan& scan)
{
    if (scan.getMovies().empty())
        return;
    out << "movies:\n";
    // The scan drops movies that have not started, so the state is playing, paused or ended.
    for (const ScreenScan::Movie& movie : scan.getMovies())
        out << "  " << movie.path << "  video " << TextFormat::quoted(movie.file) << ", " << movie.state << ", "
            << box(movie.box) << opacityNote(movie.opacity) << '\n';
}

void writeEffects(std::ostream& out, const ScreenScan& scan)
{
    if (scan.getEffects().empty())
        return;
    out << "effects:\n";
    for (const ScreenScan::Effect& effect : scan.getEffects()) {
        out << "  " << effect.path << "  ";
        // Particles keep a count of 0, which tells the two kinds apart. For a drawing the scan
        // counts distinct tags plus untagged nodes: tags 3, 3 and 4 with one untagged node make 3
        // strokes.
        if (effect.strokes > 0)
            out << "drawing, " << effect.strokes << (effect.strokes == 1 ? " stroke" : " strokes");
        else
            out << "particles " << TextFormat::quoted(effect.file);
        out << opacityNote(effect.opacity) << '\n';
    }
}

void writeMusic(std::ostream& out)
{
    const eng::Audio& audio = eng::Audio::getInstance();
    if (audio.getBackgroundMusicFileName().empty())
        return;
    // Paused is tested first, so it wins whatever the playing flag says.
    const char* state = audio.isBackgroundMusicPaused()    ? "paused"
                        : audio.isBackgroundMusicPlaying() ? "playing"
                                                           : "stopped";
    char volume[32];
    std::snprintf(volume, sizeof volume, "%.2f", static_cast<double>(audio.getBackgroundMusicVolume()));
    out << "music: " << TextFormat::quoted(audio.getBackgroundMusicFileName()) << ", " << state
        << (audio.isBackgroundMusicLooping() ? ", looping" : "") << ", volume " << volume << '\n';
}

// Built on first use, so a section can be set even during static initialisation.
ScreenReport::GameSection& gameSection()
{
    static ScreenReport::GameSection section;
    return section;
}

} // namespace

std::string ScreenReport::render(const ScreenScan& scan)
{
    std::ostringstream out;
    writeHeader(out, scan);
    writeLayers(out, scan);
    writeWidgets(out, scan);
    writeTexts(out, scan);
    writePictures(out, scan);
    writeMovies(out, scan);
    writeEffects(out, scan);
    // Calling an empty std::function would throw. The section must end its own last line, or the
    // music line runs on from it.
    if (gameSection())
        gameSection()(out);
    writeMusic(out);
    return out.str();
}

void ScreenReport::setGameSection(GameSection section)
{
    // Replaces any earlier section; an empty function turns it off.
    gameSection() = std::move(section);
}

} // namespace host

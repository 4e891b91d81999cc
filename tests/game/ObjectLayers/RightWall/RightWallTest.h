#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/game/support/RoomViewTest.h"

namespace eng {
class Node;
class ParticleSystem;
} // namespace eng

namespace game::test {

// Fixture of the right wall's views: the room-view fixture with a clock mark from which the sounds and
// the movies of a timeline are told, and lookups of the particle systems and movies on the screen.
class RightWallTest : public RoomViewTest {
protected:
    // a few frames of slack on each side of a moment of a timeline
    static constexpr double SLACK = 3.0 * FRAME;

    // From now on the times of effects are told from this moment.
    void mark();
    // Runs the clock until secondsAfterMark after the mark, in whole frames.
    void advanceTo(double secondsAfterMark) const;
    // seconds after the mark at which file was played, oldest first
    std::vector<double> effectTimes(const std::string& file) const;
    // The effects volume at the last play of file, which is its gain at the default settings; 0 when
    // it never played.
    static float lastGain(const std::string& file);
    // The files of the movies on the current screen layer.
    static std::vector<std::string> movies();
    // A widget at path that a tap reaches: touch-enabled and visible, its parents too.
    static bool takesTaps(const ObjectLayer* view, const std::string& path);
    // The book's movie starts movieSeconds after the mark, over castle, and the bride and groom open
    // under it 1.5 s later.
    void expectTheBooksMovie(double movieSeconds, const ObjectLayer* castle) const;
    // The particle system of file among parent's children; null when there is none.
    static const eng::ParticleSystem* particleOf(const eng::Node* parent, const std::string& file);
    // The particle system at path in view; the test fails when there is none.
    static eng::ParticleSystem* particle(const ObjectLayer* view, const std::string& path);

private:
    double markSeconds = 0.0;
};

} // namespace game::test

#pragma once

#include <cstddef>
#include <vector>

#include "ObjectLayers/DialInput.h"

namespace eng {
class Node;
}

// The four dials of the station's panel (digits 0 to 9). The live code calls a train to the platform:
// GREEN the green train, BLUE the blue one once the match has been spent. The panel never closes
// itself: a called train stands behind the dials until a dial is turned, which sends it away. The code
// outlives every opening of the panel until a new game or the bonus hunt; it is never saved.
class StationInput : public DialInput {
public:
    static constexpr char LAYER_NAME[] = "StationInput.csb";
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> GREEN;
    static const std::vector<int> BLUE;
    static std::vector<int> currentPasswords;

    // A blue code entered before the match has been spent is not kept: the code goes back to its
    // default.
    static void discardBlueCodeWithoutMatch();

    static StationInput* create();
    StationInput();
    // The player leaves the panel: a blue code without the match is discarded.
    ~StationInput() override;
    // The check runs only while no train stands at the platform.
    bool init() override;
    // The train that the code calls stands at the platform (the blue one only once the match is spent);
    // the other is away.
    void loadLayer() override;
    // A train arrives or leaves behind the darkened platform: touches swallowed for 1.5 s, "train2.mp3",
    // the called train's condition completed, and the platform refreshed while it is dark.
    void close() override;

protected:
    void lookUpParts() override;
    // GREEN, or BLUE once the match has been spent; the station has no solved condition.
    bool isAccepted() const override;
    // The dials always turn.
    bool acceptsTaps() const override;
    // With a train at the platform the train leaves first, and the check runs again.
    void tapButton(eng::ui::Widget* button, size_t index) override;

private:
    bool isTrainAtPlatform() const;

    eng::Node* blackCover = nullptr;
    eng::ui::Widget* greenTrain = nullptr;
    eng::ui::Widget* blueTrain = nullptr;
};

#pragma once

// The wait of a code entry before it is accepted: a correct entry is taken once it has stood untouched
// for more than 0.3 s, and every tap restarts the wait. While a correct entry waits, the game scene's
// back button is muted, so the player cannot leave in that moment. Held by the code panels and the
// item box, each of which owns one.
class CodeCheck {
public:
    // seconds; a correct entry must stand longer than this (strictly)
    static constexpr float GRACE_SECONDS = 0.3f;
    // seconds; every input is ignored this long once an entry is accepted
    static constexpr float ACCEPT_BLOCK_SECONDS = 1.0f;

    // timerSeconds: the owner's time since the last tap, which this check advances and restarts; the
    // owner may also set it (a room view that closes sets it far below 0, so nothing is accepted).
    explicit CodeCheck(float& timerSeconds);

    // A tap on the entry.
    void restart();
    // seconds; one frame of the wait. True on the frame the entry is accepted: input is then ignored
    // for ACCEPT_BLOCK_SECONDS and the back button works again. The back button is told only when the
    // check's wish changes.
    [[nodiscard]] bool update(float dt, bool correct);
    // Gives the back button back if this check muted it; for an owner that stops while a correct entry
    // waits.
    void release();

private:
    void setBackButtonMuted(bool muted);

    float& timerSeconds;
    bool backButtonMuted = false;
};

#pragma once

#include <string>
#include <vector>

#include "Models/CsvRecord.h"

// One row of the device language's hint table. A record handed out lives until the end of the frame
// unless someone retains it.
class Hint : public CsvRecord {
public:
    // Null only when the table cannot be had.
    static Hint* createWithId(const std::string& rowId);
    bool initWithId(const std::string& rowId);

    std::string getHintText() const;
    int getHintId() const;
    // The ids whose state makes this hint obsolete; never empty (an empty cell gives one empty id).
    std::vector<std::string> getConditionIds() const;
    // One key per condition id: for an item id, the item flag to test.
    std::vector<std::string> getConditionKeys() const;
    // A missing row reads as open.
    bool isOpen() const;
    // Marks the hint shown, in memory; the caller saves.
    void releaseHint();
};

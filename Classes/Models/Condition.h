#pragma once

#include <string>

#include "Models/CsvRecord.h"

// One row of "Condition.csv". The progress manager keeps one per row for the whole run.
class Condition : public CsvRecord {
public:
    // Null only when the table cannot be had.
    static Condition* createWithId(const std::string& rowId);
    bool initWithId(const std::string& rowId);

    int getConditionId() const;
    // A missing row reads as complete.
    bool isComplate() const;
    // In memory; the caller saves.
    void complate();
};

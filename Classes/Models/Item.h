#pragma once

#include <string>

#include "Models/CsvRecord.h"

// One row of "Item.csv". The item registry keeps one per row for the whole run.
class Item : public CsvRecord {
public:
    // Null only when the table cannot be had.
    static Item* createWithId(const std::string& rowId);
    bool initWithId(const std::string& rowId);

    int getItemId() const;
    // A missing row reads as got and spent.
    bool isGet() const;
    bool isUse() const;
    // Writers change the table in memory; the caller saves.
    void obtainItem();
    void use();
    // Not spent, then not got.
    void reset();
};

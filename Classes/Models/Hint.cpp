/*
 * Gives access to one hint row: its text, its open flag and the conditions tied to it. Values are
 * fetched from the table on each call, so releaseHint is visible to the next isOpen, even on
 * another record of that id.
 */
#include "Models/Hint.h"

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Constants/CsvConstants.h"

Hint* Hint::createWithId(const std::string& rowId)
{
    auto* hint = new Hint();
    return eng::autoreleaseIfInitialised(hint, hint->initWithId(rowId));
}

bool Hint::initWithId(const std::string& rowId)
{
    return initWithTable(rowId, CsvConstants::FileName::HINT);
}

std::string Hint::getHintText() const
{
    return getValue(CsvConstants::Keys::Hint::TEXT);
}

int Hint::getHintId() const
{
    return Vantor::Common::stoi(id);
}

std::vector<std::string> Hint::getConditionIds() const
{
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_ID));
}

// Entries pair by position with those of getConditionIds, so both cells must keep the same order.
std::vector<std::string> Hint::getConditionKeys() const
{
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_KEY));
}

bool Hint::isOpen() const
{
    return isFlagSet(CsvConstants::Keys::Hint::IS_OPEN);
}

void Hint::releaseHint()
{
    setFlag(CsvConstants::Keys::Hint::IS_OPEN, true);
}

/*
 * Binds a record to a row of the condition table and reads or sets its completion flag through
 * CsvRecord. The flag lives in the table, so completing one record shows in others of the same id.
 */
#include "Models/Condition.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

Condition* Condition::createWithId(const std::string& rowId)
{
    auto* condition = new Condition();
    return eng::autoreleaseIfInitialised(condition, condition->initWithId(rowId));
}

bool Condition::initWithId(const std::string& rowId)
{
    return initWithTable(rowId, CsvConstants::FileName::CONDITION);
}

int Condition::getConditionId() const
{
    return Vantor::Common::stoi(id);
}

bool Condition::isComplate() const
{
    return isFlagSet(CsvConstants::Keys::Condition::IS_COMPLATE);
}

void Condition::complate()
{
    setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true);
}

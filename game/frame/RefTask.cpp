/*
 * Fills one task condition, keyed by TaskId, from a table row.
 */
#include "game/frame/RefTask.h"

void RefTask::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}

// The RefTask record: one task condition (no such table ships; lookups fail).
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One task condition (no such table ships; lookups fail).
class RefTask : public RefRecord<RefTask, int> {
  public:
    static constexpr std::string_view ClassName = "RefTask";

    int TaskId = 0;
    ::TaskType TaskType = static_cast<::TaskType>(0);
    int Condition = 0;

    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const RefRow& row, int line) override;
};

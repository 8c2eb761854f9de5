// The RefUnits record: one unit suffix of the big-number display.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefRecord.h"

/// One unit suffix of the big-number display.
class RefUnits : public RefRecord<RefUnits, int> {
  public:
    static constexpr std::string_view ClassName = "RefUnits";

    int UnitsID = 0;
    std::string Part;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RefRow& row, int line) override;
};

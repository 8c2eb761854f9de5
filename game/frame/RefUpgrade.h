// The RefUpgrade record: one research upgrade row.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One research upgrade row.
class RefUpgrade : public RefRecord<RefUpgrade, int> {
  public:
    // GetRef puts this name in its error line: a missing key 12 logs "error RefUpgrade key:12".
    static constexpr std::string_view ClassName = "RefUpgrade";

    int Index = 0;
    int WorldID = 0;
    ::UpgradeType UpgradeType = static_cast<::UpgradeType>(0);
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0.0f;
    ::ProfitType ProfitType = static_cast<::ProfitType>(0);
    int Max = 0;
    // A float here, whereas the field of the same name in RefFloor is an int.
    float GrindRate = 0.0f;

    // Names the column that LoadByLine reads into Index.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

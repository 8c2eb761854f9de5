// The RefBoost record: one boost: its multiplier and how long it lasts.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One boost: its multiplier and how long it lasts.
class RefBoost : public RefRecord<RefBoost, int> {
  public:
    static constexpr std::string_view ClassName = "RefBoost";

    int Index = 0;
    ::BoostType BoostType = static_cast<::BoostType>(0);
    float Multiple = 0.0f;
    int Time = 0;
    std::string IconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

// The RefSign record: one day of a sign-in reward list (no such table ships; lookups fail).
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One day of a sign-in reward list (no such table ships; lookups fail).
class RefSign : public RefRecord<RefSign, int> {
  public:
    static constexpr std::string_view ClassName = "RefSign";

    int Day = 0;
    ::RewardType RewardType = static_cast<::RewardType>(0);
    int RewardNum = 0;

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const RefRow& row, int line) override;
};

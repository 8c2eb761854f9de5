// The RefSpin record: one prize of the reward wheel with its weight.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One prize of the reward wheel with its weight.
class RefSpin : public RefRecord<RefSpin, int> {
  public:
    static constexpr std::string_view ClassName = "RefSpin";

    int Index = 0;
    ::RewardType RewardType = static_cast<::RewardType>(0);
    int Value = 0;
    int Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

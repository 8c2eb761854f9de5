// The RefAchievement record: one production goal of a world and the bonus it pays.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One production goal of a world and the bonus it pays.
class RefAchievement : public RefRecord<RefAchievement, int> {
  public:
    static constexpr std::string_view ClassName = "RefAchievement";

    int Index = 0;
    int WorldID = 0;
    ::AchievementType AchievementType = static_cast<::AchievementType>(0);
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0.0f;
    float Difficulty = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

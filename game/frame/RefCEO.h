// The RefCEO record: one CEO manager that can be hired for a building.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefRecord.h"

/// One CEO manager that can be hired for a building.
class RefCEO : public RefRecord<RefCEO, int> {
  public:
    static constexpr std::string_view ClassName = "RefCEO";

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

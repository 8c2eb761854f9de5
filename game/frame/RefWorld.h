// The RefWorld record: one world: its name and the range of factories it holds.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefRecord.h"

/// One world: its name and the range of factories it holds.
class RefWorld : public RefRecord<RefWorld, int> {
  public:
    static constexpr std::string_view ClassName = "RefWorld";

    int Index = 0;
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

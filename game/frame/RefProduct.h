// The RefProduct record: the line speed of one floor level (production time = 2 / Speed).
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefRecord.h"

/// The line speed of one floor level (production time = 2 / Speed).
class RefProduct : public RefRecord<RefProduct, int> {
  public:
    static constexpr std::string_view ClassName = "RefProduct";

    int Lv = 0;
    float Speed = 0.0f;

    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RefRow& row, int line) override;
};

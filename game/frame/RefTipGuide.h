// The RefTipGuide record: one feature hint and how long it shows.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One feature hint and how long it shows.
class RefTipGuide : public RefRecord<RefTipGuide, int> {
  public:
    static constexpr std::string_view ClassName = "RefTipGuide";

    int Index = 0;
    ::TipGuideType TipGuideType = static_cast<::TipGuideType>(0);
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType = static_cast<::TipGuildShowType>(0);
    float Time = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

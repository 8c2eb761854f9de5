// The RefLv record: one levelled harbour facility of a world (tow boats, towers, fish machines).
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One levelled harbour facility of a world (tow boats, towers, fish machines).
class RefLv : public RefRecord<RefLv, int> {
  public:
    static constexpr std::string_view ClassName = "RefLv";

    int Index = 0;
    int WorldID = 0;
    int BaseCost = 0;
    ::LVProfitType ProfitType = static_cast<::LVProfitType>(0);
    int Max = 0;
    int InitLV = 0;
    float GrindRate = 0.0f;
    bool isFreeFist = false;
    std::string Sprite;
    std::string Desc;
    int DescBase = 0;
    int DescAdd = 0;
    ::CurrencyType currencyType = static_cast<::CurrencyType>(0);
    ::LVProfitType PreCondition = static_cast<::LVProfitType>(0);

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;

    using RefRecord::GetRef;
    /// The first facility in table order that raises `profitType`; null with an error line when none does.
    static const RefLv* GetRef(::LVProfitType profitType);
};

// The RefFloor record: one production floor of a factory: its factory, price factor, building time and
// product.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One production floor of a factory: its factory, price factor, building time and product.
class RefFloor : public RefRecord<RefFloor, int> {
  public:
    static constexpr std::string_view ClassName = "RefFloor";

    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0.0f;
    ::FactoryType FactoryType = static_cast<::FactoryType>(0);
    int ProductID = 0;
    ::LineProductType ProductType = static_cast<::LineProductType>(0);
    int TipModel = 0;

    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RefRow& row, int line) override;
};

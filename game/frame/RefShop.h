// The RefShop record: one item of the diamond shop.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One item of the diamond shop.
class RefShop : public RefRecord<RefShop, int> {
  public:
    static constexpr std::string_view ClassName = "RefShop";

    int ItemId = 0;
    ::UnLockType UnLockType = static_cast<::UnLockType>(0);
    ::ItemType ItemType = static_cast<::ItemType>(0);
    int Param = 0;
    int Value = 0;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RefRow& row, int line) override;
};

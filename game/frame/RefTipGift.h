// The RefTipGift record: one kind of timed gift.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One kind of timed gift.
class RefTipGift : public RefRecord<RefTipGift, int> {
  public:
    static constexpr std::string_view ClassName = "RefTipGift";

    int Index = 0;
    ::TipGiftType TipGiftType = static_cast<::TipGiftType>(0);
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

#include "game/frame/RefLv.h"

void RefLv::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    BaseCost = GetInt("BaseCost");
    ProfitType = GetEnum<::LVProfitType>("LVProfitType");
    Max = GetInt("Max");
    InitLV = GetInt("InitLV");
    GrindRate = GetFloat("GrindRate");
    isFreeFist = GetBool("isFreeFist");
    Sprite = GetString("Sprite");
    Desc = GetString("Desc");
    DescBase = GetInt("DescBaseValue");
    DescAdd = GetInt("DescPerLVAdd");
    currencyType = GetEnum<::CurrencyType>("CurrencyType");
    PreCondition = GetEnum<::LVProfitType>("PreCondition");
}

const RefLv* RefLv::GetRef(::LVProfitType profitType) {
    for (const auto& [key, record] : cacheMap)
        if (record->ProfitType == profitType) return record.get();
    // Every facility kind has a row; a table without one is broken content, not a reason to stop.
    engine::LogError("不应该发生");
    return nullptr;
}

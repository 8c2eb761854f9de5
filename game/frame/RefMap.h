// The RefMap record: the scene layout of one factory.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// The scene layout of one factory.
class RefMap : public RefRecord<RefMap, int> {
  public:
    static constexpr std::string_view ClassName = "RefMap";

    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    ::FactoryType FactoryType = static_cast<::FactoryType>(0);

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

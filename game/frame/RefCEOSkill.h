// The RefCEOSkill record: one skill a CEO manager can bring.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One skill a CEO manager can bring.
class RefCEOSkill : public RefRecord<RefCEOSkill, int> {
  public:
    static constexpr std::string_view ClassName = "RefCEOSkill";

    int Index = 0;
    ::CEOSkillType CEOSkillType = static_cast<::CEOSkillType>(0);
    std::string Desc;
    float Add = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;
};

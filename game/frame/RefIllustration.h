// The RefIllustration record: one ship model of the collection.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefRecord.h"

/// One ship model of the collection.
class RefIllustration : public RefRecord<RefIllustration, int> {
  public:
    static constexpr std::string_view ClassName = "RefIllustration";

    int Index = 0;
    std::string ModleName;
    std::string Name;
    int BelongWorldType = 0;
    int PreFloorCondition = 0;
    int BoatIndex = 0;
    int UnlockDiamond = 0;
    float IncomePlus = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefRow& row, int line) override;

    /// A record that is not stored in any map: `copyOne` with another index and world.
    static RefIllustration Copy(int index, int worldIndex, const RefIllustration& copyOne);
};

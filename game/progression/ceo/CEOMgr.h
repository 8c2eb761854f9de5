// CEO managers: the additions their skills bring to the economy, by skill kind.
#pragma once

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"

/// The hired CEO managers. Until they are in the game nobody is hired, so every addition is 0 (the floors and
/// the offline earnings use 1 + addition).
class CEOMgr : public Singleton<CEOMgr> {
public:
    float GetTypeAddition(CEOSkillType) const { return 0.0f; }
};

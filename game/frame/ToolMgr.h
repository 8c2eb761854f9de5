// Small shared helpers of the game: money text with unit suffixes, cyclic remainders, delayed calls.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

/// Static helpers used all over the game. Every money label shows its value through ACNum, which shortens
/// large amounts to three significant digits and a suffix from the units table ("12.34K", "1.00aa");
/// factory layouts and floor positions cycle through GetRemainder; one-shot delays run as routines on
/// CoDelegator.
class ToolMgr {
public:
    ToolMgr() = delete;

    /// How large amounts are written: with the units table's letters ("12.34K") or in scientific notation
    /// ("1.23e45"), as the player chooses in the settings.
    enum class Notation { Units = 0, Scientific = 1 };
    static Notation GetNotation() { return s_notation; }
    static void SetNotation(Notation notation) { s_notation = notation; }

    /// Money as the player reads it. Below the threshold (1000 when unitCount is 3, else 10^unitCount) the
    /// whole number ("#0.0" with getFloat); above it the value divided by 1000 until it is below the
    /// threshold, cut (not rounded) to two decimals, followed by the suffix of that many thousands.
    /// In scientific notation, amounts from the threshold up are a mantissa cut to two decimals and a power
    /// of ten instead ("1.23e45"). The game always calls ACNum(value, false, 3).
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    /// The suffix for `Units` powers of 1000: the units table row Units - 1; empty below 1 and for
    /// powers the table does not reach.
    static std::string GetUnit(int Units);

    /// value modulo group, but group where the remainder is 0: a cycle 1 ... group (GetRemainder(6, 3) is 3).
    static int GetRemainder(int value, int group);

    /// A uniform whole number from min to max, both included (weighted draws of CEOs and the wheel).
    static int RangeWithMax(int min, int max);

    /// v rounded to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
    /// -2.5 -> -2): how balances, banks and mission counters stay whole.
    static double RoundToEven(double v);

    /// Calls callBack after delayTime seconds of game time, from a routine started on CoDelegator.
    static engine::RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime);
    /// Calls callBack in the next frame.
    static engine::RoutineHandle DelayCallBack(std::function<void()> callBack);
    /// The routines behind DelayCallBack, not yet started.
    static engine::Routine CoDelayCallBack(std::function<void()> callBack, float delayTime);
    static engine::Routine CoDelayCallBack_OneFrame(std::function<void()> callBack);

private:
    /// num (at least 1) as "1.23e45".
    static std::string Scientific(double num);
    static inline Notation s_notation = Notation::Units;
};

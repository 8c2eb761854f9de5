#include "game/frame/ToolMgr.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/RefUnits.h"

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
    // Dividing a non-finite value never brings it below the threshold.
    if (!std::isfinite(num)) return engine::FormatDouble(num);
    // A debt reads as the same amount with a minus in front.
    if (num < 0.0 && -num >= 0.5) {
        std::string text(1, '-');
        text += ACNum(-num, getFloat, unitCount);
        return text;
    }
    const double threshold = unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
    if (num < threshold) return getFloat ? engine::FormatFixed(num, 1) : engine::FormatWhole(num);
    if (s_notation == Notation::Scientific) return Scientific(num);
    const double whole = num;
    int n = 0;
    do {
        num /= 1000.0;
        ++n;
    } while (num >= threshold);
    // Each division rounds: an exact power of a thousand can come out a hair under the threshold (1e45 as
    // 999.999... of the unit below). Measured against the power itself it opens its own unit.
    if (num * (1.0 + 1e-12) >= threshold) {
        num = whole / std::pow(1000.0, n + 1);
        ++n;
    }
    // Past the last unit letter the amount would lose its size: it switches to the scientific form.
    const std::string unit = GetUnit(n);
    if (unit.empty()) return Scientific(whole);
    return engine::FormatFixed(std::floor(num * 100.0) / 100.0, 2) + unit;
}

std::string ToolMgr::Scientific(double num) {
    int exponent = static_cast<int>(std::floor(std::log10(num)));
    double mantissa = num / std::pow(10.0, exponent);
    // log10 of a value just under a power of ten can land one too high or low.
    if (mantissa >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    } else if (mantissa < 1.0) {
        mantissa *= 10.0;
        --exponent;
    }
    // Cut, as the unit letters are: a label never shows more than the player has.
    mantissa = std::floor(mantissa * 100.0 + 1e-9) / 100.0;
    return engine::FormatFixed(mantissa, 2) + "e" + std::to_string(exponent);
}

std::string ToolMgr::GetUnit(int Units) {
    if (Units < 1) return {};
    if (RefUnits::cacheMap.size() <= static_cast<size_t>(Units)) return {};
    const RefUnits* unit = RefUnits::GetRef(Units - 1);
    return unit ? unit->Part : std::string();
}

int ToolMgr::GetRemainder(int value, int group) {
    const int r = value % group;
    return r == 0 ? group : r;
}

int ToolMgr::RangeWithMax(int min, int max) { return engine::GetRandom().RangeInt(min, max + 1); }

double ToolMgr::RoundToEven(double v) {
    const double r = std::round(v); // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0.0) return r - std::copysign(1.0, v);
    return r;
}

engine::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    return CoDelegator::StartCoroutine(CoDelayCallBack(std::move(callBack), delayTime), "DelayCallBack");
}

engine::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack) {
    return CoDelegator::StartCoroutine(CoDelayCallBack_OneFrame(std::move(callBack)), "DelayCallBack");
}

engine::Routine ToolMgr::CoDelayCallBack(std::function<void()> callBack, float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    if (callBack) callBack();
}

engine::Routine ToolMgr::CoDelayCallBack_OneFrame(std::function<void()> callBack) {
    co_await engine::NextFrame();
    if (callBack) callBack();
}

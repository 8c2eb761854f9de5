#include "game/harbour/ChannelInfo.h"

#include <cstddef>

#include "game/economy/ProductInfo.h"

ChannelInfo::ChannelInfo(FloorInfo* floor, const MoveHelp* line, double lineLength,
                         const std::vector<double>& fractions, const std::vector<DoorInfo>* doors)
    : floorInfo(floor), FixedPresentDivede(fractions), moveHelp(line), m_doors(doors) {
    FixedDistanceDivede.reserve(fractions.size() + 1);
    for (double f : fractions) FixedDistanceDivede.push_back(f * lineLength);
    FixedDistanceDivede.push_back(lineLength);
    OverDistance = fractions.empty() ? lineLength : fractions.back() * lineLength;
}

double ChannelInfo::EndAt(int index) const {
    if (index < 0 || index >= static_cast<int>(FixedDistanceDivede.size())) return 0.0;
    return FixedDistanceDivede[static_cast<size_t>(index)];
}

int ChannelInfo::RelatedToStatge(double CurDistance, bool isGoUp) const {
    const int count = static_cast<int>(FixedDistanceDivede.size());
    if (isGoUp) {
        for (int i = 0; i < count; ++i)
            if (FixedDistanceDivede[static_cast<size_t>(i)] >= CurDistance) return i;
    } else {
        for (int i = count - 1; i >= 0; --i)
            if (CurDistance <= FixedDistanceDivede[static_cast<size_t>(i)]) return i;
    }
    return 0;
}

bool ChannelInfo::CanMove(double CurDistance, bool isGoUp, int& Stage) const {
    Stage = RelatedToStatge(CurDistance, isGoUp);
    const int count = static_cast<int>(FixedDistanceDivede.size());
    if (Stage == 0 || Stage >= count - 1) return true;
    const int gate = isGoUp ? Stage - 1 : Stage;
    // A layout without that gate has nothing to hold the boat.
    if (!m_doors || gate < 0 || gate >= static_cast<int>(m_doors->size())) return true;
    return (*m_doors)[static_cast<size_t>(gate)].height <= 0.0f;
}

bool ChannelInfo::HasReazhOverPOs(const ProductInfo& productInfo) const {
    if (FixedDistanceDivede.size() < 3) return productInfo.Progress >= OverDistance;
    return productInfo.Progress >= EndAt(static_cast<int>(FixedDistanceDivede.size()) - 3);
}

double ChannelInfo::ViewEndProcess() const { return EndAt(static_cast<int>(FixedDistanceDivede.size()) - 2); }

/*
 * Converts a canal's division fractions into stage ends in world units and answers distance
 * questions from them.
 */
#include "game/harbour/ChannelInfo.h"

#include <cstddef>

#include "game/economy/ProductInfo.h"

ChannelInfo::ChannelInfo(FloorInfo* floor, const MoveHelp* line, double lineLength,
                         const std::vector<double>& fractions, const std::vector<DoorInfo>* doors)
    : floorInfo(floor), FixedPresentDivede(fractions), moveHelp(line), m_doors(doors) {
    FixedDistanceDivede.reserve(fractions.size() + 1);
    for (double f : fractions) FixedDistanceDivede.push_back(f * lineLength);
    FixedDistanceDivede.push_back(lineLength);
    // Fractions 0.2, 0.5 and 0.8 on a line of 100 give ends 20, 50, 80, 100 and OverDistance 80.
    OverDistance = fractions.empty() ? lineLength : fractions.back() * lineLength;
}

double ChannelInfo::EndAt(int index) const {
    if (index < 0 || index >= static_cast<int>(FixedDistanceDivede.size())) return 0.0;
    return FixedDistanceDivede[static_cast<size_t>(index)];
}

bool ChannelInfo::HasReazhOverPOs(const ProductInfo& productInfo) const {
    // Fewer than three ends have no third-to-last, so OverDistance stands in; with ends 20, 50,
    // 80, 100 the test is against 50.
    if (FixedDistanceDivede.size() < 3) return productInfo.Progress >= OverDistance;
    return productInfo.Progress >= EndAt(static_cast<int>(FixedDistanceDivede.size()) - 3);
}

// Without division points the index is -1 and the answer is 0.
double ChannelInfo::ViewEndProcess() const { return EndAt(static_cast<int>(FixedDistanceDivede.size()) - 2); }

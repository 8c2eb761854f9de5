#include "game/scene/CameraFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/harbour/CoinCountPosData.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/harbour/PathDataTool.h"

namespace {

// World units around the anchors that belong to the picture: the banks and tractor tracks either side of
// the canal, the gate beyond the last wait, the level panel's width and height.
constexpr float kAlong = 30.0f;
constexpr float kAcross = 38.0f;
constexpr float kPanelHalfWidth = 45.0f;
constexpr float kPanelHalfHeight = 20.0f;

} // namespace

std::vector<engine::Vec3> CameraFraming::FloorPoints(int FloorID, int FactoryID) {
    std::vector<engine::Vec3> points;
    const CoinCountPosData& coins = CoinCountPosData::Instance();
    const auto& all = PathDataTool::IsSecondLayout(FactoryID) ? coins.DividesData_2 : coins.DividesData_1;
    const int slot = PathDataTool::FloorSlot(FloorID);
    if (slot >= 0 && slot < static_cast<int>(all.size())) {
        for (const engine::Transform* anchor : all[static_cast<size_t>(slot)]) {
            if (anchor == nullptr) continue;
            const engine::Vec3 p = anchor->Position();
            for (float dx : {-kAlong, kAlong})
                for (float dz : {-kAcross, kAcross})
                    points.push_back(p + engine::Vec3(dx, 0.0f, dz));
        }
    }
    if (points.empty()) return points;
    if (const engine::Transform* panel = FloorUIPosData::Instance().GetMainTr(FloorID, FactoryID)) {
        const engine::Vec3 p = panel->Position();
        for (float dx : {-kPanelHalfWidth, kPanelHalfWidth})
            for (float dz : {-kPanelHalfHeight, kPanelHalfHeight})
                points.push_back(p + engine::Vec3(dx, 0.0f, dz));
    }
    return points;
}

std::optional<CameraFraming::Shot> CameraFraming::FramePoints(const std::vector<engine::Vec3>& points,
                                                              const engine::Vec3& cameraPosition,
                                                              const engine::Vec3& right, const engine::Vec3& up,
                                                              float aspect) {
    if (points.empty() || aspect <= 0.0f) return std::nullopt;
    float r0 = std::numeric_limits<float>::max(), r1 = -r0, u0 = r0, u1 = -r0;
    for (const engine::Vec3& p : points) {
        const float r = glm::dot(p, right), u = glm::dot(p, up);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
    }
    // An orthographic size is half the view's height; the width is the height times the aspect.
    const float freeHeight = kFreeBottom - kFreeTop;
    const float size = std::max((u1 - u0) / (2.0f * freeHeight), (r1 - r0) / (2.0f * aspect * kFreeWidth));
    // The middle of the points goes to the middle of the free band, which lies off the screen's centre.
    const float bandMiddle = (kFreeTop + kFreeBottom) / 2.0f;
    const float wantRight = (r0 + r1) / 2.0f;
    const float wantUp = (u0 + u1) / 2.0f + (bandMiddle - 0.5f) * 2.0f * size;
    // Move over the ground (x and z) until the camera's right and up coordinates are the wanted ones.
    const float a = right.x, b = right.z, c = up.x, d = up.z;
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-6f) return std::nullopt;
    const float er = wantRight - glm::dot(cameraPosition, right);
    const float eu = wantUp - glm::dot(cameraPosition, up);
    const float dx = (er * d - b * eu) / det;
    const float dz = (a * eu - er * c) / det;
    return Shot{cameraPosition + engine::Vec3(dx, 0.0f, dz), size};
}

std::optional<CameraFraming::Shot> CameraFraming::FrameFloor(int FloorID, int FactoryID,
                                                             const engine::Vec3& cameraPosition,
                                                             const engine::Vec3& right, const engine::Vec3& up,
                                                             float aspect) {
    return FramePoints(FloorPoints(FloorID, FactoryID), cameraPosition, right, up, aspect);
}

// One tractor beside a floor's canal on screen, driving its track and throwing its rope to the boat it tows.
#pragma once

#include <array>

#include "engine/scene/GameObject.h"

class ProductInfo;
class TractorInfo;
namespace SampleView {
class FloorView;
class ProductView;
} // namespace SampleView

/// Shows a tractor of the floor (template "Tractor"): the model follows the tractor's distance along its
/// track; when the floor's current boat comes up to the tractors the rope is thrown from the tractor to the
/// boat's tow point, and held there while the tractor pulls. The tractor model changes with the floor's
/// show step ("Tractor", "Tractor2", "Tractor3").
///
/// Children of the model: "TexturedRope" with "FrontEnd", "BackEnd", "Start_left", "Start_right" and the
/// rope's line "Line"; the three models.
class TractorView {
public:
    void SetViewAndView(SampleView::FloorView* floorView, const ::TractorInfo* tractorInfo);
    void Update();
    void RefreshView();
    void SetTrackModel(int Stage);
    void SetExpandActive(bool isActive);
    void ClearDataAndView();
    const ::TractorInfo* GetTractorInfo() const { return TractorInfo; }
    bool RopeShown() const;

    SampleView::FloorView* floorView = nullptr;
    engine::GameObject* TractorObj = nullptr;
    const ::TractorInfo* TractorInfo = nullptr;
    engine::GameObject* LineAndTR = nullptr;
    engine::GameObject* LineStartTR = nullptr;
    engine::GameObject* DragLineObj = nullptr;
    engine::GameObject* LineStartTROffset = nullptr;
    engine::GameObject* RopeLine = nullptr;
    std::array<engine::GameObject*, 3> TrackStepModel{};
    SampleView::ProductView* FoloweView = nullptr;
    const ProductInfo* LogProductInfo = nullptr;
    float logCurDistance = 0.0f;

private:
    void HideRope();
    void DrawRope();
};

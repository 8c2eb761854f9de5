// Authored paths: a curve through control points with length, evaluation and distance-to-fraction.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

enum class SplineInterpolation {
    CatmullRom, ///< a smooth curve through every control point
    Linear,     ///< straight segments between the points
};

/// One control point, in the spline object's local space. `size` scales what travels the path at this
/// point (1 when not authored); `roll` turns it about the path direction, in degrees.
struct SplinePoint {
    Vec3 position{0.0f};
    float size = 1.0f;
    float roll = 0.0f;
};

/// The result of one evaluation: world position, a rotation whose +Z is the direction of travel and whose
/// +Y is the path's up (world up turned by the roll), the size, and the fraction it was taken at.
struct SplineSample {
    Vec3 position{0.0f};
    Quat rotation{kQuatIdentity};
    Vec3 forward{kVec3Forward};
    Vec3 up{kVec3Up};
    float size = 1.0f;
    double percent = 0.0;
};

/// A path through authored control points: a fish line, a ship route, a floor's canal, a tractor track.
/// Fractions ("percent", 0 at the start and 1 at the end) are spread evenly over the segments, not over
/// length; DistanceToFraction and FractionToDistance convert through an arc-length table, so travelling by
/// distance gives even speed. SetPoints builds the table at once; a path read from a template builds it when
/// first measured (a start-up reads hundreds of paths and uses few of them at once). Copies of a path share
/// the table. Points are in the spline object's local
/// space and evaluations are in world space, wherever the object is moved; lengths are in world units,
/// taking the object's world scale as uniform (paths are authored unscaled or uniformly scaled).
/// A closed spline joins its last point back to the first. Evaluation does not allocate (once the table is
/// there).
///
/// Template form: {"type": "Spline", "interpolation": "CatmullRom" | "Linear", "closed": false,
///                 "points": [[x, y, z], ... or {"position": [x, y, z], "size": 1, "roll": 0}, ...]}
class Spline : public Component {
  public:
    Spline() = default;
    Spline(const Spline& other) = default;

    bool Load(const nlohmann::json& data) override;

    void SetPoints(std::vector<SplinePoint> points, SplineInterpolation interpolation, bool closed);
    const std::vector<SplinePoint>& Points() const { return m_points; }
    SplineInterpolation Interpolation() const { return m_interpolation; }
    bool Closed() const { return m_closed; }

    /// Whole length in world units.
    double Length() const { return Table().localLength * WorldScale(); }
    /// Length of the part between two fractions (either order).
    double CalculateLength(double from = 0.0, double to = 1.0) const;

    void Evaluate(double percent, SplineSample& out) const;
    SplineSample Evaluate(double percent) const;
    Vec3 EvaluatePosition(double percent) const;

    /// Fraction reached after travelling `distance` from fraction 0 toward the end, clamped to 0..1.
    double DistanceToFraction(double distance) const { return Travel(0.0, distance, true); }
    /// Distance along the path from fraction 0 to `percent`.
    double FractionToDistance(double percent) const;
    /// Fraction reached after travelling `distance` from `start`, toward the end (forward) or the start;
    /// clamped to 0..1 (a closed spline wraps around instead).
    double Travel(double start, double distance, bool forward) const;

    /// At most how far along any one world axis the point at a distance along the path
    /// (EvaluatePosition(DistanceToFraction(d))) moves per world unit of d, with the object where it is now:
    /// on each axis a point known at one distance is no further from the point at another than this times
    /// the distance between them. Infinity for a path with a stretch of no length. Kept until the points or
    /// the object's placement change.
    double DistanceSpeedBound() const;

    /// Fraction of the point of the path nearest to `world`.
    double Project(const Vec3& world) const;

    /// Segments between points (points - 1, or points when closed; 0 with fewer than two points).
    int SegmentCount() const;
    /// The arc-length table as bytes, for the template baker: a baked path carries it as "arcTable" and reads
    /// it back instead of measuring itself (a table of the wrong size is ignored and measured again).
    std::vector<uint8_t> ArcTableBytes() const;

    /// Counts the times the points were set: a point remembered from this path is stale once it changed.
    uint64_t Revision() const { return m_revision; }

  private:
    /// Arc-length table: local distance from the start at evenly spaced fractions, and the local positions
    /// there (for nearest-point searches).
    struct ArcTable {
        bool built = false;
        std::vector<double> distances;
        std::vector<Vec3> positions;
        double localLength = 0.0;
    };
    /// The table of the current points, built on first use.
    const ArcTable& Table() const;
    void Build(ArcTable& table) const;
    /// Takes a table made ahead (ArcTableBytes) when it fits the points.
    void AdoptTable(const std::vector<uint8_t>& bytes);
    /// Sets the points; the table waits for its first use.
    void Assign(std::vector<SplinePoint> points, SplineInterpolation interpolation, bool closed);
    /// Point and derivative (per unit of segment parameter) in local space, with size and roll.
    void LocalPoint(double percent, Vec3& position, Vec3& tangent, float& size, float& roll) const;
    double LocalDistanceAt(double percent) const;
    double PercentAtLocalDistance(double distance) const;
    /// Local lengths times this give world lengths.
    double WorldScale() const;
    double ComputeDistanceSpeedBound() const;

    std::vector<SplinePoint> m_points;
    SplineInterpolation m_interpolation = SplineInterpolation::CatmullRom;
    bool m_closed = false;
    /// Shared with the copies made before the points change again (a template's path and its instances).
    mutable std::shared_ptr<ArcTable> m_table;
    uint64_t m_revision = 0;
    struct SpeedBound {
        bool known = false;
        uint64_t revision = 0;
        uint64_t world = 0; ///< the placement it was worked out for; 0 for a path in no scene
        double bound = 0.0;
    };
    mutable SpeedBound m_speedBound;
};

} // namespace engine

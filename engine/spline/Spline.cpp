/*
 * Turns a list of points into a path that can be sampled by fraction, walked by distance and
 * searched for the spot nearest a position. A fraction runs evenly over segments, not over length,
 * so an arc table of cumulative local distances converts between the two. Load and SetPoints both
 * go through Assign, which drops the old table; the first query that needs the new one builds it
 * unless baked bytes were adopted. The table stays in local space, and the placement is applied in
 * each query, so moving the object does not make it stale.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonMath.h"

namespace engine {

namespace {

/// Table entries per segment. Distances inside one entry are interpolated linearly, which keeps speed
/// errors far below what shows on screen for the gentle curves of harbour paths.
constexpr int kSamplesPerSegment = 32;

} // namespace

bool Spline::Load(const nlohmann::json& data) {
    SplineInterpolation interpolation = SplineInterpolation::CatmullRom;
    if (auto it = data.find("interpolation"); it != data.end()) {
        // A value that is not a string becomes an empty name, which takes the warning path below;
        // a missing key selects CatmullRom silently.
        const std::string name = it->is_string() ? it->get<std::string>() : std::string();
        if (EqualsIgnoreCase(name, "Linear")) {
            interpolation = SplineInterpolation::Linear;
        } else if (!EqualsIgnoreCase(name, "CatmullRom")) {
            LogWarning("Spline: unknown interpolation '" + name + "', using CatmullRom");
        }
    }
    bool closed = false;
    if (auto it = data.find("closed"); it != data.end() && it->is_boolean()) closed = it->get<bool>();
    auto pts = data.find("points");
    if (pts == data.end() || !pts->is_array()) {
        LogWarning("Spline: \"points\" is missing or not a list");
        return false;
    }
    std::vector<SplinePoint> points;
    points.reserve(pts->size());
    for (const auto& p : *pts) {
        SplinePoint point;
        // A point is either a bare vector or an object with a position and optional size and roll.
        // Size or roll of the wrong type is ignored and keeps its default, while a bad position
        // rejects the whole path.
        bool ok = ReadVec3(p, point.position);
        if (!ok && p.is_object()) {
            auto pos = p.find("position");
            ok = pos != p.end() && ReadVec3(*pos, point.position);
            if (auto s = p.find("size"); s != p.end() && s->is_number()) point.size = s->get<float>();
            if (auto r = p.find("roll"); r != p.end() && r->is_number()) point.roll = r->get<float>();
        }
        if (!ok) {
            // The list stops at the first bad point, so the number of points read so far is that
            // point's zero-based index.
            LogWarning("Spline: point " + std::to_string(points.size()) +
                       " is not [x, y, z] or {\"position\": ...}");
            return false;
        }
        points.push_back(point);
    }
    // Each rejection happens before Assign, so a failed load leaves the points, table and revision
    // the spline already had.
    if (points.size() < 2) {
        LogWarning("Spline: a path needs at least two points");
        return false;
    }
    // Most paths a template carries wait a long time for their first traveller: the table comes then, or
    // with the template when the build baked it.
    Assign(std::move(points), interpolation, closed);
    // Must follow Assign, because the expected byte count comes from the new points and Assign
    // replaces the table.
    if (auto arc = data.find("arcTable"); arc != data.end() && arc->is_binary()) AdoptTable(arc->get_binary());
    return true;
}

// Unlike Load, builds the table at once, so the cost falls here and not on the first query.
void Spline::SetPoints(std::vector<SplinePoint> points, SplineInterpolation interpolation, bool closed) {
    Assign(std::move(points), interpolation, closed);
    Table();
}

void Spline::Assign(std::vector<SplinePoint> points, SplineInterpolation interpolation, bool closed) {
    m_points = std::move(points);
    m_interpolation = interpolation;
    m_closed = closed;
    // The counter is shared by all splines, so each assignment gets a number of its own.
    // DistanceSpeedBound compares it to notice that its cached value belongs to older points.
    static uint64_t s_revisions = 0;
    m_revision = ++s_revisions;
    // A fresh table instead of a cleared one: another holder of the old shared table keeps its
    // contents.
    m_table = std::make_shared<ArcTable>();
}

int Spline::SegmentCount() const {
    const int n = static_cast<int>(m_points.size());
    if (n < 2) return 0;
    // A closed path has one more segment, from the last point back to the first: four points give
    // three segments open and four closed.
    return m_closed ? n : n - 1;
}

// Evaluates the path in local space without touching the arc table. The tangent is the derivative
// per unit of segment parameter, not a unit vector; its length is the speed that Build integrates.
// With fewer than two points the result is the single point, or the origin with size 1, facing
// forward.
void Spline::LocalPoint(double percent, Vec3& position, Vec3& tangent, float& size, float& roll) const {
    const int n = static_cast<int>(m_points.size());
    const int segments = SegmentCount();
    if (segments == 0) {
        position = n ? m_points[0].position : Vec3(0.0f);
        tangent = kVec3Forward;
        size = n ? m_points[0].size : 1.0f;
        roll = n ? m_points[0].roll : 0.0f;
        return;
    }
    // With four segments, 0.6 gives s = 2.4, so segment 2 at t = 0.4. At 1.0, s is 4 and the cap
    // on i selects segment 3 at t = 1 instead of a segment past the end.
    const double s = std::clamp(percent, 0.0, 1.0) * segments;
    const int i = std::min(static_cast<int>(s), segments - 1);
    const float t = static_cast<float>(s - i);
    const SplinePoint& a = m_points[static_cast<size_t>(i)];
    // The modulo matters for the closing segment, whose end point is point 0.
    const SplinePoint& b = m_points[static_cast<size_t>((i + 1) % n)];
    size = a.size + (b.size - a.size) * t;
    roll = a.roll + (b.roll - a.roll) * t;
    const Vec3& p1 = a.position;
    const Vec3& p2 = b.position;
    if (m_interpolation == SplineInterpolation::Linear || n == 2) {
        position = p1 + (p2 - p1) * t;
        tangent = p2 - p1;
        return;
    }
    // Open ends continue the end segments straight on, so the curve leaves its ends without a kink.
    const Vec3 p0 =
        (i > 0 || m_closed) ? m_points[static_cast<size_t>((i - 1 + n) % n)].position : 2.0f * p1 - p2;
    const Vec3 p3 =
        (i + 2 < n || m_closed) ? m_points[static_cast<size_t>((i + 2) % n)].position : 2.0f * p2 - p1;
    // Catmull-Rom coefficients in powers of t: t = 0 gives p1 and t = 1 gives p2, so the curve
    // passes through its points. Build and ComputeDistanceSpeedBound repeat these coefficients and
    // the rule for the ends; a change here has to be made there too.
    const Vec3 c1 = p2 - p0;
    const Vec3 c2 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 c3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    position = 0.5f * (2.0f * p1 + t * (c1 + t * (c2 + t * c3)));
    tangent = 0.5f * (c1 + t * (2.0f * c2 + 3.0f * t * c3));
}

const Spline::ArcTable& Spline::Table() const {
    // Covers a spline that is queried before Assign has given it a table.
    if (!m_table) m_table = std::make_shared<ArcTable>();
    // The table is filled from const queries, so the first query writes to shared state; threads
    // sharing a spline need it built beforehand.
    if (!m_table->built) Build(*m_table);
    return *m_table;
}

void Spline::Build(ArcTable& table) const {
    // Set even when there are no segments, so an empty path is not rebuilt on each query.
    table.built = true;
    const int segments = SegmentCount();
    table.distances.clear();
    table.positions.clear();
    table.localLength = 0.0;
    if (segments == 0) return;
    // Three segments give 96 steps and 97 entries: the extra one is the start, at distance 0.
    // Segment joints fall exactly on entries, so no step spans two curves.
    const int count = segments * kSamplesPerSegment;
    table.distances.reserve(static_cast<size_t>(count) + 1);
    table.positions.reserve(static_cast<size_t>(count) + 1);
    // The curve of each segment, worked out once for its 128 evaluations (LocalPoint's own arithmetic, so
    // the table is the same to the last bit).
    struct Segment {
        Vec3 p1, p2, c1, c2, c3;
    };
    const int n = static_cast<int>(m_points.size());
    const bool straight = m_interpolation == SplineInterpolation::Linear || n == 2;
    std::vector<Segment> curve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        Segment& c = curve[static_cast<size_t>(i)];
        c.p1 = m_points[static_cast<size_t>(i)].position;
        c.p2 = m_points[static_cast<size_t>((i + 1) % n)].position;
        if (straight) continue;
        const Vec3 p0 = (i > 0 || m_closed) ? m_points[static_cast<size_t>((i - 1 + n) % n)].position : 2.0f * c.p1 - c.p2;
        const Vec3 p3 = (i + 2 < n || m_closed) ? m_points[static_cast<size_t>((i + 2) % n)].position : 2.0f * c.p2 - c.p1;
        c.c1 = c.p2 - p0;
        c.c2 = 2.0f * p0 - 5.0f * c.p1 + 4.0f * c.p2 - p3;
        c.c3 = -p0 + 3.0f * c.p1 - 3.0f * c.p2 + p3;
    }
    // Returns the tangent and writes the position only on request, since the integration points
    // need just the speed.
    auto at = [&](double percent, Vec3* position) {
        const double s = std::clamp(percent, 0.0, 1.0) * segments;
        const int i = std::min(static_cast<int>(s), segments - 1);
        const float t = static_cast<float>(s - i);
        const Segment& c = curve[static_cast<size_t>(i)];
        if (straight) {
            if (position) *position = c.p1 + (c.p2 - c.p1) * t;
            return c.p2 - c.p1;
        }
        if (position) *position = 0.5f * (2.0f * c.p1 + t * (c.c1 + t * (c.c2 + t * c.c3)));
        return Vec3(0.5f * (c.c1 + t * (2.0f * c.c2 + 3.0f * t * c.c3)));
    };
    // Three-point Gauss-Legendre on the speed over each table step.
    static constexpr double kNodes[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    // The weights sum to 2, the width of the rule's own interval from -1 to 1; multiplying by half
    // the step's width scales the sum to the step.
    static constexpr double kWeights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    Vec3 pos;
    double total = 0.0;
    for (int k = 0; k <= count; ++k) {
        const double p = static_cast<double>(k) / count;
        if (k > 0) {
            const double p0 = static_cast<double>(k - 1) / count;
            // Half the step's width as a fraction of the whole path. For three segments at a
            // constant speed of 10, half is 1/192 and the weighted sum 20, so the step adds 20 /
            // 192 * 3 = 0.3125, which is 10 / 32.
            const double half = (p - p0) / 2.0;
            double step = 0.0;
            for (int g = 0; g < 3; ++g)
                step += kWeights[g] * glm::length(at(p0 + half * (1.0 + kNodes[g]), nullptr));
            // The tangent is per unit of segment parameter; one table step spans 1/kSamplesPerSegment of it.
            total += step * half * segments;
        }
        at(p, &pos);
        table.distances.push_back(total);
        table.positions.push_back(pos);
    }
    table.localLength = total;
}

// Packs the distances, then the positions, then the total length, as raw memory without a header.
// AdoptTable reads the same layout, so the writing and loading builds must agree on byte order and
// on the layout of Vec3. Builds the table first if needed.
std::vector<uint8_t> Spline::ArcTableBytes() const {
    const ArcTable& t = Table();
    std::vector<uint8_t> out(t.distances.size() * sizeof(double) + t.positions.size() * sizeof(Vec3) + sizeof(double));
    uint8_t* at = out.data();
    std::memcpy(at, t.distances.data(), t.distances.size() * sizeof(double));
    at += t.distances.size() * sizeof(double);
    std::memcpy(at, t.positions.data(), t.positions.size() * sizeof(Vec3));
    at += t.positions.size() * sizeof(Vec3);
    std::memcpy(at, &t.localLength, sizeof(double));
    return out;
}

void Spline::AdoptTable(const std::vector<uint8_t>& bytes) {
    const int segments = SegmentCount();
    const size_t count = segments == 0 ? 0 : static_cast<size_t>(segments * kSamplesPerSegment) + 1;
    // A table of another size is ignored and the spline builds its own on first use. Only the size
    // is compared, so the bytes must have been made from the same points, interpolation and closed
    // flag.
    if (bytes.size() != count * (sizeof(double) + sizeof(Vec3)) + sizeof(double)) return;
    ArcTable& t = *m_table;
    t.distances.resize(count);
    t.positions.resize(count);
    const uint8_t* at = bytes.data();
    std::memcpy(t.distances.data(), at, count * sizeof(double));
    at += count * sizeof(double);
    std::memcpy(t.positions.data(), at, count * sizeof(Vec3));
    at += count * sizeof(Vec3);
    std::memcpy(&t.localLength, at, sizeof(double));
    t.built = true;
}

double Spline::WorldScale() const {
    if (!Attached()) return 1.0;
    // The first matrix column is the local X axis in world space, so its length stands for the
    // scale in every direction; this presumes a uniform scale.
    return glm::length(Vec3(transform().LocalToWorldMatrix()[0]));
}

// An upper limit on how far the path point moves along one world axis per unit of distance
// travelled. It is cached until the points or the world placement change.
double Spline::DistanceSpeedBound() const {
    const uint64_t world = Attached() ? transform().WorldRevision() : 0;
    SpeedBound& b = m_speedBound;
    if (!b.known || b.revision != m_revision || b.world != world) {
        b.bound = ComputeDistanceSpeedBound();
        b.known = true;
        b.revision = m_revision;
        b.world = world;
    }
    return b.bound;
}

double Spline::ComputeDistanceSpeedBound() const {
    // A distance d goes to the local arc length d / scale, that to a fraction by straight pieces between
    // the table's entries, and the fraction to a point on one segment's cubic. Bounding the slope of each
    // step bounds the whole: continuous pieces with bounded slopes.
    const ArcTable& table = Table();
    const int segments = SegmentCount();
    const double scale = WorldScale();
    // Travel leaves the fraction where it is on such a path, so travelling moves the point by
    // nothing.
    if (segments == 0 || table.distances.size() < 2 || table.localLength <= 0.0 || scale <= 0.0) return 0.0;
    const int n = static_cast<int>(m_points.size());
    const size_t steps = table.distances.size() - 1;
    const double dt = 1.0 / kSamplesPerSegment; // segment parameter per table step
    double bound = 0.0;
    for (int i = 0; i < segments; ++i) {
        const Vec3& p1 = m_points[static_cast<size_t>(i)].position;
        const Vec3& p2 = m_points[static_cast<size_t>((i + 1) % n)].position;
        // Speed per unit of segment parameter: LocalPoint's tangent T(t) = c1 + 2t c2 + 3t² c3 (halves of its
        // coefficients), on a step from t0 to t1 at most |T(t0)| + (t1 - t0) (2 |c2| + 3 (t0 + t1) |c3|).
        glm::dvec3 c1(p2 - p1), c2(0.0), c3(0.0);
        // Straight paths keep the constant c1 set above and zero for the rest, so their speed is
        // the same all along the segment.
        if (m_interpolation != SplineInterpolation::Linear && n != 2) {
            const Vec3 p0 =
                (i > 0 || m_closed) ? m_points[static_cast<size_t>((i - 1 + n) % n)].position : 2.0f * p1 - p2;
            const Vec3 p3 =
                (i + 2 < n || m_closed) ? m_points[static_cast<size_t>((i + 2) % n)].position : 2.0f * p2 - p1;
            c1 = glm::dvec3(p2 - p0) * 0.5;
            c2 = glm::dvec3(2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * 0.5;
            c3 = glm::dvec3(-p0 + 3.0f * p1 - 3.0f * p2 + p3) * 0.5;
        }
        for (int j = 0; j < kSamplesPerSegment; ++j) {
            const size_t k = static_cast<size_t>(i) * kSamplesPerSegment + static_cast<size_t>(j);
            if (k >= steps) break;
            const double span = table.distances[k + 1] - table.distances[k];
            // On a step without length the fraction jumps while the distance stands still, so no
            // finite limit holds. The negated test catches NaN as well.
            if (!(span > 0.0)) return std::numeric_limits<double>::infinity();
            const double t0 = j * dt, t1 = t0 + dt;
            const double speed = glm::length(c1 + t0 * (2.0 * c2 + 3.0 * t0 * c3)) +
                                 dt * (2.0 * glm::length(c2) + 3.0 * (t0 + t1) * glm::length(c3));
            // Segment parameter per local length on this step: the table's straight piece.
            bound = std::max(bound, speed * dt / span);
        }
    }
    // Along one world axis the placement moves a local step by at most the length of its matrix's row.
    double stretch = 1.0;
    if (Attached()) {
        const Mat4& m = transform().LocalToWorldMatrix();
        stretch = 0.0;
        for (int r = 0; r < 3; ++r) {
            double sum = 0.0;
            // The matrix is indexed by column first, so this walks along row r, which produces one
            // world coordinate.
            for (int c = 0; c < 3; ++c) sum += static_cast<double>(m[c][r]) * m[c][r];
            stretch = std::max(stretch, std::sqrt(sum));
        }
    }
    // Dividing by scale turns a world distance into a local one, as Travel does. With no rotation
    // and a uniform scale of 2, stretch and scale cancel out.
    return bound * stretch / scale;
}

double Spline::LocalDistanceAt(double percent) const {
    const ArcTable& t = Table();
    if (t.distances.size() < 2) return 0.0;
    const double s = std::clamp(percent, 0.0, 1.0) * static_cast<double>(t.distances.size() - 1);
    // Capped so that entry i + 1 exists: at percent 1.0 this picks the last step with f = 1. The
    // size check above keeps the subtraction from wrapping around.
    const size_t i = std::min(static_cast<size_t>(s), t.distances.size() - 2);
    const double f = s - static_cast<double>(i);
    return t.distances[i] + (t.distances[i + 1] - t.distances[i]) * f;
}

// The inverse of LocalDistanceAt. Distances outside the path clamp to its ends, which is what
// stops Travel at the end of an open path.
double Spline::PercentAtLocalDistance(double distance) const {
    const ArcTable& t = Table();
    if (t.distances.size() < 2 || t.localLength <= 0.0) return 0.0;
    if (distance <= 0.0) return 0.0;
    if (distance >= t.localLength) return 1.0;
    // Finds the first entry beyond the distance; the two early returns ensure that it exists and
    // has one before it. With entries 0, 1, 3 and distance 2, lo is 1 and f is 0.5, giving 1.5 / 2
    // = 0.75.
    const auto it = std::upper_bound(t.distances.begin(), t.distances.end(), distance);
    const size_t hi = static_cast<size_t>(it - t.distances.begin());
    const size_t lo = hi - 1;
    const double span = t.distances[hi] - t.distances[lo];
    const double f = span > 0.0 ? (distance - t.distances[lo]) / span : 0.0;
    return (static_cast<double>(lo) + f) / static_cast<double>(t.distances.size() - 1);
}

double Spline::CalculateLength(double from, double to) const {
    // The order of the two fractions does not matter, and a closed path is not measured across its
    // seam: from 0.9 to 0.1 is the long stretch between them.
    return std::abs(LocalDistanceAt(to) - LocalDistanceAt(from)) * WorldScale();
}

double Spline::FractionToDistance(double percent) const {
    return LocalDistanceAt(percent) * WorldScale();
}

double Spline::Travel(double start, double distance, bool forward) const {
    const double scale = WorldScale();
    const double length = Table().localLength;
    if (length <= 0.0 || scale <= 0.0) return std::clamp(start, 0.0, 1.0);
    // The distance is in world units and the table in local ones. At scale 2, travelling 6 from
    // local distance 9 on a path of length 10 aims at 12: a closed path wraps to 2, an open one
    // stops at its end.
    double target = LocalDistanceAt(start) + (forward ? distance : -distance) / scale;
    if (m_closed) {
        target = std::fmod(target, length);
        // fmod keeps the sign of its first argument, so travelling backwards past the start gives,
        // say, -3, which becomes 7 on a length of 10.
        if (target < 0.0) target += length;
    }
    return PercentAtLocalDistance(target);
}

void Spline::Evaluate(double percent, SplineSample& out) const {
    Vec3 pos, tan;
    float size, roll;
    LocalPoint(percent, pos, tan, size, roll);
    const std::vector<Vec3>& positions = Table().positions;
    if (glm::dot(tan, tan) < 1e-12f && positions.size() >= 2) {
        // A stop on a repeated point: face along the nearest stretch of the table instead.
        const size_t last = positions.size() - 1;
        // Capped so that the stretch has an end entry, also at percent 1.0.
        const size_t i = std::min(static_cast<size_t>(std::clamp(percent, 0.0, 1.0) * last), last - 1);
        tan = positions[i + 1] - positions[i];
    }
    Vec3 up = kVec3Up;
    if (Attached()) {
        const Mat4& m = transform().LocalToWorldMatrix();
        pos = Vec3(m * Vec4(pos, 1.0f));
        // The 3x3 part leaves out the translation, which must not affect directions.
        tan = glm::mat3(m) * tan;
        up = glm::mat3(m) * kVec3Up;
    }
    Quat rotation = QuatLookRotation(tan, up);
    // Multiplied on the right, so the roll, given in degrees, turns about the path's own forward
    // axis. The forward and up below are taken from the final rotation and so include it.
    if (roll != 0.0f) rotation = rotation * glm::angleAxis(roll * kDegToRad, kVec3Forward);
    out.position = pos;
    out.rotation = rotation;
    out.forward = rotation * kVec3Forward;
    out.up = rotation * kVec3Up;
    out.size = size;
    out.percent = std::clamp(percent, 0.0, 1.0);
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s;
}

// Skips the table and the rotation, so it is the cheaper choice when only the position is needed.
Vec3 Spline::EvaluatePosition(double percent) const {
    Vec3 pos, tan;
    float size, roll;
    LocalPoint(percent, pos, tan, size, roll);
    return Attached() ? transform().TransformPoint(pos) : pos;
}

// Searches in local space: first the nearest table entry, then the straight stretches touching it.
// The result is a fraction for Evaluate, not a distance; on a tie the earlier entry wins.
double Spline::Project(const Vec3& world) const {
    const std::vector<Vec3>& positions = Table().positions;
    if (positions.size() < 2) return 0.0;
    const Vec3 local = Attached() ? transform().InverseTransformPoint(world) : world;
    size_t best = 0;
    float bestD = glm::dot(positions[0] - local, positions[0] - local);
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 d = positions[i] - local;
        const float dd = glm::dot(d, d);
        if (dd < bestD) {
            bestD = dd;
            best = i;
        }
    }
    // Refine on the two table stretches either side of the nearest entry.
    const double last = static_cast<double>(positions.size() - 1);
    double bestPercent = static_cast<double>(best) / last;
    for (int side = -1; side <= 0; ++side) {
        const long a = static_cast<long>(best) + side;
        // The first and last entries have a stretch on one side only.
        if (a < 0 || a + 1 >= static_cast<long>(positions.size())) continue;
        const Vec3& pa = positions[static_cast<size_t>(a)];
        const Vec3 ab = positions[static_cast<size_t>(a + 1)] - pa;
        const float len2 = glm::dot(ab, ab);
        if (len2 <= 0.0f) continue;
        const float u = std::clamp(glm::dot(local - pa, ab) / len2, 0.0f, 1.0f);
        const Vec3 d = pa + ab * u - local;
        const float dd = glm::dot(d, d);
        if (dd < bestD) {
            bestD = dd;
            // Entries are evenly spaced in fraction, so a hit a quarter of the way along stretch
            // 10 of 64 gives 10.25 / 64, about 0.16.
            bestPercent = (static_cast<double>(a) + u) / last;
        }
    }
    return bestPercent;
}

} // namespace engine

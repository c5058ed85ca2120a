/*
 * Answers the geometric questions asked of world-space shapes: whether two touch, how deep a
 * sphere sits in another shape, and where a ray enters. Spheres and capsules share one path, since
 * both are treated as a segment with a radius, a sphere's segment having no length. Boxes are
 * handled in their own axes and planes by signed distance along their normal. The projections
 * assume unit axes, perpendicular to each other for a box. ComputeBounds has to run after a shape
 * is placed and before BoundsOverlap reads it; the exact tests do not read the bounds.
 */
#include "engine/physics/detail/WorldShape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {
namespace {

// Compared with squared lengths as well as with plain lengths and direction components, so its
// meaning depends on the place: as a squared length it stands for 1 mm, as a component of a unit
// direction for a millionth.
constexpr float kEpsilon = 1e-6f;

// Gives the inner segment from the low end of the spine to the high end. For a sphere both ends
// equal the centre, so callers need no separate sphere case, but must cope with a segment of no
// length.
void SegmentOf(const WorldShape& s, glm::vec3& a, glm::vec3& b) {
    glm::vec3 offset = s.kind == ShapeKind::Capsule ? s.axis[1] * s.halfSegment : glm::vec3(0.0f);
    a = s.center - offset;
    b = s.center + offset;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A sphere's segment ends up here; dividing by its zero length would give NaN.
    if (len2 < kEpsilon) {
        return a;
    }
    // The clamp keeps the answer between the ends: with a at 0 and b at 2 on a line, a point at 3
    // gives 1.5, clamped to 1, which is b.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points of two segments (after Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDistance2(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Both segments are points, as for two spheres, so the gap between their starts is the answer.
    if (a <= kEpsilon && e <= kEpsilon) {
        return glm::dot(r, r);
    }
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom drops to about zero and many pairs are equally close;
            // starting from s = 0 is enough, because t is derived from it and s is solved again if
            // t has to be clamped.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                // Clamping t moves the point on the second segment, so s must be solved again for
                // that end. For (0,0,0)-(2,0,0) against (1,3,0)-(1,1,0), t comes out as 1.5 and
                // becomes 1, s is 0.5, and the squared distance is 1.
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

// Clamps the offset along each box axis separately. With half extents of 1, a point at local (3,
// 0.5, 0) maps to (1, 0.5, 0); a point inside maps to itself, so its distance is zero.
glm::vec3 ClosestOnBox(glm::vec3 p, const WorldShape& box) {
    glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float dist = std::clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
        q += box.axis[i] * dist;
    }
    return q;
}

// Alternating projections between two convex sets settle on their closest pair;
// a handful of rounds is plenty for trigger tests at court scale.
float SegmentBoxDistance2(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    glm::vec3 onSegment = ClosestOnSegment(box.center, a, b);
    glm::vec3 onBox = ClosestOnBox(onSegment, box);
    // A round can only shorten the gap or leave it, so the result approaches the true distance
    // from above, and fewer rounds would report shapes as further apart.
    for (int i = 0; i < 6; ++i) {
        onSegment = ClosestOnSegment(onBox, a, b);
        onBox = ClosestOnBox(onSegment, box);
    }
    glm::vec3 diff = onSegment - onBox;
    return glm::dot(diff, diff);
}

// Signed: positive on the side the normal points to, negative behind the plane.
float PlaneDistance(const WorldShape& plane, glm::vec3 p) {
    return glm::dot(p - plane.center, plane.axis[1]);
}

// Half the length the box covers when projected onto a unit direction. A unit-half box turned 45
// degrees about one axis reaches about 1.41 along a direction that runs through its edge.
float BoxProjectedRadius(const WorldShape& box, glm::vec3 direction) {
    return box.half.x * std::fabs(glm::dot(box.axis[0], direction)) +
           box.half.y * std::fabs(glm::dot(box.axis[1], direction)) +
           box.half.z * std::fabs(glm::dot(box.axis[2], direction));
}

// Separating-axis test of two oriented boxes (after Ericson 4.4.1).
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // When two edges are parallel their cross product vanishes and both sides of the edge
            // test are near zero; the small addition keeps rounding noise from passing as a
            // separation.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    }
    glm::vec3 tw = b.center - a.center;
    float t[3] = {glm::dot(tw, a.axis[0]), glm::dot(tw, a.axis[1]), glm::dot(tw, a.axis[2])};
    for (int i = 0; i < 3; ++i) {
        float ra = a.half[i];
        float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        float rb = b.half[j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) {
            return false;
        }
    }
    // The nine axes made by crossing an edge of a with an edge of b. They are not normalised,
    // which is harmless because the distance and both radii scale by the same length.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool RoundOverlap(const WorldShape& round, const WorldShape& other) {
    glm::vec3 a, b;
    SegmentOf(round, a, b);
    switch (other.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
        glm::vec3 c, d;
        SegmentOf(other, c, d);
        float reach = round.radius + other.radius;
        return SegmentSegmentDistance2(a, b, c, d) <= reach * reach;
    }
    case ShapeKind::Box:
        return SegmentBoxDistance2(a, b, other) <= round.radius * round.radius;
    case ShapeKind::Plane:
        // The end nearer the back of the plane decides. There is no lower limit, so a shape wholly
        // behind the plane also counts as overlapping.
        return std::min(PlaneDistance(other, a), PlaneDistance(other, b)) <= round.radius;
    }
    return false;
}

// Solves the quadratic for a unit direction, whose leading factor is 1. From 5 m away, straight at
// a ball of radius 1: b = -5, c = 24, disc = 1, so t = 4. A negative t means the entry lies behind
// the origin; t is meaningful only when the result is true.
bool RaySphere(glm::vec3 center, float radius, glm::vec3 origin, glm::vec3 direction, float& t) {
    glm::vec3 m = origin - center;
    float b = glm::dot(m, direction);
    float c = glm::dot(m, m) - radius * radius;
    if (c < 0.0f) {
        return false; // starts inside
    }
    float disc = b * b - c;
    if (disc < 0.0f) {
        return false;
    }
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

} // namespace

void ComputeBounds(WorldShape& s) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        s.boundsMin = s.center - glm::vec3(s.radius);
        s.boundsMax = s.center + glm::vec3(s.radius);
        break;
    case ShapeKind::Capsule: {
        glm::vec3 a, b;
        SegmentOf(s, a, b);
        s.boundsMin = glm::min(a, b) - glm::vec3(s.radius);
        s.boundsMax = glm::max(a, b) + glm::vec3(s.radius);
        break;
    }
    case ShapeKind::Box: {
        glm::vec3 extent(0.0f);
        for (int j = 0; j < 3; ++j) {
            // Each world axis adds up what the three turned box axes contribute to it, giving the
            // tightest world-aligned box.
            extent[j] = s.half.x * std::fabs(s.axis[0][j]) + s.half.y * std::fabs(s.axis[1][j]) +
                        s.half.z * std::fabs(s.axis[2][j]);
        }
        s.boundsMin = s.center - extent;
        s.boundsMax = s.center + extent;
        break;
    }
    case ShapeKind::Plane:
        // The largest finite values let a plane pass BoundsOverlap against any shape with finite
        // bounds, leaving the decision to the exact test.
        s.boundsMin = glm::vec3(-std::numeric_limits<float>::max());
        s.boundsMax = glm::vec3(std::numeric_limits<float>::max());
        break;
    }
}

bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x &&
           a.boundsMin.y <= b.boundsMax.y && b.boundsMin.y <= a.boundsMax.y &&
           a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

// Sorts the pair so that a round shape comes first, which lets one routine serve both argument
// orders. Touching exactly counts as overlap.
bool Overlap(const WorldShape& a, const WorldShape& b) {
    bool aRound = a.kind == ShapeKind::Sphere || a.kind == ShapeKind::Capsule;
    bool bRound = b.kind == ShapeKind::Sphere || b.kind == ShapeKind::Capsule;
    if (aRound) {
        return RoundOverlap(a, b);
    }
    if (bRound) {
        return RoundOverlap(b, a);
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) {
        return BoxBoxOverlap(a, b);
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Plane) {
        return PlaneDistance(b, a.center) <= BoxProjectedRadius(a, b.axis[1]);
    }
    if (a.kind == ShapeKind::Plane && b.kind == ShapeKind::Box) {
        return PlaneDistance(a, b.center) <= BoxProjectedRadius(b, a.axis[1]);
    }
    return false; // two endless planes never count as touching
}

// Reads just the centre and radius of the first shape, so the caller must pass a sphere. The
// contact is written only when the result is true.
bool SphereContact(const WorldShape& sphere, const WorldShape& other, Contact& out) {
    glm::vec3 c = sphere.center;
    float r = sphere.radius;
    auto fromPoint = [&](glm::vec3 q, float reach) {
        glm::vec3 d = c - q;
        float dist2 = glm::dot(d, d);
        if (dist2 > reach * reach) {
            return false;
        }
        float dist = std::sqrt(dist2);
        // When the centres coincide there is no direction to normalise, so the sphere is pushed
        // straight up.
        out.normal = dist > kEpsilon ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
        out.depth = reach - dist;
        return true;
    };
    switch (other.kind) {
    case ShapeKind::Sphere:
        return fromPoint(other.center, r + other.radius);
    case ShapeKind::Capsule: {
        glm::vec3 a, b;
        SegmentOf(other, a, b);
        return fromPoint(ClosestOnSegment(c, a, b), r + other.radius);
    }
    case ShapeKind::Plane: {
        float dist = PlaneDistance(other, c);
        if (dist > r) {
            return false;
        }
        out.normal = other.axis[1];
        // Grows as the centre goes behind the plane: radius 0.5 at distance -2 gives 2.5, enough
        // to bring the sphere back to the front.
        out.depth = r - dist;
        return true;
    }
    case ShapeKind::Box: {
        glm::vec3 d = c - other.center;
        glm::vec3 local(glm::dot(d, other.axis[0]), glm::dot(d, other.axis[1]), glm::dot(d, other.axis[2]));
        bool inside = std::fabs(local.x) <= other.half.x && std::fabs(local.y) <= other.half.y &&
                      std::fabs(local.z) <= other.half.z;
        if (!inside) {
            return fromPoint(ClosestOnBox(c, other), r);
        }
        // Centre inside the box: leave through the nearest face.
        int best = 0;
        // The closest point to a centre inside the box is the centre itself and gives no
        // direction, so the face with the smallest gap is used. For half extents of 1, local (0.8,
        // 0, -0.5) and radius 0.25, the gaps are 0.2, 1 and 0.5: it leaves along +x with depth
        // 0.45.
        float bestGap = other.half[0] - std::fabs(local[0]);
        for (int i = 1; i < 3; ++i) {
            float gap = other.half[i] - std::fabs(local[i]);
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        out.normal = other.axis[best] * (local[best] < 0.0f ? -1.0f : 1.0f);
        out.depth = r + bestGap;
        return true;
    }
    }
    return false;
}

// Read distance and normal only after a true result: normal may already be overwritten when the
// hit turns out to lie beyond maxDistance.
bool RayIntersect(const WorldShape& s, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                  float& distance, glm::vec3& normal) {
    float t = 0.0f;
    switch (s.kind) {
    case ShapeKind::Sphere:
        if (!RaySphere(s.center, s.radius, origin, direction, t)) {
            return false;
        }
        normal = glm::normalize(origin + direction * t - s.center);
        break;
    case ShapeKind::Plane: {
        float denom = glm::dot(direction, s.axis[1]);
        if (std::fabs(denom) < kEpsilon) {
            return false;
        }
        t = glm::dot(s.center - origin, s.axis[1]) / denom;
        if (t < 0.0f) {
            return false;
        }
        // A plane is hit from either side, and the normal is turned to face the ray's origin.
        normal = denom < 0.0f ? s.axis[1] : -s.axis[1];
        break;
    }
    case ShapeKind::Box: {
        glm::vec3 d = origin - s.center;
        // The ray is inside the box while it is between all three pairs of faces: from the latest
        // entry, tNear, to the earliest exit, tFar.
        float tNear = -std::numeric_limits<float>::max(), tFar = std::numeric_limits<float>::max();
        int enterAxis = -1;
        bool inside = true;
        float enterSign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            float o = glm::dot(d, s.axis[i]);
            float dir = glm::dot(direction, s.axis[i]);
            inside = inside && std::fabs(o) <= s.half[i];
            // Parallel to this pair of faces, the ray either stays between them, which sets no
            // limit, or misses the box altogether.
            if (std::fabs(dir) < kEpsilon) {
                if (std::fabs(o) > s.half[i]) {
                    return false;
                }
                continue;
            }
            float t1 = (-s.half[i] - o) / dir, t2 = (s.half[i] - o) / dir;
            if (t1 > t2) {
                std::swap(t1, t2);
            }
            if (t1 > tNear) {
                tNear = t1;
                enterAxis = i;
                // Moving along +axis the ray enters through the negative face. From -5 toward a
                // box of half extent 1, t1 = 4 and t2 = 6, and the normal is -axis.
                enterSign = dir > 0.0f ? -1.0f : 1.0f;
            }
            tFar = std::min(tFar, t2);
        }
        if (inside || enterAxis < 0 || tNear > tFar || tNear < 0.0f) {
            return false;
        }
        t = tNear;
        normal = s.axis[enterAxis] * enterSign;
        break;
    }
    case ShapeKind::Capsule: {
        glm::vec3 a, b;
        SegmentOf(s, a, b);
        glm::vec3 onSpine = ClosestOnSegment(origin, a, b);
        if (glm::dot(origin - onSpine, origin - onSpine) < s.radius * s.radius) {
            return false; // starts inside
        }
        bool found = false;
        float best = std::numeric_limits<float>::max();
        glm::vec3 u = s.axis[1];
        float length = 2.0f * s.halfSegment;
        glm::vec3 m = origin - a;
        // Dropping the parts along the spine reduces the side wall to a circle, solved as a
        // quadratic in the perpendicular plane.
        glm::vec3 dPerp = direction - u * glm::dot(direction, u);
        glm::vec3 mPerp = m - u * glm::dot(m, u);
        float qa = glm::dot(dPerp, dPerp);
        // A ray along the spine cannot enter through the side, so just the end spheres are tried.
        if (qa > kEpsilon) {
            float qb = glm::dot(mPerp, dPerp);
            float qc = glm::dot(mPerp, mPerp) - s.radius * s.radius;
            float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                float tc = (-qb - std::sqrt(disc)) / qa;
                float along = glm::dot(m + direction * tc, u);
                // The wall ends where the inner segment does; hits beyond it belong to the end
                // spheres.
                if (tc >= 0.0f && along >= 0.0f && along <= length) {
                    best = tc;
                    found = true;
                    normal = glm::normalize(mPerp + dPerp * tc);
                }
            }
        }
        // The capsule is the union of its wall and both end spheres, so the earliest entry among
        // them is the real one.
        for (glm::vec3 end : {a, b}) {
            float te = 0.0f;
            if (RaySphere(end, s.radius, origin, direction, te) && te < best) {
                best = te;
                found = true;
                normal = glm::normalize(origin + direction * te - end);
            }
        }
        if (!found) {
            return false;
        }
        t = best;
        break;
    }
    }
    if (t > maxDistance) {
        return false;
    }
    distance = t;
    return true;
}

} // namespace Engine::detail

/*
 * Compares the engine's overlap and cast queries with a slow measurement written out here from
 * corners and edges. RandomQueries fills the field with circles and boxes, changes a few before
 * each question and holds the answer against the gap measured to each collider. The other tests
 * cover what random placing seldom meets: shapes that barely touch, far-off origins, moving
 * parents, nested queries, buffers that are too small, effector marks and broken numbers.
 */
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/TestField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Queries = TestField;
using Corners = std::array<Vector2, 4>;

// What follows measures with corners and edges, and shares nothing with the engine's own geometry.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float PointToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // A segment without length would divide by zero; it is measured from its start instead.
    const float fraction = along == Vector2{} ? 0.0f : Dot(point - from, along) / along.SquaredLength();
    return Distance(point, from + along * std::clamp(fraction, 0.0f, 1.0f));
}

float SegmentToSegment(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Each segment must have the other's ends strictly on opposite sides. Where they only touch or
    // lie in one line, a product is 0 and the end points below settle it, since segments that do
    // not cross are nearest at an end of one of them.
    if (Cross(b - a, c - a) * Cross(b - a, d - a) < 0.0f && Cross(d - c, a - c) * Cross(d - c, b - c) < 0.0f)
        return 0.0f;
    return std::min(
        {PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b), PointToSegment(d, a, b)});
}

// All points within `radius` of a quadrangle, which may have shrunk to a line or a point.
struct Figure {
    Corners corners;
    float radius = 0.0f;

    static Figure Line(Vector2 from, Vector2 to, float radius) { return {{from, from, to, to}, radius}; }

    bool Encloses(Vector2 point) const {
        // Counts on which side of each edge the point lies; only the same side of all four is
        // inside. A line or a point has edges without length, which count 0, so it never encloses
        // anything.
        int turns = 0;
        for (size_t i = 0; i < 4; ++i) {
            const float side = Cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
            turns += (side > 0.0f) - (side < 0.0f);
        }
        return std::abs(turns) == 4;
    }

    // 0 or less when they overlap.
    float GapTo(const Figure& other) const {
        // If no edges cross, two overlapping figures lie one within the other, and then any corner
        // tells; one each is enough. Otherwise the edges give the distance. Overlapping cores have
        // a gap of exactly 0, from which the radii are taken.
        float gap = Encloses(other.corners[0]) || other.Encloses(corners[0]) ? 0.0f : 1e9f;
        for (size_t i = 0; i < 4; ++i) {
            for (size_t k = 0; k < 4; ++k)
                gap = std::min(gap, SegmentToSegment(corners[i], corners[(i + 1) % 4], other.corners[k],
                                                     other.corners[(k + 1) % 4]));
        }
        return gap - radius - other.radius;
    }
};

Figure FigureOf(Collider& collider) {
    const Object& object = collider.Owner();
    const auto place = [&](Vector2 point) {
        return object.WorldTransform().Apply(collider.Offset() + point);
    };
    if (const auto* circle = collider.As<CircleCollider>()) {
        // A circle stays a circle under an uneven scale and grows by the larger factor, whatever
        // its sign. LocalScale serves for the whole scale, as the things measured here have no
        // parent.
        const Vector2 scale = object.LocalScale();
        return Figure::Line(place({}), place({}),
                            circle->Radius() * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
    const Vector2 half = collider.As<BoxCollider>()->Size() * 0.5f;
    return {{place(half), place({-half.x, half.y}), place(-half), place({half.x, -half.y})}};
}

Vector2 RandomVector(float min, float max) {
    const float x = Random::Range(min, max);
    return {x, Random::Range(min, max)};
}

// Random colliders over more than the grid's width, of which some change before each question.
class RandomQueries : public TestField {
protected:
    static constexpr float Extent = 10.0f;
    static constexpr float Rounding = 1e-4f;
    // Air is left out, so a collider moved to that layer by ChangeSome must no longer be found.
    static constexpr uint32_t Asked = 1U << Unit | 1U << Corpse;

    RandomQueries() {
        for (int i = 0; i < 150; ++i) {
            Object& object = AddObject("Thing", Unit, RandomVector(-Extent, Extent));
            if (i % 2 == 0)
                colliders.push_back(&object.Add<CircleCollider>());
            else
                colliders.push_back(&object.Add<BoxCollider>());
        }
    }

    void ChangeSome() {
        Random::Pick(colliders)->Owner().SetLocalRotation(Random::Range(-360.0f, 360.0f));
        Random::Pick(colliders)->Owner().SetLocalScale(RandomVector(-2.0f, 2.0f));
        Random::Pick(colliders)->Owner().SetLocalPosition(RandomVector(-Extent, Extent));
        Random::Pick(colliders)->Owner().SetLayer(Random::Pick(std::array{Unit, Corpse, Air}));
        Random::Pick(colliders)->Owner().SetActive(Random::Range(0, 4) != 0);
        Random::Pick(colliders)->SetOffset(RandomVector(-0.5f, 0.5f));
        Collider& resized = *Random::Pick(colliders);
        if (auto* circle = resized.As<CircleCollider>())
            circle->SetRadius(Random::Range(0.01f, 1.0f));
        else
            resized.As<BoxCollider>()->SetSize(RandomVector(0.01f, 3.0f));
    }

    void ExpectToFind(const std::vector<Collider*>& found, const Figure& figure) {
        for (Collider* collider : colliders) {
            const bool counts = collider->IsLive() && collider->Owner().IsOnLayers(Asked);
            // A collider that must not be found is given a plainly positive gap, so the check
            // below expects it 0 times.
            const float gap = counts ? figure.GapTo(FigureOf(*collider)) : Extent;
            // A tiny gap is left undecided, as rounding may tip it either way. Exactly 0 does
            // count: a query without a radius gives it when it overlaps a box, as there is no
            // radius to make it negative.
            if (gap == 0.0f || std::abs(gap) > Rounding) {
                // Counting also catches a collider reported twice. ASSERT leaves only this
                // function, so the loops that call it ask HasFailure.
                ASSERT_EQ(std::ranges::count(found, collider), gap <= 0.0f ? 1 : 0) << "gap " << gap;
            }
        }
        foundCount += found.size();
    }

    std::vector<Collider*> colliders;
    // Checked at the end of each random test, so that one that finds next to nothing cannot pass.
    size_t foundCount = 0;
};

TEST_F(RandomQueries, OverlapWhatBruteForceFindsInTheOrderOfEnabling) {
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        ChangeSome();
        const Vector2 a = RandomVector(-Extent, Extent);
        const Vector2 b = a + RandomVector(-2.0f, 2.0f) * (i % 20 == 0 ? Extent : 1.0f);
        const float radius = Random::Range(0.0f, 2.0f);
        const std::vector<Collider*> inArea = Physics::OverlapArea(a, b, Asked);
        ExpectToFind(inArea, {{a, Vector2{a.x, b.y}, b, Vector2{b.x, a.y}}});
        EXPECT_TRUE(std::ranges::is_sorted(inArea, {}, &Collider::Serial));
        ExpectToFind(Physics::OverlapCircle(a, radius, Asked), Figure::Line(a, a, radius));
        ExpectToFind(Physics::OverlapPoint(a, Asked), Figure::Line(a, a, 0.0f));
    }
    EXPECT_GT(foundCount, 1000U);
}

TEST_F(RandomQueries, CastsStopAtTheFirstTouchOfWhatBruteForceFinds) {
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        ChangeSome();
        const Vector2 from = RandomVector(-Extent, Extent);
        const Vector2 path = RandomVector(-Extent, Extent);
        const bool isRay = i % 2 == 0;
        const float radius = isRay ? 0.0f : Random::Range(0.01f, 0.5f);
        const std::vector<CastHit> hits =
            isRay ? Physics::CastRayAll(from, path, path.Length(), Asked)
                  : Physics::CastCircleAll(from, radius, path, path.Length(), Asked);
        EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &CastHit::distance));

        // A ray leaves out what it starts in.
        std::vector<Collider*> met = isRay ? Physics::OverlapPoint(from, Asked) : std::vector<Collider*>{};
        for (const CastHit& hit : hits) {
            met.push_back(hit.collider);
            const Figure target = FigureOf(*hit.collider);
            EXPECT_NEAR(Distance(from, hit.position), hit.distance, Rounding);
            EXPECT_LT(Figure::Line(hit.position, hit.position, radius).GapTo(target), Rounding);
            // A hundredth before the hit, the way covered so far must still be clear of the
            // target; that makes it the first touch. Closer hits have no room for this.
            if (const Vector2 before = hit.position - path.Normalized() * 0.01f; hit.distance > 0.01f) {
                EXPECT_GT(Figure::Line(from, before, radius).GapTo(target), 0.0f);
            }
        }
        // Since a collider may count only once, a ray that also reported what it starts in would
        // fail here.
        ExpectToFind(met, Figure::Line(from, from + path, radius));
    }
    EXPECT_GT(foundCount, 400U);
}

// The grid passes over what lies plainly apart, but never over what the shape test would find, however close
// to touching and however far out.
TEST_F(Queries, FindExactlyWhatTheShapeTestMeetsWhereShapesBarelyTouch) {
    constexpr float QueryRadius = 0.03f;
    // The slack below grows with the distance from zero, as float spacing does: about 1e-6 at the
    // first origin, about 0.001 at the last.
    for (const Vector2 origin :
         {Vector2{}, Vector2{0.37f, 1.9f}, Vector2{-61.3f, 8.25f}, Vector2{903.7f, -450.1f}}) {
        std::vector<Collider*> colliders;
        // 48 things at 7.5 degrees close the ring. Parity chooses the kind and the remainder by 3
        // the slack, so each of the six pairings comes 8 times.
        for (int i = 0; i < 48; ++i) {
            const float angle = static_cast<float>(i) * 7.5f * DegreesToRadians;
            const Vector2 direction{std::cos(angle), std::sin(angle)};
            // Just inside, right at, or just beyond touching.
            const float slack = 1e-6f * static_cast<float>(i % 3 - 1) * (1.0f + origin.Length());
            Object& object = AddObject("Thing", Unit, {});
            if (i % 2 == 0) {
                auto& circle = object.Add<CircleCollider>();
                circle.SetRadius(0.05f);
                object.SetLocalPosition(origin + direction * (QueryRadius + 0.05f + slack));
                colliders.push_back(&circle);
            } else {
                auto& box = object.Add<BoxCollider>();
                box.SetSize({0.1f, 0.04f});
                object.SetLocalRotation(static_cast<float>(i) * 11.0f);
                // Read after the turn, on which the reach depends, and before the move, which
                // needs it.
                const Shape shape = box.WorldShape();
                object.SetLocalPosition(
                    origin + direction * (QueryRadius + std::abs(Dot(shape.Reach(), direction)) + slack));
                colliders.push_back(&box);
            }
        }
        // Asks the shape test about each collider without the grid; the comparison holds the
        // answer to the same members and also to the order of creation.
        const auto expectTheShapeTest = [&](const Shape& query, const std::vector<Collider*>& found) {
            std::vector<Collider*> meeting;
            for (Collider* collider : colliders) {
                if (Overlap(query, collider->WorldShape()))
                    meeting.push_back(collider);
            }
            EXPECT_EQ(found, meeting) << origin.x << ", " << origin.y;
            return meeting.size();
        };
        const size_t met = expectTheShapeTest(Shape::Circle(origin, QueryRadius),
                                              Physics::OverlapCircle(origin, QueryRadius, 1U << Unit));
        EXPECT_GT(met, 8U);
        EXPECT_LT(met, colliders.size());
        const Vector2 corner{QueryRadius, QueryRadius};
        expectTheShapeTest(Shape::Box(origin, corner * 2.0f),
                           Physics::OverlapArea(origin - corner, origin + corner, 1U << Unit));
        for (Collider* collider : colliders)
            collider->Owner().Destroy();
        engine.RunFrames();
    }
}

TEST_F(Queries, FollowParentsAndFlightsAndForgetTheDestroyed) {
    Object& dart = AddDart({}, {9.0f, 0.0f});
    Object& tail = AddBox("Tail", Corpse, {0.0f, 1.0f}, {0.01f, 0.01f});
    tail.SetParent(&dart);
    // The tail hangs 1 above the dart and moves only through it, so its collider must be found at
    // the parent's new place after every frame.
    for (int i = 0; i < 5; ++i) {
        engine.RunFrames();
        EXPECT_THAT(Physics::OverlapPoint({X(dart), 1.0f}), ElementsAre(tail.Get<Collider>()));
    }
    dart.Destroy();
    engine.RunFrames();
    EXPECT_THAT(Physics::OverlapCircle({}, 100.0f), IsEmpty());
}

TEST_F(Queries, NestWhileEachBlastKillsMore) {
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        AddUnit(std::to_string(i), {0.3f * static_cast<float>(i % 3), 0.3f * static_cast<float>(row)});
    }
    std::string seen;
    const std::function<void(Object&)> blowUp = [&](Object& unit) {
        unit.SetLayer(Corpse);
        for (Collider* victim : Physics::OverlapCircle(unit.WorldPosition(), 0.3f, 1U << Unit)) {
            seen += victim->Owner().Name();
            // Found as a Unit, but a nested blast may have reached it since; the list must outlive
            // the queries made within the loop.
            if (victim->Owner().Layer() == Unit)
                blowUp(victim->Owner());
        }
    };
    blowUp(*World::Find("0"));
    // 0 finds 1 and 3. 1 finds 2 and 4, 2 finds 5, 5 finds 4, 4 finds 3, and 3 finds nobody. Going
    // back, 1 still lists 4 and 0 still lists 3, both already corpses.
    EXPECT_EQ(seen, "1254343");
    EXPECT_EQ(Physics::OverlapCircle({}, 1.0f, 1U << Corpse).size(), 6U);
}

TEST_F(Queries, FindAColliderThatCameToAnObjectAfterItsParentHadMovedUnread) {
    Object& parent = World::Create("Parent");
    Object& child = World::Create("Child", &parent);
    child.SetLayer(Unit);
    parent.SetLocalPosition({1.0f, 0.0f});
    // The second move finds the child's place still unread since the first, and the new collider
    // must start from the latest one.
    parent.SetLocalPosition({2.0f, 0.0f});
    const Collider& collider = child.Add<CircleCollider>();
    EXPECT_THAT(Physics::OverlapPoint({2.0f, 0.0f}, 1U << Unit), ElementsAre(&collider));
    parent.SetLocalPosition({3.0f, 0.0f});
    parent.SetLocalPosition({4.0f, 0.0f});
    EXPECT_THAT(Physics::OverlapPoint({2.0f, 0.0f}, 1U << Unit), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({4.0f, 0.0f}, 1U << Unit), ElementsAre(&collider));
}

TEST_F(Queries, FillABufferWithTheOldestThatFit) {
    Collider* first = AddUnit("Orc", {1.0f, 0.0f}).Get<Collider>();
    Collider* second = AddUnit("Orc", {}).Get<Collider>();
    AddUnit("Orc", {-1.0f, 0.0f});
    std::array<Collider*, 2> buffer{};
    // Three match and two fit. The earliest are kept in the order they were made, though the
    // second lies nearer.
    EXPECT_EQ(Physics::OverlapCircle({}, 2.0f, Physics::AllLayers, buffer).size(), 2U);
    EXPECT_THAT(buffer, ElementsAre(first, second));
    EXPECT_EQ(Physics::OverlapPoint({}, Physics::AllLayers, buffer).size(), 1U);
}

TEST_F(Queries, PassOverTheMarkedWhenAskedAndFollowAChangeOfMark) {
    std::array<Collider*, 8> buffer{};
    std::vector<Collider*> colliders;
    for (int i = 0; i < 4; ++i)
        colliders.push_back(AddUnit(std::to_string(i), {0.1f * static_cast<float>(i), 0.0f}).Get<Collider>());
    colliders[1]->SetUsedByEffector(true);
    colliders[3]->SetUsedByEffector(true);
    const auto overlaps = [&](EffectorMarks marked) {
        const std::span<Collider*> found =
            Physics::OverlapCircle({0.15f, 0.0f}, 1.0f, Physics::AllLayers, buffer, marked);
        // Copied, since the span points into the buffer that the next call overwrites.
        return std::vector<Collider*>(found.begin(), found.end());
    };
    EXPECT_THAT(overlaps(EffectorMarks::Included),
                ElementsAre(colliders[0], colliders[1], colliders[2], colliders[3]));
    EXPECT_THAT(overlaps(EffectorMarks::Skipped), ElementsAre(colliders[0], colliders[2]));
    // A mark taken off, or put on, counts at the next search, and moving a marked one keeps it apart.
    colliders[1]->SetUsedByEffector(false);
    colliders[2]->SetUsedByEffector(true);
    colliders[3]->Owner().SetLocalPosition({0.5f, 0.0f});
    EXPECT_THAT(overlaps(EffectorMarks::Skipped), ElementsAre(colliders[0], colliders[1]));
    EXPECT_THAT(overlaps(EffectorMarks::Included),
                ElementsAre(colliders[0], colliders[1], colliders[2], colliders[3]));
}

TEST_F(Queries, TakeDegenerateInput) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    AddWall();
    EXPECT_EQ(Physics::OverlapArea({1.1f, 0.0f}, {1.1f, 0.0f}).size(), 1U);
    EXPECT_EQ(Physics::OverlapArea({0.0f, 0.0f}, {2.0f, 0.0f}).size(), 1U);
    EXPECT_NEAR(Physics::CastRay({}, {1.0f, 0.0f}, Infinity).value().distance, 1.0f, 1e-4f);
    // Without a direction the circle stays put: 0.95 + 0.1 reaches past the face at 1, so it hits
    // at distance 0. A ray without direction hits nothing.
    EXPECT_EQ(Physics::CastCircle({0.95f, 0.0f}, 0.1f, {}, 1.0f).value().distance, 0.0f);
    EXPECT_FALSE(Physics::CastRay({}, {}, 5.0f));
    EXPECT_FALSE(Physics::CastRay({2.0f, 0.0f}, {1.0f, 0.0f}, -5.0f));
    EXPECT_FALSE(Physics::CastRay({}, {1.0f, 0.0f}, NotANumber));
    for (const float bad : {NotANumber, Infinity, -1e30f}) {
        EXPECT_THAT(Physics::OverlapCircle({bad, 0.0f}, 1.0f), IsEmpty());
        EXPECT_FALSE(Physics::CastCircle({0.0f, bad}, 0.1f, {1.0f, 0.0f}, 5.0f));
        EXPECT_FALSE(Physics::CastRay({}, {bad, bad}, 5.0f));
    }
}

} // namespace
} // namespace kestrune

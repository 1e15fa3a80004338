// TMolekula and the eight models: construction, the depth sort, whole frames
// and the formula picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "models/Mol3D.h"

namespace partivo {
namespace {

using testing::AllModels;
using testing::KindName;
using testing::ModelImages;
using testing::ModelKind;
using testing::ModelImages;

constexpr Color FlatColour(int colour) {
    return 0xFF000000u | FlatBallColours[static_cast<std::size_t>(colour)];
}

// Which atom a test sees: the models keep no names, so the build coordinates
// (X labels each atom uniquely in these lists) identify them.
class PlainModel : public TMolekula {
  public:
    using TMolekula::TMolekula;
    // Unturned and undrawn: the sort sees the given depths.
    static std::unique_ptr<PlainModel> Make(ModelImages& images,
                                            const std::vector<std::array<Real, 3>>& points) {
        auto m = std::make_unique<PlainModel>(Key{}, images.display, images.sheet,
                                              images.formulas, images.metrics);
        for (const auto& p : points) m->AddAtom(HydrogenStyle, p[0], p[1], p[2]);
        return m;
    }

  protected:
    void Build() override {}
};

std::vector<Real> XsInOrder(const TMolekula& m) {
    std::vector<Real> xs;
    for (int i = 0; i < m.Count(); ++i) xs.push_back(m.Atom(i).X);
    return xs;
}

class SortTest : public ::testing::Test {
  protected:
    ModelImages images{860, 620};
};

TEST_F(SortTest, EqualDepthsAreExchanged) {
    // A stable sort would keep 1, 2, 3; the exchanging quicksort reverses
    // them, and that decides which of two equally deep balls covers the other.
    auto m = PlainModel::Make(images, {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}});
    m->SortByDepth();
    EXPECT_EQ(XsInOrder(*m), (std::vector<Real>{3, 2, 1}));
}

TEST_F(SortTest, TiesAroundADeeperPivot) {
    // Pivot 5 is exchanged to the end, then the three equal ones reverse.
    auto m = PlainModel::Make(images, {{{1, 0, 0}}, {{2, 5, 0}}, {{3, 0, 0}}, {{4, 0, 0}}});
    m->SortByDepth();
    EXPECT_EQ(XsInOrder(*m), (std::vector<Real>{3, 4, 1, 2}));
}

TEST_F(SortTest, DistinctDepthsAscend) {
    auto m = PlainModel::Make(images, {{{1, 9, 0}}, {{2, -4, 0}}, {{3, 7, 0}}, {{4, -8, 0}}, {{5, 0, 0}}, {{6, 3, 0}}});
    m->SortByDepth();
    EXPECT_EQ(XsInOrder(*m), (std::vector<Real>{4, 2, 5, 6, 3, 1}));
}

class ModelKindTest : public ::testing::TestWithParam<ModelKind> {
  protected:
    void SetUp() override {
        images.metrics.look3D = false;  // flat discs: pixel colours say which atom is on top
    }
    ModelImages images{860, 620};
};

// The build lists: a missing or mistyped row changes the count or the radius.
TEST_P(ModelKindTest, BuildsItsAtomsAndRadius) {
    const ModelKind& k = GetParam();
    auto m = k.make(images);
    EXPECT_EQ(m->Count(), k.atoms);
    EXPECT_EQ(m->FormulaIndex, k.formulaIndex);
    EXPECT_NEAR(m->MaxRadius, k.maxRadius, 0.005);
    for (int i = 0; i < m->Count(); ++i) {
        const TAtom& a = m->Atom(i);
        // Turning keeps every distance, so MaxRadius stays the largest.
        EXPECT_LE(std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z), m->MaxRadius + 1e-9);
    }
}

// Back-to-front after every turn, including the first one in the constructor.
TEST_P(ModelKindTest, DrawsFromFarthestToNearestAfterEveryTurn) {
    const ModelKind& k = GetParam();
    auto m = k.make(images);
    const Real turns[][2] = {{0, 0}, {0.4, 0}, {0, -0.7}, {2.1, 1.3}, {-3.0, 0.05}, {0.02, 0.02}};
    for (const auto& t : turns) {
        m->Rotate(t[0], t[1]);
        for (int i = 1; i < m->Count(); ++i) {
            ASSERT_LE(m->Atom(i - 1).Y, m->Atom(i).Y) << "turn " << t[0] << ", " << t[1];
        }
    }
}

// In the picture a nearer ball covers a farther one: at the centre of every
// atom the colour is that of the nearest atom whose disc clearly holds it.
TEST_P(ModelKindTest, NearerBallsCoverFartherOnes) {
    const ModelKind& k = GetParam();
    auto m = k.make(images);
    m->Rotate(0.7, 0.4);
    int checked = 0;
    for (int i = 0; i < m->Count(); ++i) {
        const Point c = m->PixelCentre(m->Atom(i));
        const TAtom* top = nullptr;
        bool ambiguous = false;
        for (int j = 0; j < m->Count(); ++j) {
            const TAtom& b = m->Atom(j);
            const Point p = m->PixelCentre(b);
            const int s = m->SizeClass(b);
            const int h = (BallSpriteY[s] - BallSpriteY[s - 1]) / 2;
            const double d = std::hypot(c.x - p.x, c.y - p.y);
            if (d > h + 2) continue;
            if (d > h - 3 || (top && top->Y == b.Y)) ambiguous = true;
            if (!top || b.Y > top->Y) top = &b;
        }
        if (ambiguous) continue;
        ++checked;
        EXPECT_EQ(images.display.GetBitmap().At(c.x, c.y), FlatColour(top->Style.Colour))
            << "atom " << i << " at " << c.x << "," << c.y;
    }
    EXPECT_GT(checked, 0);
    // Nothing covers the nearest atom, found by depth whatever the list order.
    const TAtom* front = &m->Atom(0);
    for (int i = 1; i < m->Count(); ++i) {
        if (m->Atom(i).Y > front->Y) front = &m->Atom(i);
    }
    for (int i = 0; i < m->Count(); ++i) {
        ASSERT_TRUE(&m->Atom(i) == front || m->Atom(i).Y < front->Y) << "a tie for the front";
    }
    const Point c = m->PixelCentre(*front);
    EXPECT_EQ(images.display.GetBitmap().At(c.x, c.y), FlatColour(front->Style.Colour));
}

// Two overlapping balls: a large blue one in front and a red one behind it,
// to its left. Whichever is built first, the front one covers the
// overlap and the back one shows only beyond it.
class OverlappingPair : public TMolekula {
  public:
    using TMolekula::TMolekula;
    // Unturned, centred where the simple cube's model would be: (430 - 74, 310).
    static std::unique_ptr<OverlappingPair> Make(ModelImages& images, bool frontFirst) {
        auto m = std::make_unique<OverlappingPair>(Key{}, images.display, images.sheet,
                                                   images.formulas, images.metrics);
        m->FormulaIndex = 4;
        m->OriginX = 356;
        m->OriginY = 310;
        const BallStyle front{2, 1}, back{2, 2};
        if (frontFirst) m->AddAtom(front, 0, 40, 0);
        m->AddAtom(back, 15, -40, 0);
        if (!frontFirst) m->AddAtom(front, 0, 40, 0);
        return m;
    }

  protected:
    void Build() override {}
};

class NearerBall : public SortTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NearerBall, CoversTheFartherWhereTheyOverlap) {
    images.metrics.look3D = false;
    auto m = OverlappingPair::Make(images, GetParam());
    m->Draw();
    // The front ball sits on the centre in size class 1 (half size 23), the
    // back one in class 5 (half size 17) at 356 + ScaleX(-19.5), that is 339:
    // their discs span x 333 to 378 and 322 to 355.
    const Bitmap& d = images.display.GetBitmap();
    EXPECT_EQ(d.At(356, 310), FlatColour(1)) << "front centre";
    EXPECT_EQ(d.At(339, 310), FlatColour(1)) << "back centre, covered by the front ball";
    EXPECT_EQ(d.At(327, 310), FlatColour(2)) << "back ball beyond the front one";
}

INSTANTIATE_TEST_SUITE_P(BuildOrders, NearerBall, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FrontFirst" : "BackFirst"; });

TEST_P(ModelKindTest, TurningByNothingKeepsCoordinatesButRedraws) {
    const ModelKind& k = GetParam();
    auto m = k.make(images);
    std::vector<std::array<Real, 3>> before;
    for (int i = 0; i < m->Count(); ++i)
        before.push_back({m->Atom(i).X, m->Atom(i).Y, m->Atom(i).Z});
    images.display.GetBitmap().Fill(kBlack);
    m->Rotate(0, 0);
    EXPECT_EQ(images.display.GetBitmap().At(0, 0), kWhite);  // cleared for the new frame
    std::vector<std::array<Real, 3>> after;
    for (int i = 0; i < m->Count(); ++i)
        after.push_back({m->Atom(i).X, m->Atom(i).Y, m->Atom(i).Z});
    // Compare as sets: a re-sort may exchange atoms of equal depth.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& b : before) {
        const bool kept = std::any_of(after.begin(), after.end(), [&](const auto& a) {
            return std::abs(a[0] - b[0]) < 1e-9 && std::abs(a[1] - b[1]) < 1e-9 &&
                   std::abs(a[2] - b[2]) < 1e-9;
        });
        EXPECT_TRUE(kept) << b[0] << ", " << b[1] << ", " << b[2];
    }
}

INSTANTIATE_TEST_SUITE_P(All, ModelKindTest, ::testing::ValuesIn(AllModels()), KindName);

TEST(ModelComposition, LatticesAddToTheSimpleCube) {
    // The derived lattices run the simple cube's build first and then add theirs.
    ModelImages images(860, 620);
    auto simple = images.Make<TStrukturaEKM>();
    auto body = images.Make<TStrukturaPrCKM>();
    auto face = images.Make<TStrukturaPlCKM>();
    auto radii = [](const TMolekula& m) {
        std::vector<long> r;
        for (int i = 0; i < m.Count(); ++i) {
            const TAtom& a = m.Atom(i);
            r.push_back(std::lround(std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z)));
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(radii(*simple), std::vector<long>(8, 173));
    std::vector<long> expectBody(8, 173);
    expectBody.insert(expectBody.begin(), 0);
    EXPECT_EQ(radii(*body), expectBody);
    std::vector<long> expectFace(8, 173);
    expectFace.insert(expectFace.begin(), 6, 100);
    EXPECT_EQ(radii(*face), expectFace);
}

TEST(ModelComposition, NaClHasThirteenSodiumAndFourteenChlorine) {
    ModelImages images(860, 620);
    auto nacl = images.Make<TMolekulaNaCl>();
    int sodium = 0, chlorine = 0;
    for (int i = 0; i < nacl->Count(); ++i) {
        const TAtom& a = nacl->Atom(i);
        const long r2 = std::lround(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
        if (a.Style == SodiumStyle) ++sodium;
        if (a.Style == ChlorineStyle) ++chlorine;
        // Centre sodium, corners (distance^2 30000) chlorine.
        if (r2 == 0) {
            EXPECT_EQ(a.Style, SodiumStyle);
        }
        if (r2 == 30000) {
            EXPECT_EQ(a.Style, ChlorineStyle);
        }
    }
    EXPECT_EQ(sodium, 13);
    EXPECT_EQ(chlorine, 14);
}

class WaterAt860 : public ::testing::Test {
  protected:
    ModelImages images{860, 620};
};

TEST_F(WaterAt860, IsTurnedSortedAndPlacedAfterConstruction) {
    auto water = images.Make<TMolekulaVoda>();
    EXPECT_EQ(water->OriginX, 403);
    EXPECT_EQ(water->OriginY, 310);
    ASSERT_EQ(water->Count(), 3);
    struct Expect {
        BallStyle style;
        Real x, y, z;
        Point pixel;
        int sizeClass;
    };
    // Worked by hand with rotation matrices: (1.0 about Z, then -0.3 about X)
    // of H (-55.91, 16.56, 0), H (55.91, 16.56, 0) and O (0, -26.73, 0);
    // drawing order hydrogen 1, oxygen, hydrogen 2. Both axes take the
    // smaller scale, 0.86 pixels a design unit: the second hydrogen lies
    // 1.3 x 16.5474 x 0.86 = 18.49996 pixels below the centre.
    const Expect expected[] = {
        {HydrogenStyle, -44.14, -36.40, 11.26, {452, 297}, 7},
        {OxygenStyle, 22.49, -13.80, 4.27, {378, 305}, 3},
        {HydrogenStyle, 16.27, 53.49, -16.55, {385, 328}, 4},
    };
    for (int i = 0; i < 3; ++i) {
        const TAtom& a = water->Atom(i);
        const Expect& e = expected[i];
        EXPECT_EQ(a.Style, e.style) << i;
        EXPECT_NEAR(a.X, e.x, 0.006) << i;
        EXPECT_NEAR(a.Y, e.y, 0.006) << i;
        EXPECT_NEAR(a.Z, e.z, 0.006) << i;
        EXPECT_EQ(water->PixelCentre(a), e.pixel) << i;
        EXPECT_EQ(water->SizeClass(a), e.sizeClass) << i;
    }
}

TEST(InitialView, BenzeneIsSeenSlightlyFromAbove) {
    // The initial turn of -0.3 about X tips the front of a flat ring down.
    ModelImages images(860, 620);
    auto benzene = images.Make<TMolekulaBenzen>();
    const TAtom& back = benzene->Atom(0);
    const TAtom& front = benzene->Atom(benzene->Count() - 1);
    EXPECT_GT(benzene->PixelCentre(front).y, benzene->PixelCentre(back).y + 20);
    for (int i = 0; i < benzene->Count(); ++i) {
        const TAtom& a = benzene->Atom(i);
        EXPECT_NEAR(a.Z, -a.Y * std::tan(0.3), 1e-9);
    }
}

struct FormulaCase {
    std::string name;
    testing::ModelFactory make;
    int stripX, width;
    Point origin;
    Point picture;  // top-left on the display
    friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }
};

class FormulaTest : public ::testing::TestWithParam<FormulaCase> {
  protected:
    void SetUp() override { images.metrics.look3D = false; }
    ModelImages images{860, 620};
};

// The slice is copied one to one, the molecule's 40 px in from the right
// edge and the lattice's touching it, vertically centred; 147 of the strip's
// 149 rows are taken.
TEST_P(FormulaTest, CopiesItsSliceBesideTheModel) {
    const FormulaCase& c = GetParam();
    auto m = c.make(images);
    EXPECT_EQ(m->OriginX, c.origin.x);
    EXPECT_EQ(m->OriginY, c.origin.y);
    const Bitmap& d = images.display.GetBitmap();
    const int x0 = c.picture.x, y0 = c.picture.y;
    for (int dy : {0, 1, 73, 146}) {
        for (int dx : {0, 1, c.width / 2, c.width - 1}) {
            if (dx >= c.width) continue;
            EXPECT_EQ(d.At(x0 + dx, y0 + dy), ModelImages::StripColour(c.stripX + dx, dy))
                << dx << "," << dy;
        }
    }
    // Nothing beyond the slice: the display around it stays white.
    EXPECT_EQ(d.At(x0 - 1, y0), kWhite);
    EXPECT_EQ(d.At(x0, y0 - 1), kWhite);
    EXPECT_EQ(d.At(x0, y0 + 147), kWhite);
    if (x0 + c.width < d.Width()) {
        EXPECT_EQ(d.At(x0 + c.width, y0), kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slices, FormulaTest,
    ::testing::Values(
        // Molecules: centre 430 - w div 2, picture at 860 - w - 40.
        FormulaCase{"Benzene", testing::Factory<TMolekulaBenzen>(), 0, 78, {391, 310}, {742, 237}},
        FormulaCase{"Ethane", testing::Factory<TMolekulaEtan>(), 78, 82, {389, 310}, {738, 237}},
        FormulaCase{"Water", testing::Factory<TMolekulaVoda>(), 160, 55, {403, 310}, {765, 237}},
        FormulaCase{
            "Methane", testing::Factory<TMolekulaMetan>(), 215, 63, {399, 310}, {757, 237}},
        // Lattices: the picture touches the edge, at 860 - w.
        FormulaCase{
            "SimpleCubic", testing::Factory<TStrukturaEKM>(), 275, 149, {356, 310}, {711, 237}},
        FormulaCase{
            "BodyCentred", testing::Factory<TStrukturaPrCKM>(), 424, 146, {357, 310}, {714, 237}},
        FormulaCase{
            "FaceCentred", testing::Factory<TStrukturaPlCKM>(), 570, 150, {355, 310}, {710, 237}},
        // One column only, at the very edge.
        FormulaCase{"NaCl", testing::Factory<TMolekulaNaCl>(), 719, 1, {430, 310}, {859, 237}}),
    [](const auto& info) { return info.param.name; });

TEST(FormulaStrip, NaClCopiesExactlyOneColumn) {
    ModelImages images(860, 620);
    auto nacl = images.Make<TMolekulaNaCl>();
    const Bitmap& d = images.display.GetBitmap();
    for (int y = 0; y < d.Height(); ++y) {
        const bool inSlice = y >= 237 && y < 237 + 147;
        EXPECT_EQ(d.At(859, y), inSlice ? ModelImages::StripColour(719, y - 237) : kWhite) << y;
        EXPECT_EQ(d.At(858, y), kWhite) << y;
    }
}

// A model given a new display (a resize): its centre moves to its place there
// and its orientation stays; the next frame is drawn at the new scale.
TEST(ModelMetrics, NewDisplayMovesTheCentreAndKeepsTheOrientation) {
    ModelImages images(1000, 620);
    auto water = images.Make<TMolekulaVoda>();
    EXPECT_EQ(water->OriginX, 500 - 27);
    water->Rotate(0.4, 0.2);
    std::vector<Real> before = XsInOrder(*water);
    water->SetMetrics(MetricsFor(1280, 860, 620));
    EXPECT_EQ(water->OriginX, 403);
    EXPECT_EQ(water->OriginY, 310);
    EXPECT_EQ(XsInOrder(*water), before);
    water->Draw();
    // The picture's corner at 860 - 55 - 40 = 765, 310 - 73 = 237.
    EXPECT_EQ(images.display.GetBitmap().At(765, 237), ModelImages::StripColour(160, 0));
}

}  // namespace
}  // namespace partivo

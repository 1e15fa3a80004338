/*
 * Checks the speed distribution from its parts up: the most probable speed, the rounded count at
 * one speed, then the whole histogram. The histogram tests judge a filled SpeedBins by two
 * helpers, one counting the occupied bins and one adding up the molecules, whose total has to
 * equal the number asked for.
 */
#include "simulation/TDFun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "simulation/Sistemi.h"

namespace partivo {
namespace {

// Bins run from 1 to 1000; element 0 is left out here and in Sum.
int NonEmpty(const SpeedBins& bins) {
    int n = 0;
    for (int b = 1; b <= 1000; ++b) n += bins[b] != 0;
    return n;
}

int Sum(const SpeedBins& bins) { return std::accumulate(bins.begin() + 1, bins.end(), 0); }

TEST(MostProbableSpeed, UsesTheFactorOnePointFourOne) {
    // 1.41, not the square root of 2.
    EXPECT_NEAR(MostProbableSpeed(kMaxwellMass, 1500.0),
                1.41 * std::sqrt(1.38e-23 * 1500.0 / kMaxwellMass), 1e-12);
    EXPECT_NEAR(MostProbableSpeed(kMaxwellMass, 1500.0), 35.2, 0.05);
    EXPECT_NEAR(MostProbableSpeed(kMaxwellMass, 300.0), 15.7, 0.05);
}

TEST(MaxwellCount, RoundsBeforeTheBinWidthIsApplied) {
    const Real vp = MostProbableSpeed(kMaxwellMass, 1500.0);
    // The density peaks at 4 / (e * sqrt(pi) * vp), about 0.0236 for vp = 35.2, so 1000 molecules
    // give 23.6, rounded to 24.
    EXPECT_EQ(MaxwellCount(1000, kMaxwellMass, 1500.0, vp), 24);
    // Fifteen molecules peak at about 0.35 per unit of speed: rounds to 0 everywhere.
    EXPECT_EQ(MaxwellCount(15, kMaxwellMass, 1500.0, vp), 0);
    EXPECT_EQ(MaxwellCount(1000, kMaxwellMass, 1500.0, 0.0), 0);
}

TEST(MaxwellHistogram, FewMoleculesAllLandInBin500) {
    SpeedBins bins{};
    MaxwellHistogram(15, bins, kMaxwellMass, 1500.0);
    EXPECT_EQ(bins[500], 15);
    EXPECT_EQ(NonEmpty(bins), 1);
}

TEST(MaxwellHistogram, ThousandMoleculesFillMostBinsAndSumExactly) {
    SpeedBins bins{};
    MaxwellHistogram(1000, bins, kMaxwellMass, 1500.0);
    EXPECT_EQ(Sum(bins), 1000);
    EXPECT_EQ(NonEmpty(bins), 735);
    // The first bin is taken at speed 0.
    EXPECT_EQ(bins[1], 0);
}

TEST(MaxwellHistogram, ZeroMoleculesGiveAnEmptyHistogram) {
    SpeedBins bins;
    bins.fill(7);  // catches bins left unwritten
    MaxwellHistogram(0, bins, kMaxwellMass, 1500.0);
    EXPECT_EQ(NonEmpty(bins), 0);
}

TEST(MaxwellHistogram, OtherBinsStartToFillAtN320) {
    SpeedBins bins{};
    MaxwellHistogram(310, bins, kMaxwellMass, 1500.0);
    EXPECT_EQ(NonEmpty(bins), 1);
    // Filled again without clearing, so the total of 320 also shows that a call replaces the old
    // counts. The peak rises from about 7.3 to 7.55, across the rounding step from 7 to 8.
    MaxwellHistogram(320, bins, kMaxwellMass, 1500.0);
    EXPECT_GT(NonEmpty(bins), 1);
    EXPECT_EQ(Sum(bins), 320);
}

TEST(MaxwellHistogram, Bin500TakesTheRoundingDifferenceForAnyCount) {
    for (int n = 0; n <= 5000; n += 13) {
        SpeedBins bins{};
        MaxwellHistogram(n, bins, kMaxwellMass, 1500.0);
        ASSERT_EQ(Sum(bins), n) << "n = " << n;
    }
}

}  // namespace
}  // namespace partivo

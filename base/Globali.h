// The constant tables the drawing, particle and model code read by index,
// and the ranges of their indices. Nothing here changes while the program
// runs: where the pupil is belongs to the world (app/World.h); the
// display's size, screen class and look are handed in as DisplayMetrics
// (base/Metrics.h).
#pragma once

#include <array>
#include <string_view>

namespace partivo {

// How a molecule, dust grain or atom is drawn and sized.
struct BallStyle {
    int Size = 0;    // atoms: 1 small, 2 large; grains: size variant 1..2 (1 larger)
    int Colour = 0;  // 1..3 ball colour column; 4..5 the two dust-grain kinds
    friend bool operator==(BallStyle, BallStyle) = default;
};

// The ranges the tables below are indexed by: the chapter 1..9, the molecule
// 1..4 (1 water, 2 methane, 3 ethane, 4 benzene), the lattice view 0..3
// (0 the overview, 1 simple, 2 body-centred, 3 face-centred cubic). Where the
// pupil is, within them, is the world's (app/World.h).
inline constexpr bool ValidChapter(int c) { return c >= 1 && c <= 9; }
inline constexpr bool ValidMolecule(int m) { return m >= 1 && m <= 4; }
inline constexpr bool ValidLattice(int l) { return l >= 0 && l <= 3; }

// --- constant tables ---------------------------------------------------------
// The sprite sheet (sprites.png) the sprite tables index, pixels at scale 1.
inline constexpr int kSpriteSheetWidth = 289;
inline constexpr int kSpriteSheetHeight = 556;
inline constexpr std::array<int, 10> BallSpriteY = {1, 48, 89, 129, 166, 201, 234, 264, 291, 315};
// Pixel height of the ball row of size class 1..9: the ball's drawn size.
inline constexpr int BallRowHeight(int sizeClass) {
    return BallSpriteY[sizeClass] - BallSpriteY[sizeClass - 1];
}
inline constexpr std::array<int, 4> BallSpriteColumnX = {0, 1, 46, 91};  // [Colour 1..3]
inline constexpr std::array<int, 4> GrainSpriteY = {314, 392, 456, 507};
inline constexpr std::array<int, 3> GrainSpriteColumnX = {0, 1, 74};  // [grain kind 1..2]
// [Colour 1..3] as 0xRRGGBB.
inline constexpr std::array<unsigned, 4> FlatBallColours = {0, 0x0000FF, 0xFF0000, 0xFF00FF};
inline constexpr std::array<int, 3> MoleculeSpriteByScreen = {7, 9, 9};  // [ScreenClass]
// [SmallScreen][Colour - 4][Size - 1]
inline constexpr int GrainRadiusPx[2][2][2] = {{{33, 28}, {36, 29}}, {{28, 22}, {29, 24}}};
// [SmallScreen][Size - 1]
inline constexpr int GrainSpriteBySize[2][2] = {{1, 2}, {2, 3}};
// How far a drawn ball or grain reaches from its centre pixel, in pixels: a
// ball of size class s reaches BallRowHeight(s) / 2 (its flat circle, the
// larger of its two looks); a grain of size class 1..3 as far as its ragged
// outline in the sprite sheet goes (the sheet's test holds the artwork to it).
inline constexpr int BallReachPx(int sizeClass) { return BallRowHeight(sizeClass) / 2; }
inline constexpr std::array<int, 4> GrainReachPx = {0, 37, 29, 23};  // [grain size class 1..3]

inline constexpr BallStyle HydrogenStyle{1, 1};
inline constexpr BallStyle OxygenStyle{2, 2};
inline constexpr BallStyle CarbonStyle{2, 3};
inline constexpr BallStyle SodiumStyle{1, 2};
inline constexpr BallStyle ChlorineStyle{2, 3};
inline constexpr BallStyle LatticeAtomStyle{1, 3};

inline constexpr std::array<int, 3> LegendColourA = {2, 3, 3};
inline constexpr std::array<std::string_view, 3> LegendNameA = {"Oxygen", "Carbon", "Chloride"};
inline constexpr std::array<int, 3> LegendColourB = {1, 1, 2};
inline constexpr std::array<std::string_view, 3> LegendNameB = {"Hydrogen", "Hydrogen", "Sodium"};

// The formula strip (formulas.png) the formula tables index, pixels at scale 1.
inline constexpr int kFormulaStripWidth = 721;
inline constexpr int kFormulaStripHeight = 149;
// [FormulaIndex 0..7]: 0 benzene, 1 ethane, 2 water, 3 methane, 4 simple cubic,
// 5 body-centred, 6 face-centred, 7 NaCl (a one-pixel sliver: no picture).
inline constexpr std::array<int, 8> FormulaX = {0, 78, 160, 215, 275, 424, 570, 719};
inline constexpr std::array<int, 8> FormulaWidth = {78, 82, 55, 63, 149, 146, 150, 1};
inline constexpr std::array<int, 8> FormulaHeight = {147, 147, 147, 147, 147, 147, 147, 147};

inline constexpr std::array<std::string_view, 5> SubstanceCaptions = {
    " SUBSTANCES", " SOLIDS", " FLUIDS", " LIQUIDS", " GASES"};
inline constexpr std::array<std::string_view, 5> SubstanceFiles = {"DES11", "DES13", "DES12",
                                                                   "DES14", "DES15"};

// [chapter 1..9]; index 0 unused.
inline constexpr std::array<std::string_view, 10> ChapterTitles = {
    "",
    " Substance Classification",
    " About Molecules and Atoms ",
    " About the Motion of Molecules",
    " Motion of Molecules and Temperature",
    " Pressure as a Result of Molecules Hitting the Walls of the Vessel",
    " Diffusion",
    " Change of Aggregation",
    " Crystal Structure of Solids",
    " Crystal Structure of NaCl"};
// [molecule 1..4]
inline constexpr std::array<std::string_view, 5> MoleculeSubtitles = {
    "", "- Water Molecule", "- Methane Molecule", "- Ethane Molecule", "- Benzene Molecule"};
// [lattice 1..3]
inline constexpr std::array<std::string_view, 4> LatticeSubtitles = {
    "", " Simple Cubic Crystal Structure", " Body-centred Cubic Crystal Structure",
    " Face-centred Cubic Crystal Structure"};

}  // namespace partivo

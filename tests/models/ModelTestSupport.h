// Shared set-up for the model tests: the globals of a wide screen, a display
// of a chosen size and the images every model refers to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "models/Mol3D.h"
#include "platform/Image.h"
#include "shell/Globali.h"

namespace partivo::testing {

inline void PrepareDisplay(int width, int height, int screenWidth = 1280) {
    InitGlobals(screenWidth);
    DisplayWidth = width;
    DisplayHeight = height;
}

// The images a model draws with. The formula strip encodes each pixel's
// position in its colour, so a copied slice can be traced back to its source.
struct ModelImages {
    explicit ModelImages(int width, int height)
        : display(width, height), sheet(289, 556), formulas(721, 149) {
        for (int y = 0; y < formulas.Height(); ++y) {
            for (int x = 0; x < formulas.Width(); ++x) {
                formulas.GetBitmap().At(x, y) = StripColour(x, y);
            }
        }
    }
    static Color StripColour(int x, int y) { return Rgb(x & 0xFF, (x >> 8) | 0x80, y); }

    Image display;
    Image sheet;
    Image formulas;
};

using ModelFactory = std::function<std::unique_ptr<TMolekula>(Image&, const Image&, const Image&)>;

template <typename T>
ModelFactory Factory(int formulaIndex) {
    return [formulaIndex](Image& d, const Image& s, const Image& f) {
        return std::make_unique<T>(d, s, f, formulaIndex);
    };
}

// One of the eight models as the main window creates it.
struct ModelKind {
    std::string name;
    ModelFactory make;
    int formulaIndex;
    int atoms;
    Real maxRadius;  // to two decimals
};

inline std::vector<ModelKind> AllModels() {
    return {
        {"Water", Factory<TMolekulaVoda>(2), 2, 3, 58.31},
        {"Methane", Factory<TMolekulaMetan>(3), 3, 5, 137.67},
        {"Ethane", Factory<TMolekulaEtan>(1), 1, 8, 148.66},
        {"Benzene", Factory<TMolekulaBenzen>(0), 0, 12, 178.06},
        {"SimpleCubic", Factory<TStrukturaEKM>(4), 4, 8, 173.21},
        {"BodyCentred", Factory<TStrukturaPrCKM>(5), 5, 9, 173.21},
        {"FaceCentred", Factory<TStrukturaPlCKM>(6), 6, 14, 173.21},
        {"NaCl", Factory<TMolekulaNaCl>(7), 7, 27, 173.21},
    };
}

inline std::string KindName(const ::testing::TestParamInfo<ModelKind>& info) {
    return info.param.name;
}

}  // namespace partivo::testing

// Shared set-up for the model tests: a display of a chosen size on a wide
// screen and the images every model refers to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Globali.h"
#include "base/Metrics.h"
#include "models/Mol3D.h"
#include "platform/Image.h"

namespace partivo::testing {

// The display's metrics and the images a model draws with. The formula strip
// encodes each pixel's position in its colour, so a copied slice can be
// traced back to its source.
struct ModelImages {
    explicit ModelImages(int width, int height, int screenWidth = 1280)
        : metrics(MetricsFor(screenWidth, width, height)),
          display(width, height),
          sheet(289, 556),
          formulas(721, 149) {
        for (int y = 0; y < formulas.Height(); ++y) {
            for (int x = 0; x < formulas.Width(); ++x) {
                formulas.GetBitmap().At(x, y) = StripColour(x, y);
            }
        }
    }
    static Color StripColour(int x, int y) { return Rgb(x & 0xFF, (x >> 8) | 0x80, y); }

    template <typename T>
    std::unique_ptr<T> Make() {
        return TMolekula::Create<T>(display, sheet, formulas, metrics);
    }

    DisplayMetrics metrics;
    Image display;
    Image sheet;
    Image formulas;
};

using ModelFactory = std::function<std::unique_ptr<TMolekula>(ModelImages&)>;

template <typename T>
ModelFactory Factory() {
    return [](ModelImages& images) -> std::unique_ptr<TMolekula> { return images.Make<T>(); };
}

// One of the eight models as the main window creates it.
struct ModelKind {
    std::string name;
    ModelFactory make;
    int formulaIndex;  // the picture its class names
    int atoms;
    Real maxRadius;  // to two decimals
};

inline std::vector<ModelKind> AllModels() {
    return {
        {"Water", Factory<TMolekulaVoda>(), 2, 3, 58.31},
        {"Methane", Factory<TMolekulaMetan>(), 3, 5, 104.82},
        {"Ethane", Factory<TMolekulaEtan>(), 1, 8, 148.66},
        {"Benzene", Factory<TMolekulaBenzen>(), 0, 12, 178.13},
        {"SimpleCubic", Factory<TStrukturaEKM>(), 4, 8, 173.21},
        {"BodyCentred", Factory<TStrukturaPrCKM>(), 5, 9, 173.21},
        {"FaceCentred", Factory<TStrukturaPlCKM>(), 6, 14, 173.21},
        {"NaCl", Factory<TMolekulaNaCl>(), 7, 27, 173.21},
    };
}

inline std::string KindName(const ::testing::TestParamInfo<ModelKind>& info) {
    return info.param.name;
}

}  // namespace partivo::testing

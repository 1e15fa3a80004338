/*
 * Turns the state of an experiment or a molecule model into translated sentences. DescribeDisplay
 * derives the view from (c, m, L), hands the matching experiment or model to a helper, then
 * appends the SI readings and, where it applies, a remark on flat balls. The helpers build on
 * message ids that are translated first and filled in afterwards, and Join strings the results
 * together. The world is read and not changed, and it must have been created before
 * DescribeDisplay or DescribeManometer is called. DescriptionTimer, apart from the rest, tells a
 * caller when a new description is due.
 */
#include "access/Describe.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/Assert.h"
#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "i18n/Catalogue.h"
#include "navigation/Navigation.h"
#include "app/Readings.h"
#include "app/World.h"
#include "simulation/Units.h"

namespace partivo {

namespace {

std::string Number(long long n) { return std::to_string(n); }

// A reading of a gauge (1.0 = full scale) in whole percent.
std::string Percent(Real reading) { return Number(RoundHalfEven(Extended{reading} * 100.0L)); }

// The msgid is translated before the arguments go in, so the catalogue is asked for the text with
// its %s still in place and not for one that already holds a number.
std::string Sentence(std::string_view msgid, std::initializer_list<std::string_view> args = {}) {
    return FormatMessage(Translate(msgid), args);
}

// n serves twice: as a number it chooses the grammatical form, as text it fills the %d. It must
// not be negative, since it is cast to an unsigned type for the choice.
std::string Plural(std::string_view one, std::string_view many, long long n) {
    return FormatMessage(TranslatePlural(one, many, static_cast<unsigned long>(n)), {Number(n)});
}

std::string Join(std::initializer_list<std::string> sentences) {
    std::string text;
    for (const std::string& s : sentences) {
        // An empty sentence adds no blank either: "A.", "" and "B." give "A. B.". Callers may
        // therefore pass a part that has nothing to say.
        if (s.empty()) continue;
        if (!text.empty()) text += ' ';
        text += s;
    }
    return text;
}

std::string Thermometer(const TSistem& experiment) {
    const TTermometer& t = *experiment.Thermometer;
    // Asked before the value is used: past the scale the dial shows x2, so a percentage would not
    // match what is seen. Otherwise a Value of 0.5 is told as 50 %.
    if (t.Doubled()) return Sentence("The thermometer is beyond its scale and shows x2.");
    return Sentence("The thermometer stands at %s %% of its scale.", {Percent(t.Value)});
}

std::string Manometer(const TTlakSistem& experiment) {
    const TTlakomer& m = *experiment.Manometer;
    const TTlakomer::Needle needle = m.NeedleFor(m.Value);
    // The pinned case comes first because its sentence covers the x2 as well. Asked in the other
    // order, a needle that is both doubled and pinned would be described without its standing at
    // the end.
    if (needle.pinned) {
        return Sentence(
            "The manometer shows x2 and its needle stands at the end: the pressure is more than "
            "twice its scale.");
    }
    if (needle.doubled) return Sentence("The manometer is beyond its scale and shows x2.");
    return Sentence("The manometer stands at %s %% of its scale.", {Percent(m.Value)});
}

// Tells dust grains from small molecules by colour number alone. A new molecule colour of 4 or
// more would be counted as a grain in Brownian.
bool IsGrain(const TDelec& p) { return p.Style.Colour >= 4; }

// The readings in SI units, whole numbers: what "Values" writes on the gauges.
std::string Measured(const World& world, ExperimentId experiment) {
    const Readings r = ReadingsOf(world, experiment);
    // Halves go away from zero here, as std::llround does it: 2.5 becomes 3.
    const auto whole = [](double v) { return Number(std::llround(v)); };
    std::string text = Sentence("The temperature is %s K.", {whole(r.kelvin)});
    // The readings from here on are optional. Each sentence is added just when its value exists,
    // so an experiment without that quantity says nothing of it instead of giving a zero.
    if (r.meanSpeed) {
        text = Join({text, Sentence("The molecules' mean speed is %s m/s.", {whole(*r.meanSpeed)})});
    }
    // Pressure and area share one sentence with two places to fill, so both must be there; with
    // one of them missing, neither is told.
    if (r.kilopascals && r.squareNanometres) {
        text = Join({text, Sentence("The pressure is %s kPa; the vessel's area is %s nm².",
                                    {whole(*r.kilopascals), whole(*r.squareNanometres)})});
    }
    if (r.blueLeftPercent) {
        text = Join({text, Sentence("%s %% of the blue molecules are on the left.",
                                    {whole(*r.blueLeftPercent)})});
    }
    if (r.boundPercent) {
        text = Join({text, Sentence("%s %% of the molecules are bound to a neighbour.",
                                    {whole(*r.boundPercent)})});
    }
    return text;
}

std::string Brownian(const TSistem& e) {
    // The small molecules are left out of the count; the sentence mentions them without a number.
    const auto grains = std::count_if(e.Particles.begin(), e.Particles.end(),
                                      [](const auto& p) { return IsGrain(*p); });
    return Join(
        {Plural("%d large dust grain floats among small molecules in a closed vessel.",
                "%d large dust grains float among small molecules in a closed vessel.", grains),
         Sentence("The fast molecules knock the heavy grains about, so that the grains "
                  "wander slowly."),
         Thermometer(e)});
}

std::string Motion(const TSistem& e) {
    return Join({Plural("%d molecule moves freely in a closed vessel.",
                        "%d molecules move freely in a closed vessel.",
                        static_cast<long long>(e.Particles.size())),
                 Thermometer(e)});
}

std::string Pressure(const TTlakSistem& e) {
    // The piston starts where the vessel is largest.
    const Real left = e.Walls[kLeftWall].X1;
    // The length of the vessel with the piston fully out, measured from the left wall.
    const Real full = RightWallX(e.Metrics()) - left;
    // With the height unchanged, the share of the volume equals the share of the length. For a
    // left wall at 10, a full length of 200 and the piston at 110, (110 - 10) / 200 = 0.5, told as
    // 50 %. A full length of zero or less would make the division meaningless, so it counts as the
    // whole volume.
    const Real volume = full > 0 ? (e.PistonX() - left) / full : 1.0;
    return Join({Plural("%d molecule moves in a vessel closed by a piston on the right.",
                        "%d molecules move in a vessel closed by a piston on the right.",
                        static_cast<long long>(e.Particles.size())),
                 Sentence("The piston leaves %s %% of the full volume.", {Percent(volume)}),
                 Thermometer(e), Manometer(e)});
}

std::string Diffusion(const TDifuzijaSistem& e, const MixingGraph& graph) {
    // Blue molecules (colour 1) start left of the barrier, red ones right of it.
    long long blue = 0, red = 0;
    // Every colour other than 1 is added to the red count, so the two numbers together make up all
    // particles of the experiment.
    for (const auto& p : e.Particles) (p->Style.Colour == 1 ? blue : red) += 1;
    std::string state;
    // While the barrier stands, the graph's trend is not consulted: the sides are known from the
    // set-up.
    if (e.BarrierStands()) {
        state = Sentence(
            "The barrier stands in the middle: the blue molecules are on the left, the red ones on "
            "the right.");
    } else {
        // As the graph's trend shows it: 0 while the blue molecules are all
        // on their side, 1 when half of them are on the left.
        const double mixed = 1.0 - 2.0 * std::fabs(graph.Trend() - 0.5);
        // A trend of 1.0 gives mixed = 0, 0.9 gives 1 - 2 * 0.4 = 0.2 (begun), 0.75 gives 0.5
        // (about halfway) and 0.5 gives 1 (well mixed). The absolute value makes it symmetric: a
        // trend of 0.25, with more blue molecules on the right than on the left, also gives 0.5.
        if (mixed <= 0.0) {
            state = Sentence("The barrier is removed; the two gases have not mixed yet.");
        } else if (mixed < 0.4) {
            state = Sentence("The barrier is removed; the two gases have begun to mix.");
        } else if (mixed < 0.75) {
            state = Sentence("The barrier is removed; the two gases have mixed about halfway.");
        } else {
            state = Sentence("The barrier is removed; the two gases are well mixed.");
        }
    }
    // Each count chooses its own form.
    return Join({FormatMessage(Translate("Diffusion: %1$s and %2$s."),
                               {Plural("%d blue molecule", "%d blue molecules", blue),
                                Plural("%d red molecule", "%d red molecules", red)}),
                 state, Thermometer(e)});
}

// Chooses the state of matter from three figures: the share of bound molecules, the kinetic
// temperature and the mean depth in the vessel. The first two are trends from the graph, while the
// depth is taken from the positions at this moment.
std::string Aggregation(const TTekocinaSistem& e, const AggregationGraph& graph) {
    // The vessel between its top and bottom wall.
    const Real top = e.Walls[kTopWall].Y1;
    const Real height = e.Walls[kBottomWall].Y1 - top;
    Real sumY = 0;
    for (const auto& p : e.Particles) sumY += p->Y;
    const auto n = static_cast<Real>(e.Particles.size());
    // Y grows downwards. With the top wall at 20, the bottom wall at 220 and a mean Y of 150, the
    // depth is (150 - 20) / 200 = 0.65, which is past the 0.6 that counts as lying at the bottom.
    const Real depth = (sumY / n - top) / height;  // 0 top, 1 bottom
    // As the graph shows them over the last second: the share of molecules
    // bound to a neighbour, and the kinetic temperature. Below 200 (40 K) a
    // molecule's kinetic energy is under 0.8 of the depth of the well
    // (below its edge at 250) that holds it: it trembles in its place.
    const double bound = graph.BoundTrend();
    // Converted by Kelvin() because TemperatureTrend is compared in kelvin, while the 200 is in
    // the simulation's own units.
    const double kSolidBelow = units::Kelvin(200.0);
    std::string state;
    // The order of the tests matters, as the three with bound >= 0.7 overlap. A cold clump is a
    // solid wherever it lies, so this is asked before the depth. With bound at 0.8 and warm, a
    // depth of 0.65 gives the liquid at the bottom and 0.5 the clump. A bound of 0.2 is a gas at
    // any temperature, and 0.5 falls through to the mixed sentence.
    if (bound >= 0.7 && graph.TemperatureTrend() < kSolidBelow) {
        state = Sentence("They hardly move and keep their places close together, like a solid.");
    } else if (bound >= 0.7 && depth >= 0.6) {
        state = Sentence(
            "They stay close together at the bottom of the vessel but slide past each other, like "
            "a "
            "liquid.");
    } else if (bound >= 0.7) {
        state = Sentence(
            "They stay close together in one clump but slide past each other, like a "
            "liquid.");
    } else if (bound < 0.3) {
        state = Sentence("They fly about the whole vessel, like a gas.");
    } else {
        state = Sentence("Some of them stay close together, others fly about.");
    }
    // The two forms differ in more than the number: a single molecule has no other to attract, so
    // its sentence says that it moves.
    return Join({Plural("%d molecule moves in a closed vessel.",
                        "%d molecules attract each other in a closed vessel.",
                        static_cast<long long>(e.Particles.size())),
                 state, Sentence("Gravity: %s out of 10.", {Number(RoundHalfEven(Extended{e.Gravity}))}),
                 Thermometer(e)});
}

// What a model is made of.
std::string_view Structure(ModelId model) {
    // Gives back message ids, not translated text; Model translates them through Sentence. The
    // switch has no default and names each case, so that a compiler can warn when a ModelId is
    // added without a sentence.
    switch (model) {
        case ModelId::Water:
            return "Water molecule model: one oxygen atom and two hydrogen atoms.";
        case ModelId::Methane:
            return "Methane molecule model: one carbon atom in the middle and four hydrogen atoms "
                   "around it.";
        case ModelId::Ethane:
            return "Ethane molecule model: two carbon atoms in the middle, each with three "
                   "hydrogen "
                   "atoms.";
        case ModelId::Benzene:
            return "Benzene molecule model: a flat ring of six carbon atoms, each with one "
                   "hydrogen "
                   "atom outside it.";
        case ModelId::SimpleCubic:
            return "Simple cubic crystal structure: eight atoms at the corners of a cube.";
        case ModelId::BodyCentred:
            return "Body-centred cubic crystal structure: eight atoms at the corners of a cube and "
                   "one in its centre.";
        case ModelId::FaceCentred:
            return "Face-centred cubic crystal structure: eight atoms at the corners of a cube and "
                   "one in the middle of each of its six faces.";
        case ModelId::NaCl:
            return "Crystal structure of NaCl: 27 ions in a cube of three by three by three, "
                   "sodium "
                   "and chloride ions taking turns.";
        case ModelId::None:
            break;
    }
    return {};
}

// The sentence for the nearest ball of a model, with "%s" for its place.
std::string_view NearestSentence(ModelId model, const BallStyle& style) {
    switch (model) {
        case ModelId::Water:
        case ModelId::Methane:
        case ModelId::Ethane:
        case ModelId::Benzene:
            if (style == HydrogenStyle) return "The nearest atom is a hydrogen atom, %s.";
            // Oxygen is asked for in the water model alone. What is neither hydrogen nor this
            // oxygen is told as carbon by the return below, which fits the three hydrocarbons.
            if (style == OxygenStyle && model == ModelId::Water) {
                return "The nearest atom is the oxygen atom, %s.";
            }
            return "The nearest atom is a carbon atom, %s.";
        case ModelId::NaCl:
            return style == SodiumStyle ? "The nearest ion is a sodium ion, %s."
                                        : "The nearest ion is a chloride ion, %s.";
        // Reached by the three cubic lattices, whose sentence names no kind of atom, just the
        // place.
        default:
            return "The nearest atom is %s.";
    }
}

std::string Model(const TMolekula& model, ModelId id) {
    // Atom 0 is the first candidate for the nearest, and MaxRadius is a divisor below, so neither
    // an empty model nor a zero radius can be described.
    PARTIVO_ASSERT(model.Count() > 0 && model.MaxRadius > 0);
    int nearest = 0;
    for (int i = 1; i < model.Count(); ++i) {
        // A larger Y is nearer to the viewer. The comparison is strict, so of several atoms
        // equally near the one with the lowest index is named.
        if (model.Atom(i).Y > model.Atom(nearest).Y) nearest = i;
    }
    // Its offsets are divided by MaxRadius to give the parts that PlaceOnScreen expects. With X =
    // -3, Z = 1 and MaxRadius = 4 they are 0.75 to the right and 0.25 up, which reads "right of
    // the middle".
    const TAtom& atom = model.Atom(nearest);
    // +X points to the viewer's left, +Z up.
    const std::string place = PlaceOnScreen(-atom.X / model.MaxRadius, atom.Z / model.MaxRadius);
    return Join({Sentence(Structure(id)), Sentence(NearestSentence(id, atom.Style), {place})});
}

}  // namespace

std::string DisplayName(int c, int m, int L) {
    const std::string title = ChapterTitle(c, m, L);
    const std::size_t first = title.find_first_not_of(' ');
    // A title of nothing but blanks has no first character to cut from, so the name is empty.
    if (first == std::string::npos) return {};
    // Both ends are inclusive, hence the + 1: in "  Ice  " first is 2 and last is 4, which makes 3
    // characters. Blanks inside the title stay.
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

std::string PlaceOnScreen(double right, double up) {
    // A quarter of the largest radius away from the centre is off the middle.
    constexpr double kOff = 0.25;
    // Both comparisons are strict, so an offset of exactly 0.25 still counts as the middle. Column
    // 0 is the left and row 0 the top, matching the order of the table below.
    const int column = right < -kOff ? 0 : right > kOff ? 2 : 1;
    const int row = up > kOff ? 0 : up < -kOff ? 2 : 1;
    static constexpr std::string_view kPlaces[3][3] = {
        {"at the upper left", "above the middle", "at the upper right"},
        {"left of the middle", "in the middle", "right of the middle"},
        {"at the lower left", "below the middle", "at the lower right"}};
    // Looked up under the context "place", so that a translator can give these phrases the form
    // they need inside a sentence, apart from the same words used elsewhere.
    return std::string(TranslateContext("place", kPlaces[row][column]));
}

std::string DescribeDisplay(const World& world, int c, int m, int L) {
    PARTIVO_ASSERT(world.Created());
    // The view comes from the arguments and not from the world's current chapter; the world
    // supplies just the state of what that view shows.
    const ChapterView view = DeriveChapterView(c, m, L);
    std::string text;
    switch (view.display) {
        case DisplayContent::SubstanceTree:
            // The places are numbered because the fluids occur twice, once as a part and once as a
            // whole: %2$s takes the same word both times.
            text = FormatMessage(
                Translate("A tree of the classes of substances: %1$s divide into %2$s and %3$s, "
                          "and %2$s into %4$s and %5$s. Each class is a button that opens its "
                          "description."),
                {Translate("SUBSTANCES"), Translate("FLUIDS"), Translate("SOLIDS"),
                 Translate("LIQUIDS"), Translate("GASES")});
            break;
        case DisplayContent::LatticeOverview:
            text = Sentence(
                "Three buttons for the cubic crystal structures: simple, body-centred and "
                "face-centred. Each shows a model to turn.");
            break;
        case DisplayContent::Model:
            text = Model(world.Model(view.model), view.model);
            break;
        case DisplayContent::Experiment:
            switch (view.experiment) {
                case ExperimentId::Brownian:
                    text = Brownian(*world.BrownianExperiment);
                    break;
                case ExperimentId::Motion:
                    text = Motion(*world.MotionExperiment);
                    break;
                case ExperimentId::Pressure:
                    text = Pressure(*world.PressureExperiment);
                    break;
                case ExperimentId::Diffusion:
                    // The cast is to a reference, so a graph of another type throws std::bad_cast
                    // instead of giving a null pointer. Aggregation below relies on the same
                    // pairing of experiment and graph.
                    text = Diffusion(*world.DiffusionExperiment,
                                     dynamic_cast<const MixingGraph&>(
                                         world.Graph(ExperimentId::Diffusion)));
                    break;
                case ExperimentId::Aggregation:
                    text = Aggregation(*world.AggregationExperiment,
                                       dynamic_cast<const AggregationGraph&>(
                                           world.Graph(ExperimentId::Aggregation)));
                    break;
                case ExperimentId::None:
                    break;
            }
            // The readings follow the experiment's own sentences. Without an experiment there is
            // nothing to measure, and the text stays empty.
            if (view.experiment != ExperimentId::None) {
                text = Join({text, Measured(world, view.experiment)});
            }
            break;
    }
    // Added last and for views with balls alone; the ordinary 3D look is not mentioned.
    if (view.show3D && !world.Metrics().look3D) {
        text = Join({text, Sentence("The balls are drawn as flat circles.")});
    }
    return text;
}

std::string DescribeLegend(int legend) {
    // The names and colours of both balls are four parallel tables under one index, so the others
    // must be as long as LegendNameA.
    PARTIVO_ASSERT(legend >= 0 && legend < static_cast<int>(LegendNameA.size()));
    const auto ball = [](int colour, std::string_view name) {
        // The colour number is the index: 1 blue, 2 red, 3 fuchsia. A legend with a further colour
        // needs its sentence here first.
        static constexpr std::string_view kBalls[] = {"", "Blue ball: %s.", "Red ball: %s.",
                                                      "Fuchsia ball: %s."};
        return Sentence(kBalls[colour], {Translate(name)});
    };
    return Join({ball(LegendColourA[legend], LegendNameA[legend]),
                 ball(LegendColourB[legend], LegendNameB[legend])});
}

std::string DescribeManometer(const World& world) {
    PARTIVO_ASSERT(world.Created());
    // Reads the pressure experiment whichever chapter is shown.
    return Manometer(*world.PressureExperiment);
}

bool DescriptionTimer::Due(double seconds, bool pupilActed) {
    // Without started_, a first call at 0.3 s would be refused, as last_ begins at 0. After a call
    // at 0.0, one at 0.5 is refused unless the pupil acted, and one at 1.0 is due.
    if (started_ && !pupilActed && seconds - last_ < kInterval) return false;
    started_ = true;
    // Moves on a due call alone, so refused calls do not push the next one back. A pupil's action
    // at 0.5 restarts the interval, and the next unprompted description is due at 1.5.
    last_ = seconds;
    return true;
}

}  // namespace partivo

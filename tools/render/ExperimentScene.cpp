// The experiment chapters 3 to 7: the main window's world built as its
// set-up builds it from the seeded generator, the chapter's experiment driven
// by the actions through the same handlers the window calls.
#include <memory>
#include <ostream>
#include <string>

#include "app/Actions.h"
#include "base/Json.h"
#include "navigation/Navigation.h"
#include "access/Describe.h"
#include "app/Readings.h"
#include "app/World.h"
#include "simulation/Controls.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {
namespace {

// Runs one experiment without a window: the constructor sets the world up, Apply changes it action
// by action, and the other methods read out its state as pictures, JSON, CSV or words. The images
// it hands out belong to world_, so they must not be used after the scene is gone.
class ExperimentScene : public Scene {
  public:
    explicit ExperimentScene(const Options& options)
        : chapter_(options.chapter),
          experiment_(ExperimentOfChapter(options.chapter)),
          describeGraph_(!options.graphFile.empty()) {
        // CreateWorld comes first, as it also gives the layout that Graph needs later to place its
        // picture.
        layout_ = CreateWorld(world_, options);
        world_.SetChapter(chapter_);
        // Recording starts before the first Apply, so the rows cover the whole run, one every
        // options.sample steps. Without a --csv file it is not started.
        if (!options.csvFile.empty()) world_.Recording.Start(experiment_, options.sample);
    }

    std::string Csv() const override { return world_.Recording.Csv(); }

    // Draws the graph anew at each call, from the experiment as it stands then, so it belongs
    // after the actions whose effect it should show. The image gets the size that the layout gives
    // the graph on this chapter's page, and it must be sized before it is drawn.
    const Image* Graph() override {
        const Box box = PlaceGraph(layout_, DeriveChapterView(chapter_, 1, 0).page).image;
        world_.SizeGraph(box.width, box.height, world_.Metrics().pixelScale);
        world_.DrawGraph(experiment_);
        return &world_.GraphImage;
    }

    std::string Apply(const Action& action) override { return ApplyAction(world_, action); }

    const Image& Display() const override { return world_.Display; }

    // Only chapter 5 has a second picture; the other chapters give an empty list.
    std::vector<std::pair<std::string, const Image*>> ExtraImages() const override {
        if (chapter_ == 5) return {{"manometer", &world_.Manometer}};
        return {};
    }

    // Writes the state at the moment of the call as one JSON object. The keys are chained by hand,
    // so each Object() and Array() needs its own end call, in the reverse order of opening.
    void WriteJson(std::ostream& out) const override {
        const TSistem& e = world_.Experiment(experiment_);
        Json j;
        j.Object()
            .Key("chapter").Int(chapter_)
            .Key("temperature").Number(e.Temperature)
            .Key("speedLimit").Number(e.SpeedLimit)
            .Key("timeStep").Number(e.TimeStep)
            .Key("minTemperature").Number(e.MinTemperature)
            .Key("maxTemperature").Number(e.MaxTemperature)
            .Key("wallCount").Int(e.WallCount);
        // All five stored walls; the first wallCount of them act.
        j.Key("walls").Array();
        // kMaxWalls is itself the last index, hence <=. The walls past wallCount are written too,
        // so a reader of the JSON has to use wallCount to tell which ones count.
        for (int w = kLeftWall; w <= kMaxWalls; ++w) {
            const WallSegment& s = e.Walls[static_cast<std::size_t>(w)];
            j.Object().Key("x1").Int(s.X1).Key("y1").Int(s.Y1).Key("x2").Int(s.X2).Key("y2").Int(s.Y2).EndObject();
        }
        j.EndArray();
        // These keys appear only in their own chapter, and the experiment behind them is reached
        // only there; chapters 3 and 4 add none.
        if (chapter_ == 5) {
            j.Key("thermometer").Number(world_.PressureExperiment->Thermometer->Value)
                .Key("manometer").Number(world_.PressureExperiment->Manometer->Value)
                .Key("pressure").Number(world_.PressureExperiment->Pressure());
        } else if (chapter_ == 6) {
            j.Key("barrierCaption").String(world_.BarrierCaption());
        } else if (chapter_ == 7) {
            j.Key("gravity").Number(world_.AggregationExperiment->Gravity);
        }
        // The graph is put into words only when a --graph file was asked for; otherwise the key is
        // left out.
        if (describeGraph_) j.Key("graph").String(world_.GraphDescription(experiment_));
        WriteReadings(j, ReadingsOf(world_, experiment_));
        j.Key("particles").Array();
        for (const auto& p : e.Particles) {
            j.Object()
                .Key("x").Number(p->X)
                .Key("y").Number(p->Y)
                .Key("prevX").Number(p->PrevX)
                .Key("prevY").Number(p->PrevY)
                .Key("vx").Number(p->VX)
                .Key("vy").Number(p->VY)
                .Key("radius").Int(p->Radius)
                .Key("mass").Number(p->Mass)
                .Key("style").Object().Key("size").Int(p->Style.Size).Key("colour").Int(p->Style.Colour).EndObject()
                .EndObject();
        }
        j.EndArray().EndObject();
        out << j.Text();
    }

    std::string Describe() const override {
        return DescribeDisplay(world_, chapter_, world_.Molecule(), world_.Lattice());
    }

  private:
    // In SI units: the numbers "Values" shows.
    static void WriteReadings(Json& j, const Readings& r) {
        j.Key("readings").Object().Key("kelvin").Number(r.kelvin);
        // A reading without a value is left out, neither null nor 0, so a missing key means that
        // this experiment has no such reading. The temperature is written in every case.
        const auto field = [&](const char* name, const std::optional<double>& v) {
            if (v) j.Key(name).Number(*v);
        };
        field("kilopascals", r.kilopascals);
        field("volumePercent", r.volumePercent);
        field("squareNanometres", r.squareNanometres);
        field("meanSpeed", r.meanSpeed);
        field("blueLeftPercent", r.blueLeftPercent);
        field("boundPercent", r.boundPercent);
        j.EndObject();
    }

    int chapter_;
    // Worked out once from the chapter; the recording, the graph and the readings all look the
    // experiment up by it.
    ExperimentId experiment_;
    bool describeGraph_;
    World world_;
    // Filled by CreateWorld in the constructor and read only by Graph.
    WindowLayout layout_;
};

}  // namespace

// The constructor relies on a chapter that has an experiment, so the range is checked before it
// runs. On refusal the result is nullptr and error says why; on success error is left as it was.
std::unique_ptr<Scene> MakeExperimentScene(const Options& options, std::string& error) {
    if (options.chapter < 3 || options.chapter > 7) {
        error = "--chapter: experiments are chapters 3..7, got " + std::to_string(options.chapter);
        return nullptr;
    }
    return std::make_unique<ExperimentScene>(options);
}

}  // namespace partivo::render

// Chapter 1 of partivo-render: the tree of substance classes as the window
// shows it, the background with the navy lines and the five class buttons.
#include <array>
#include <memory>
#include <string_view>

#include "base/Globali.h"
#include "app/Actions.h"
#include "base/Json.h"
#include "access/Describe.h"
#include "layout/Controls.h"
#include "layout/Layout.h"
#include "app/World.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {
namespace {

constexpr Color kButtonFace = Rgb(246, 246, 246);
constexpr Color kButtonEdge = Rgb(160, 160, 160);
constexpr Color kButtonShade = Rgb(222, 222, 222);

// The class buttons in class order (k = 0..4), as the dialog's table has them.
// Chapter 1's class buttons, by the class each opens.
const std::array<Box WindowLayout::*, 5> kClassButtons = [] {
    std::array<Box WindowLayout::*, 5> boxes{};
    for (const ControlRow& row : ControlTable()) {
        if (row.action == ControlAction::Substance) boxes.at(static_cast<std::size_t>(row.arg)) = row.box;
    }
    return boxes;
}();

class SubstanceScene : public Scene {
  public:
    explicit SubstanceScene(const Options& options)
        : layout_(LayoutForScreen(options.screenWidth, options.screenHeight)) {
        world_.CreateObjects(layout_, 1, SeedOf(options));
        Draw();
    }

    // Nothing here is drawn with balls: the look changes nothing, and there
    // is nothing else to do.
    std::string Apply(const Action& action) override { return ApplyAction(world_, action); }

    const Image& Display() const override { return world_.Display; }

    void WriteJson(std::ostream& out) const override {
        Json j;
        j.Object().Key("chapter").Int(1)
            .Key("display").Array().Int(world_.Display.Width()).Int(world_.Display.Height()).EndArray()
            .Key("buttons").Array();
        for (std::size_t k = 0; k < kClassButtons.size(); ++k) {
            const Box& b = layout_.*kClassButtons[k];
            j.Object()
                .Key("caption").String(Caption(k))
                .Key("left").Int(b.left)
                .Key("top").Int(b.top)
                .Key("width").Int(b.width)
                .Key("height").Int(b.height)
                .EndObject();
        }
        j.EndArray().EndObject();
        out << j.Text();
    }

    std::string Describe() const override {
        return DescribeDisplay(world_, 1, world_.Molecule(), world_.Lattice());
    }

  private:
    // A class's button says what its dialog's header says, without the blank.
    static std::string_view Caption(std::size_t k) {
        // A view into the table's text: dropping blanks moves its start and copies nothing. The
        // test for empty comes first because front() on an empty view is undefined.
        std::string_view caption = SubstanceCaptions[k];
        while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
        return caption;
    }

    // The tree goes first, as the buttons are painted over it.
    void Draw() {
        world_.DrawSubstanceTree(layout_);
        Canvas& canvas = world_.Display.GetCanvas();
        // Set before the loop, because the captions are measured there as well as drawn.
        Font font = ToCanvasFont(FontStyle{"MS Sans Serif", 19, false, true, false, false, kBlue});
        canvas.font = font;
        canvas.backgroundMode = BackgroundMode::Transparent;
        for (std::size_t k = 0; k < kClassButtons.size(); ++k) {
            const Box& b = layout_.*kClassButtons[k];
            canvas.pen = Pen{kButtonEdge};
            canvas.brush = Brush{kButtonFace};
            canvas.Rectangle(b.left, b.top, b.left + b.width, b.Bottom());
            canvas.brush = Brush{kButtonShade};
            // Two rows of shade inside the edge: with left 10, width 100 and bottom 50 it spans x
            // 11 to 109 and y 47 to 49, the right and bottom bounds excluded.
            canvas.FillRect(Rect{b.left + 1, b.Bottom() - 3, b.left + b.width - 1, b.Bottom() - 1});
            const std::string_view caption = Caption(k);
            // Centred by halving the spare room: a 60 pixel caption on a 100 pixel button starts
            // 20 in. A caption wider than its button gives a negative offset and sticks out on
            // both sides.
            canvas.TextOut(b.left + (b.width - canvas.TextWidth(caption)) / 2,
                           b.top + (b.height - canvas.TextHeight(caption)) / 2, caption);
        }
    }

    World world_;
    WindowLayout layout_;
};

}  // namespace

std::unique_ptr<Scene> MakeSubstanceScene(const Options& options, std::string& error) {
    // A null scene with `error` filled is how main learns of a failure.
    if (options.chapter != 1) {
        error = "--chapter: chapter " + std::to_string(options.chapter) + " is not chapter 1";
        return nullptr;
    }
    return std::make_unique<SubstanceScene>(options);
}

}  // namespace partivo::render

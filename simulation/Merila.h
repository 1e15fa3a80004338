// Gauges: a thermometer (liquid column) and a manometer (needle on a dial).
// A gauge knows no physics: its owner hands it a reading, 0.0 at the bottom
// of the scale and 1.0 at full scale. Above full scale it shows half the
// deflection and writes "x2".
#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Types.h"

namespace partivo {

// The gauges' empty faces (thermometer.png, manometer.png), pixels at scale 1.
inline constexpr int kThermometerWidth = 43;
inline constexpr int kThermometerHeight = 163;
inline constexpr int kManometerWidth = 100;
inline constexpr int kManometerHeight = 89;

// The gauge pictures of the main window the experiments draw from and into.
struct GaugeFaces {
    const Image* Thermometer;    // empty thermometer face
    const Image* ManometerFace;  // empty manometer face
    Image* Manometer;            // the image of the manometer's face size it draws into
};

class TMerilnik {
  public:
    // Draws nothing until SetValue or Draw is called.
    TMerilnik(Image& target, int left, int top, const Image& face);
    virtual ~TMerilnik() = default;
    TMerilnik(const TMerilnik&) = delete;
    TMerilnik& operator=(const TMerilnik&) = delete;

    // Paints face and reading onto the target.
    virtual void Draw() = 0;
    // How many times the gauge was drawn: a picture that holds it is spoilt
    // when it is drawn again over it (its text is blended, so drawing twice
    // is not drawing once).
    unsigned long DrawCount() const { return draws_; }
    // Stores the reading and draws at once.
    virtual void SetValue(Real newValue);

    Real Value;  // 0.0 bottom of the scale, 1.0 full scale
    // The reading in numbers with its unit, drawn with the gauge; empty
    // (the default look) draws none.
    std::string Number;
    int Left;    // pixel position of the face on the target
    int Top;
    // Pixels of the target and the face for each pixel of the plain face:
    // the face is its picture of that scale, and every length is that many
    // times as long.
    int Scale = 1;
    Image* Target;
    const Image* Face;

  protected:
    // Transparent text background and the whole face copied into place:
    // the start of every Draw.
    void DrawFace(int width, int height);

  private:
    unsigned long draws_ = 0;
};

class TTermometer : public TMerilnik {
  public:
    using TMerilnik::TMerilnik;
    void Draw() override;
    // Whether the reading takes the "x2" range, with half the column.
    bool Doubled() const;

    // The column of a reading: its height in pixels and whether the reading
    // takes the "x2" range. Two readings that agree in both draw the same
    // picture.
    struct Column {
        int height;
        bool doubled;
        friend bool operator==(Column, Column) = default;
    };
    Column ColumnFor(Real reading) const;
    // The pixels Draw may change: the face, the column (far outside the
    // scale it runs past the face), the "x2" and the number below the face.
    Rect Box() const;

  private:
    // The font of the "x2" and the number: the canvas's, at the face's scale.
    Font TextFont() const;
    // Where the number's text starts: centred below the face, under the "x2".
    Point NumberPlace(const Font& font, bool doubled) const;
};

class TTlakomer : public TMerilnik {
  public:
    using TMerilnik::TMerilnik;
    void Draw() override;
    // Also takes the range the reading falls in.
    void SetValue(Real newValue) override;

    // The "x2" range is taken above full scale and left only below this:
    // a reading that trembles about full scale would otherwise throw the
    // needle between the dial's end and its middle many times a second.
    static constexpr Real kSingleRangeBelow = 0.8;

    // Where the needle of a reading ends (pixels of the target), whether
    // the reading takes the "x2" range from the range shown now, and whether
    // it lies past the end of that range too, where the needle stays at MAX
    // beside a mark: two readings that agree in all three draw the same
    // picture.
    struct Needle {
        Point tip;
        bool doubled;
        bool pinned = false;
        friend bool operator==(Needle, Needle) = default;
    };
    Needle NeedleFor(Real reading) const;

  private:
    bool doubled_ = false;  // the range of the reading shown
    // The number: centred in the dial above the pivot, under the needle.
    Font NumberFont() const;
    Point NumberPlace(const Font& font) const;
};

}  // namespace partivo

// What of the program's data the window lacks, said in one box.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace partivo {

class TAsker;

// Looks at the data the window needs before it is made: the fonts, for the
// toolkit and for the core's pictures, and every description text. The
// pictures report themselves as they are loaded (LoadAsset, AssetPixmap).
void CheckStartupData();

// The box's text for `problems`, in the current language.
QString DataProblemsMessage(const std::vector<std::string>& problems);

// Everything reported since the last call in one error box over `parent`;
// nothing when all is there. The window goes on: a missing picture shows as
// a magenta box of its size, a missing face's text in another face, and a
// text that cannot be read says so again when its chapter comes.
void SayDataProblems(QWidget* parent, TAsker& asker);

}  // namespace partivo

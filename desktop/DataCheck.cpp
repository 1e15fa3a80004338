/*
 * Gathers data problems at startup and shows them together later. CheckStartupData reads the texts
 * only to learn whether they can be read, and reports each failure; SayDataProblems takes the
 * collected reports and shows one box if there are some.
 */
#include "desktop/DataCheck.h"

#include "base/Globali.h"
#include "platform/Assets.h"
#include "platform/Font.h"
#include "text/Description.h"
#include "navigation/Navigation.h"
#include "desktop/Asker.h"
#include "desktop/Widgets.h"

namespace partivo {

void CheckStartupData() {
    // The results of both font calls are unused here; they are made for their effect.
    SansFamily();
    MissingFontFaces();
    std::vector<std::string> texts;
    // Chapters 1 to 9 with second argument 0, then chapter 8 with 1 to 3: twelve names before the
    // substances are added.
    for (int c = 1; c <= 9; ++c) texts.push_back(DescriptionFileName(c, 0));
    for (int L = 1; L <= 3; ++L) texts.push_back(DescriptionFileName(8, L));
    for (std::string_view k : SubstanceFiles) texts.push_back(std::string(k) + ".QDT");
    for (const std::string& name : texts) {
        const DescriptionText text = ReadDescription(name);
        if (!text.ok) ReportDataProblem(text.error);
    }
}

QString DataProblemsMessage(const std::vector<std::string>& problems) {
    QString message = Translated(
        "Some of Partivo's files are missing or damaged. It goes on without them, but what "
        "they hold is not shown as it should be:");
    // With the newline that starts each item, this leaves a blank line under the introduction.
    message += QStringLiteral("\n");
    for (const std::string& problem : problems) message += QStringLiteral("\n\u2022 ") + ToQString(problem);
    return message;
}

void SayDataProblems(QWidget* parent, TAsker& asker) {
    const std::vector<std::string> problems = TakeDataProblems();
    if (!problems.empty()) asker.ShowError(parent, DataProblemsMessage(problems));
}

}  // namespace partivo

// The window's questions and boxes, answered for tests.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <stdexcept>

#include "desktop/Asker.h"

namespace partivo {

// Answers the window's questions the way a test says and remembers them.
class FakeAsker : public TAsker {
public:
    bool exitAnswer = false;
    bool throwOnExit = false;
    int exitQuestions = 0;
    QStringList errors;
    QList<QDialog*> modals;
    QList<QUrl> urls;
    std::function<void()> whileErrorShown;  // run as an error box would be on the screen

    // Runs while the exit question is asked, before it is answered.
    std::function<void()> onExitQuestion;

    bool AskExit(QWidget*) override {
        ++exitQuestions;
        if (onExitQuestion) onExitQuestion();
        if (throwOnExit) throw std::runtime_error("no answer");
        return exitAnswer;
    }
    void ShowError(QWidget*, const QString& message) override {
        errors << message;
        if (whileErrorShown) whileErrorShown();
    }
    void RunModal(QDialog* dialog) override { modals << dialog; }
    void OpenUrl(const QUrl& url) override { urls << url; }
    // The file a save dialog answers with (empty: cancelled), and the names it offered.
    QString saveAnswer;
    QStringList saveSuggestions;
    QString AskSaveFile(QWidget*, const QString&, const QString& suggested,
                        const QString&) override {
        saveSuggestions << suggested;
        return saveAnswer;
    }
};

}  // namespace partivo

// The questions, boxes and outside requests the windows make: behind one
// interface so that a test can answer them.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace partivo {

class TAsker {
public:
    virtual ~TAsker() = default;
    // "Do you want to exit?" with Yes and No; true for Yes.
    virtual bool AskExit(QWidget* parent) = 0;
    // The standard error box.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // Shows a dialog modally and returns when it is closed.
    virtual void RunModal(QDialog* dialog) = 0;
    // Hands an address to the desktop (web browser, mail program).
    virtual void OpenUrl(const QUrl& url) = 0;
    // Asks where to save a file; `suggested` is the name offered. Empty when
    // the user cancels.
    virtual QString AskSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) = 0;
};

// "Do you want to exit?" with Yes and No, Yes the default, in the current language.
std::unique_ptr<QMessageBox> ExitQuestion(QWidget* parent);

// The real boxes and the desktop's URL handler.
class TDesktopAsker : public TAsker {
public:
    bool AskExit(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& message) override;
    void RunModal(QDialog* dialog) override;
    void OpenUrl(const QUrl& url) override;
    QString AskSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                        const QString& filter) override;
};

}  // namespace partivo

/*
 * Carries out the windows' requests with Qt's own boxes, file dialog and URL handler. The boxes
 * and dialogs are modal, so those calls return only when the user has closed them.
 */
#include "desktop/Asker.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/ControlTexts.h"

namespace partivo {

std::unique_ptr<QMessageBox> ExitQuestion(QWidget* parent) {
    // The text stays empty here; ApplyControlTexts fills it in under the box's object name.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Partivo"),
                                             QString(), QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // Named for their texts: the box's caption is the question.
    box->setObjectName(QStringLiteral("ExitText"));
    box->button(QMessageBox::Yes)->setObjectName(QStringLiteral("ExitYes"));
    box->button(QMessageBox::No)->setObjectName(QStringLiteral("ExitNo"));
    // Must follow the naming above, since each text is found by its widget's object name.
    ApplyControlTexts(box.get());
    return box;
}

bool TDesktopAsker::AskExit(QWidget* parent) {
    // The temporary box lives until the comparison is done, then is deleted. Escape counts as No,
    // the one button of that role, and gives false.
    return ExitQuestion(parent)->exec() == QMessageBox::Yes;
}

void TDesktopAsker::ShowError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Partivo"), message, QMessageBox::Ok, parent);
    box.exec();
}

void TDesktopAsker::RunModal(QDialog* dialog) { dialog->exec(); }

// A failure to open the address is silent.
void TDesktopAsker::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

QString TDesktopAsker::AskSaveFile(QWidget* parent, const QString& title,
                                   const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

}  // namespace partivo

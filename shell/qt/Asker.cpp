/*
 * Blocks the caller in a modal box or dialog until the user closes it, or hands an address to the
 * desktop's own handler.
 */
#include "shell/qt/Asker.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>

namespace partivo {

bool TDesktopAsker::AskExit(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Partivo"), QStringLiteral("Do you want to exit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc gives No in a Yes/No box, so it takes a press on Yes, or Enter on that default, to
    // return true.
    return box.exec() == QMessageBox::Yes;
}

void TDesktopAsker::ShowError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Partivo"), message, QMessageBox::Ok, parent);
    box.exec();
}

void TDesktopAsker::RunModal(QDialog* dialog) { dialog->exec(); }

// A failure to open the address is silent.
void TDesktopAsker::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace partivo

#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

int QtMessageBoxes::show(const std::string& text, int flags, const std::string& title) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    switch (flags & 0x70) {
    case MbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    // The window that was active gets the focus back: a window manager may pass over it otherwise
    // (openbox does for windows without a taskbar button).
    const QPointer<QWidget> before = QApplication::activeWindow();
    box.exec();
    if (before && before->isVisible())
        before->activateWindow();
    return IdOk;
}

} // namespace platform

#include "MessageBoxes.h"

#include <QMessageBox>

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
    box.exec();
    return IdOk;
}

} // namespace platform

// The tests' main: one QApplication for the run (real widgets on the offscreen platform), made only
// when tests run, so that listing them needs no display.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot raise windows and says so at every Show; that is no news to a test.
QtMessageHandler defaultHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    defaultHandler = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

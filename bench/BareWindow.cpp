// The floors of the benchmark: the least a Qt 6 Widgets program does to put a window on the screen.
// A top-level window the size of the splash, filled with one colour; a completed left click swaps
// the colour, so a click can be timed to the frame that shows it. With --lettered it also shows two
// labels in the faces that stand in for the splash's two families (Arial and Palatino Linotype), at
// the sizes of its largest line in each, so that a floor pays for finding and drawing fonts too.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() {
        setWindowTitle("bare");
        setFixedSize(559, 338);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), swapped_ ? QColor(0x80, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        swapped_ = !swapped_;
        update();
    }

private:
    bool swapped_ = false;
};

// A bold line of text in one face, in yellow on the window's own black.
void addLine(QWidget& window, const QString& family, int pixelSize, int top) {
    auto* label = new QLabel(family, &window);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: #ffff00");
    label->setGeometry(0, top, window.width(), pixelSize * 3 / 2);
    label->setAlignment(Qt::AlignCenter);
    const QString drawnIn = QFontInfo(font).family();
    if (!drawnIn.startsWith(family))
        std::fprintf(stderr, "bare_window: no face %s, drawn in %s\n", qPrintable(family),
                     qPrintable(drawnIn));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--lettered") == 0) {
        addLine(window, "Liberation Sans", 48, 56);
        addLine(window, "P052", 21, 232);
    }
    window.show();
    return QApplication::exec();
}

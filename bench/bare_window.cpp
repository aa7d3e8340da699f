// The floor of the benchmark: the least a Qt 6 Widgets program does to put a window on the screen.
// A top-level window the size of the splash, filled with one colour; a completed left click swaps
// the colour, so a click can be timed to the frame that shows it.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}

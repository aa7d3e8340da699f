// Watches another program's windows on an X server, as a camera on the screen would: when its first
// frame is complete, and how long a click takes to show on screen. Clicks go in through XTest, like
// a real mouse; frames are read back from the screen with XGetImage.
//
//   frame_probe first-frame SETTLE_MS PROGRAM [ARGS...]
//       Starts PROGRAM and prints the milliseconds from its start to the first frame of its window
//       that equals what the window still shows SETTLE_MS after the window appeared. Then kills it.
//   frame_probe click-colour PID COUNT RRGGBB
//       COUNT times: waits for a fresh patch of the colour (one that was absent before) in PID's
//       largest window, clicks its middle and times the click to the first frame that differs there.
//   frame_probe click-window PID COUNT
//       COUNT times: clicks the middle of PID's largest window and times it to the changed frame.
// A click is timed from the moment its button release is sent; the figures are printed as
// "min median max" in milliseconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void pause(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "frame_probe: %s\n", message.c_str());
    std::exit(1);
}

// Windows come and go under our feet while we look at them: a vanished window is no error here.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Screen {
public:
    Screen() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            fail("cannot open the X display");
        XSetErrorHandler(ignoreXErrors);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        int event, error, major, minor;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
            fail("the X server has no XTest extension");
    }
    ~Screen() { XCloseDisplay(display_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The largest viewable window that says it belongs to pid, in screen coordinates.
    std::optional<Rect> windowOf(pid_t pid) {
        std::optional<Rect> best;
        search(root_, pid, 0, best);
        return best;
    }

    // One frame of a screen area, as rows of 32-bit pixels.
    struct Frame {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
        bool operator==(const Frame&) const = default;
    };

    Frame grab(const Rect& area) {
        Frame frame;
        XImage* image = XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.width),
                                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
        if (!image)
            return frame;
        if (image->bits_per_pixel != 32)
            fail("needs a 24-bit screen with 32 bits per pixel");
        frame.width = area.width;
        frame.height = area.height;
        frame.pixels.resize(static_cast<size_t>(area.width) * area.height);
        for (int y = 0; y < area.height; ++y)
            std::memcpy(&frame.pixels[static_cast<size_t>(y) * area.width],
                        image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line,
                        static_cast<size_t>(area.width) * 4);
        XDestroyImage(image);
        return frame;
    }

    void movePointer(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }

    // The left button, through the server as a real mouse's would come.
    void press() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
    }
    void release() {
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

private:
    void search(Window window, pid_t pid, int depth, std::optional<Rect>& best) {
        Window rootReturn, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count))
            return;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            if (pidOf(children[i]) == pid) {
                int x = 0, y = 0;
                Window child;
                XTranslateCoordinates(display_, children[i], root_, 0, 0, &x, &y, &child);
                const Rect found{x, y, attributes.width, attributes.height};
                if (!best || found.width * found.height > best->width * best->height)
                    best = found;
            } else if (depth < 3) {
                search(children[i], pid, depth + 1, best);
            }
        }
        if (children)
            XFree(children);
    }

    long pidOf(Window window) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        if (data)
            XFree(data);
        return pid;
    }

    Display* display_;
    Window root_;
    Atom pidAtom_;
};

Rect onScreen(Rect r) {
    // Frames partly off the screen are read where they are on it.
    const int right = std::min(r.x + r.width, 4096), bottom = std::min(r.y + r.height, 4096);
    r.x = std::max(r.x, 0);
    r.y = std::max(r.y, 0);
    r.width = std::max(right - r.x, 0);
    r.height = std::max(bottom - r.y, 0);
    return r;
}

int firstFrame(double settleMs, char** program) {
    Screen screen;
    screen.movePointer(0, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program[0], nullptr, nullptr, program, environ) != 0)
        fail(std::string("cannot start ") + program[0] + ": " + std::strerror(errno));

    struct Seen {
        double ms;
        Rect where;
        Screen::Frame frame;
    };
    std::vector<Seen> seen;
    std::optional<double> appeared;
    while (!appeared || msSince(start) < *appeared + settleMs) {
        if (msSince(start) > 30000)
            fail("no window within 30 s");
        const double now = msSince(start);
        const std::optional<Rect> window = screen.windowOf(pid);
        if (!window) {
            pause(0.5);
            continue;
        }
        if (!appeared)
            appeared = now;
        Screen::Frame frame = screen.grab(onScreen(*window));
        // Keep only the frames that differ from the one before: a frame stands until the next one.
        if (seen.empty() || !(seen.back().frame == frame) || seen.back().where.x != window->x ||
            seen.back().where.y != window->y)
            seen.push_back({now, *window, std::move(frame)});
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (seen.empty())
        fail("the window never showed");
    std::printf("%.1f\n", seen.back().ms);
    return 0;
}

void printMinMedianMax(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%.1f %.1f %.1f\n", values.front(), values[values.size() / 2], values.back());
}

// Times one click at (x, y) to the first frame in which `area` differs from before the click.
double timeClick(Screen& screen, int x, int y, const Rect& area) {
    screen.movePointer(x, y);
    pause(20);
    const Screen::Frame before = screen.grab(area);
    screen.press();
    // The click is complete with the release: the clock starts as it leaves for the server.
    const Clock::time_point clicked = Clock::now();
    screen.release();
    while (screen.grab(area) == before) {
        if (msSince(clicked) > 5000)
            fail("the click changed nothing on the screen within 5 s");
    }
    return msSince(clicked);
}

// A patch of the colour large enough to be a picture (stray pixels of it elsewhere do not count):
// every pixel of the colour near the first one found.
std::optional<Rect> patchOf(const Screen::Frame& frame, uint32_t colour) {
    constexpr int minimumPixels = 200;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (frame.at(x, y) != colour)
                continue;
            const int left = std::max(x - 70, 0), right = std::min(x + 70, frame.width);
            const int bottom = std::min(y + 90, frame.height);
            int minX = x, maxX = x, maxY = y, count = 0;
            for (int py = y; py < bottom; ++py)
                for (int px = left; px < right; ++px)
                    if (frame.at(px, py) == colour) {
                        ++count;
                        minX = std::min(minX, px);
                        maxX = std::max(maxX, px);
                        maxY = std::max(maxY, py);
                    }
            if (count >= minimumPixels)
                return Rect{minX, y, maxX - minX + 1, maxY - y + 1};
        }
    return std::nullopt;
}

int clickColour(pid_t pid, int count, uint32_t colour) {
    Screen screen;
    const std::optional<Rect> window = screen.windowOf(pid);
    if (!window)
        fail("no window of that process");
    const Rect area = onScreen(*window);
    std::vector<double> latencies;
    bool seenAbsent = false;
    const Clock::time_point start = Clock::now();
    while (static_cast<int>(latencies.size()) < count) {
        if (msSince(start) > 120000)
            fail("not enough patches of the colour within 120 s");
        const std::optional<Rect> patch = patchOf(screen.grab(area), colour);
        if (!patch) {
            seenAbsent = true;
            pause(1);
            continue;
        }
        if (!seenAbsent) // only a patch that has just come up: it will not go away by itself meanwhile
            continue;
        seenAbsent = false;
        const Rect onScreenPatch{area.x + patch->x, area.y + patch->y, patch->width, patch->height};
        latencies.push_back(timeClick(screen, onScreenPatch.x + patch->width / 2,
                                      onScreenPatch.y + patch->height / 2, onScreenPatch));
    }
    printMinMedianMax(latencies);
    return 0;
}

int clickWindow(pid_t pid, int count) {
    Screen screen;
    const std::optional<Rect> window = screen.windowOf(pid);
    if (!window)
        fail("no window of that process");
    const int x = window->x + window->width / 2, y = window->y + window->height / 2;
    const Rect middle{x - 20, y - 20, 40, 40};
    std::vector<double> latencies;
    for (int i = 0; i < count; ++i) {
        latencies.push_back(timeClick(screen, x, y, middle));
        pause(200);
    }
    printMinMedianMax(latencies);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: frame_probe first-frame SETTLE_MS PROGRAM [ARGS...]\n"
                         "       frame_probe click-colour PID COUNT RRGGBB\n"
                         "       frame_probe click-window PID COUNT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    if (mode == "first-frame" && argc >= 4)
        return firstFrame(std::atof(argv[2]), argv + 3);
    if (mode == "click-colour" && argc == 5)
        return clickColour(std::atoi(argv[2]), std::atoi(argv[3]),
                           static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 16)));
    if (mode == "click-window" && argc == 4)
        return clickWindow(std::atoi(argv[2]), std::atoi(argv[3]));
    return usage();
}

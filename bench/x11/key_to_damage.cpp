// SPDX-License-Identifier: GPL-3.0-or-later
// How long a key takes to reach the screen in a program running on an X
// server: the digit keys are pressed with XTest, and the time from each press
// until the program's window reports damage (its first drawing after the key)
// is taken. The program's window is found by its process id (_NET_WM_PID).
//   key_to_damage PID [KEYS]
// Prints one line per key, "key_us N", then nothing else; the caller takes
// medians. A key the window does not answer within a second is "key_us lost".
// Every few digits the entry is shortened again with BackSpace (not timed),
// so the display never fills up and refuses a digit.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWindowWait = std::chrono::seconds(60);
constexpr auto kAnswerWait = std::chrono::seconds(1);
// The window has finished drawing a key when it has drawn nothing for this long.
constexpr auto kQuiet = std::chrono::milliseconds(40);
constexpr int kDigitsBeforeErasing = 6;

std::optional<unsigned long> CardinalProperty(Display* dpy, Window w, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, name, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
            Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<unsigned long> value;
    if (count == 1 && format == 32) value = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return value;
}

bool HasProperty(Display* dpy, Window w, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(dpy, w, name, 0, 0, False, AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
}

// The largest viewable client window (one with WM_STATE) of the process.
void FindClient(Display* dpy, Window w, unsigned long pid, Atom wmPid, Atom wmState, Window& best, long& bestArea) {
    XWindowAttributes attributes;
    if (HasProperty(dpy, w, wmState) && CardinalProperty(dpy, w, wmPid) == pid &&
        XGetWindowAttributes(dpy, w, &attributes) && attributes.map_state == IsViewable) {
        const long area = static_cast<long>(attributes.width) * attributes.height;
        if (area > bestArea) {
            best = w;
            bestArea = area;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) FindClient(dpy, children[i], pid, wmPid, wmState, best, bestArea);
    if (children) XFree(children);
}

// Waits for the next event until `until`; false when none came.
bool NextEvent(Display* dpy, XEvent& event, Clock::time_point until) {
    while (XPending(dpy) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(dpy, &event);
    return true;
}

// Waits until the window has drawn nothing for kQuiet, then leaves the
// damage empty, so that the next drawing is told again.
void WaitForQuiet(Display* dpy, Damage damage) {
    XEvent event;
    do {
        XDamageSubtract(dpy, damage, None, None);
        XFlush(dpy);
    } while (NextEvent(dpy, event, Clock::now() + kQuiet));
    XDamageSubtract(dpy, damage, None, None);
    XSync(dpy, False);
    while (XPending(dpy) > 0) XNextEvent(dpy, &event);
}

void Tap(Display* dpy, KeyCode key) {
    XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    XTestFakeKeyEvent(dpy, key, False, CurrentTime);
    XFlush(dpy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_to_damage PID [KEYS]\n");
        return 2;
    }
    const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
    const int keys = argc > 2 ? std::atoi(argv[2]) : 200;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "key_to_damage: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        !XTestQueryExtension(dpy, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "key_to_damage: the X server has no DAMAGE or XTEST extension\n");
        return 1;
    }
    const Atom wmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Window window = 0;
    for (const auto until = Clock::now() + kWindowWait; window == 0 && Clock::now() < until;) {
        long area = 0;
        FindClient(dpy, DefaultRootWindow(dpy), pid, wmPid, wmState, window, area);
        if (window == 0) poll(nullptr, 0, 100);
    }
    if (window == 0) {
        std::fprintf(stderr, "key_to_damage: no window of process %lu appeared\n", pid);
        return 1;
    }
    XRaiseWindow(dpy, window);
    XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
    const Damage damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
    // The first pictures of a starting program are not a key's.
    poll(nullptr, 0, 1000);
    WaitForQuiet(dpy, damage);

    const KeyCode erase = XKeysymToKeycode(dpy, XK_BackSpace);
    int typed = 0;
    for (int i = 0; i < keys; ++i) {
        if (typed == kDigitsBeforeErasing) {
            for (; typed > 0; --typed) Tap(dpy, erase);
            WaitForQuiet(dpy, damage);
        }
        const KeyCode digit = XKeysymToKeycode(dpy, XK_1 + i % 9);
        const auto pressed = Clock::now();
        XTestFakeKeyEvent(dpy, digit, True, CurrentTime);
        XFlush(dpy);
        std::optional<Clock::time_point> drawn;
        XEvent event;
        while (!drawn && NextEvent(dpy, event, pressed + kAnswerWait)) {
            if (event.type == damageEvent + XDamageNotify) drawn = Clock::now();
        }
        XTestFakeKeyEvent(dpy, digit, False, CurrentTime);
        XFlush(dpy);
        ++typed;
        if (drawn) {
            std::printf("key_us %.1f\n", std::chrono::duration<double, std::micro>(*drawn - pressed).count());
        } else {
            std::printf("key_us lost\n");
        }
        WaitForQuiet(dpy, damage);
    }
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return 0;
}

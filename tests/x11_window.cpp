#include "x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace x11_window {

namespace {

// Other clients' windows come and go while the tree is walked; asking about one that has just
// gone is an X error, which by default ends the asking process. Such windows are skipped.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

struct Display_ {
    Display* d = XOpenDisplay(nullptr);
    XErrorHandler previous = XSetErrorHandler(&IgnoreError);
    ~Display_() {
        if (d) XCloseDisplay(d);
        XSetErrorHandler(previous);
    }
};

std::string TitleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    if (!title.empty()) return title;
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// False for a window whose program has ended (by its _NET_WM_PID): the X server may still show
// it a moment after a killed program is gone, and the next program's window is wanted then.
bool ProgramRuns(Display* d, Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success || !data)
        return true;
    const long pid = count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : 0;
    XFree(data);
    return pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

Window Find(Display* d, Window root, const std::string& title) {
    if (TitleOf(d, root) == title && ProgramRuns(d, root)) return root;
    Window parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = Find(d, children[i], title);
    if (children) XFree(children);
    return found;
}

}  // namespace

unsigned long WaitForWindow(const std::string& title, int timeout_ms) {
    return WaitForWindow(title, timeout_ms, [] { return true; });
}

unsigned long WaitForWindow(const std::string& title, int timeout_ms, const std::function<bool()>& keep_waiting) {
    Display_ display;
    if (!display.d) return 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < end) {
        if (Window w = Find(display.d, DefaultRootWindow(display.d), title)) return w;
        if (!keep_waiting()) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

bool RequestClose(unsigned long window) {
    Display_ display;
    if (!display.d) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display.d, window, False, NoEventMask, &event) != 0;
    XFlush(display.d);
    return sent;
}

bool Capture(unsigned long window, int* width, int* height, std::vector<uint32_t>* pixels) {
    Display_ display;
    if (!display.d) return false;
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(display.d, window, &attrs)) return false;
    XImage* image = XGetImage(display.d, window, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!image) return false;
    *width = attrs.width;
    *height = attrs.height;
    pixels->resize(static_cast<size_t>(attrs.width) * attrs.height);
    // A 32-bit little-endian 0xRRGGBB image (Xvfb's depth 24) is read row by row; any other
    // layout pixel by pixel, which costs a function call each.
    const bool direct = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < attrs.height; ++y) {
        uint32_t* out = pixels->data() + static_cast<size_t>(y) * attrs.width;
        if (direct) {
            const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<size_t>(y) * image->bytes_per_line);
            for (int x = 0; x < attrs.width; ++x) out[x] = 0xFF000000u | (row[x] & 0xFFFFFFu);
        } else {
            for (int x = 0; x < attrs.width; ++x) out[x] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    return true;
}

}  // namespace x11_window

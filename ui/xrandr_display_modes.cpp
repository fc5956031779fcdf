/*
 * Lists, checks and sets screen sizes through XRandR 1.2 or later, on a connection opened for each
 * call. Each public method opens the display, picks one output, the primary first, else the first
 * connected output driving a CRTC, and works on that output's modes; interlaced modes are always
 * skipped. Sizes are offered without refresh rates, and a change picks the fastest mode of the
 * asked size, grows the screen, sets the CRTC and shrinks the screen to fit every active CRTC. The
 * unique_ptr aliases free each X allocation with its matching X function.
 */
#include "ui/xrandr_display_modes.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace ui {
namespace {

template <auto free>
struct Freer {
    template <class T>
    void operator()(T* pointer) const {
        // The function is a template argument, so each alias's deleter is empty and adds no state
        // to the pointer.
        free(pointer);
    }
};
using DisplayPointer = std::unique_ptr<Display, Freer<XCloseDisplay>>;
using Resources = std::unique_ptr<XRRScreenResources, Freer<XRRFreeScreenResources>>;
using OutputInfo = std::unique_ptr<XRROutputInfo, Freer<XRRFreeOutputInfo>>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, Freer<XRRFreeCrtcInfo>>;

// The output whose modes are listed: the primary one, else the first that shows a picture.
struct Output {
    Resources resources;
    RROutput id = None;
    OutputInfo info;
    CrtcInfo crtc;
};

// A connection of our own, so that errors of a refused change reach us and not the toolkit's.
DisplayPointer open(const std::string& name) {
    // An empty name passes null, which makes Xlib use the DISPLAY environment variable.
    DisplayPointer display(XOpenDisplay(name.empty() ? nullptr : name.c_str()));
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XRRQueryExtension(display.get(), &event, &error) ||
        !XRRQueryVersion(display.get(), &major, &minor) || major * 100 + minor < 102)
        return nullptr;
    return display;
}

std::optional<Output> findOutput(Display* display) {
    const Window root = XDefaultRootWindow(display);
    Output output;
    output.resources = Resources(XRRGetScreenResourcesCurrent(display, root));
    if (!output.resources) return std::nullopt;
    const RROutput primary = XRRGetOutputPrimary(display, root);
    // The primary output is tried first, then every output in order; the primary appears twice,
    // and None, which stands for no primary, is skipped.
    std::vector<RROutput> candidates{primary};
    candidates.insert(candidates.end(), output.resources->outputs, output.resources->outputs + output.resources->noutput);
    for (RROutput id : candidates) {
        if (id == None) continue;
        OutputInfo info(XRRGetOutputInfo(display, output.resources.get(), id));
        // An output counts only when it is connected and drives a CRTC, that is, shows a picture.
        if (!info || info->connection != RR_Connected || info->crtc == None) continue;
        output.crtc = CrtcInfo(XRRGetCrtcInfo(display, output.resources.get(), info->crtc));
        if (!output.crtc) continue;
        output.id = id;
        // info is moved in only on success, so a failed candidate's info is freed at the end of
        // its loop pass.
        output.info = std::move(info);
        return output;
    }
    return std::nullopt;
}

const XRRModeInfo* modeInfo(const XRRScreenResources& resources, RRMode id) {
    for (int i = 0; i < resources.nmode; ++i)
        if (resources.modes[i].id == id) return &resources.modes[i];
    // Null means the mode id is missing from the screen resources; callers skip such modes.
    return nullptr;
}

double refreshRate(const XRRModeInfo& mode) {
    const double dots = static_cast<double>(mode.hTotal) * mode.vTotal;
    // Example: a 148500000 Hz dot clock over 2200 by 1125 total dots gives 60 Hz; zero totals give
    // 0 instead of dividing by zero.
    return dots > 0 ? static_cast<double>(mode.dotClock) / dots : 0.0;
}

// The output's modes of that size, the one of the highest refresh rate first found.
const XRRModeInfo* bestMode(const Output& output, int width, int height) {
    const XRRModeInfo* best = nullptr;
    for (int i = 0; i < output.info->nmode; ++i) {
        const XRRModeInfo* mode = modeInfo(*output.resources, output.info->modes[i]);
        if (!mode || (mode->modeFlags & RR_Interlace) || static_cast<int>(mode->width) != width ||
            static_cast<int>(mode->height) != height)
            continue;
        // Strict greater-than keeps the first of equal rates.
        if (!best || refreshRate(*mode) > refreshRate(*best)) best = mode;
    }
    return best;
}

// X stores pixels of the screen's depth in this many bits.
int bitsPerPixel(Display* display) {
    const int depth = XDefaultDepth(display, XDefaultScreen(display));
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

// A CRTC turned by 90 or 270 degrees shows the mode's width as its height, so setMode swaps them.
bool rotatedSideways(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

// Errors of the requests between construction and check(), instead of the default handler's exit.
class TrappedErrors {
public:
    // failed_ is static, so each construction clears what an earlier one recorded.
    explicit TrappedErrors(Display* display) : display_(display), previous_(XSetErrorHandler(record)) { failed_ = false; }
    ~TrappedErrors() { XSetErrorHandler(previous_); }
    TrappedErrors(const TrappedErrors&) = delete;
    TrappedErrors& operator=(const TrappedErrors&) = delete;
    bool check() {
        // XSync waits until the server has answered every request sent so far, so their errors
        // reach record before failed_ is read.
        XSync(display_, False);
        return !failed_;
    }

private:
    static int record(Display*, XErrorEvent*) {
        // Only the flag is kept; which request failed is not recorded.
        failed_ = true;
        return 0;
    }
    static inline bool failed_ = false;
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

// The screen grows to hold every picture, the output's in its new size too, then shrinks to fit.
bool setMode(Display* display, const Output& output, const XRRModeInfo& mode) {
    const Window root = XDefaultRootWindow(display);
    const int screen = XDefaultScreen(display);
    const XRRCrtcInfo& crtc = *output.crtc;
    const bool sideways = rotatedSideways(crtc.rotation);
    // Example: a CRTC at x 1920 taking a 1280 by 1024 mode unrotated needs width 3200 and height y
    // + 1024; turned sideways, 2944 and y + 1280.
    const int width = static_cast<int>(crtc.x + (sideways ? mode.height : mode.width));
    const int height = static_cast<int>(crtc.y + (sideways ? mode.width : mode.height));
    int fitWidth = width, fitHeight = height;
    for (int i = 0; i < output.resources->ncrtc; ++i) {
        if (output.resources->crtcs[i] == output.info->crtc) continue;
        const CrtcInfo other(XRRGetCrtcInfo(display, output.resources.get(), output.resources->crtcs[i]));
        // Only CRTCs with a mode show a picture; they widen the fit so no other output is cut off.
        if (!other || other->mode == None) continue;
        fitWidth = std::max(fitWidth, static_cast<int>(other->x + other->width));
        fitHeight = std::max(fitHeight, static_cast<int>(other->y + other->height));
    }
    const auto millimetres = [&](int pixels, int screenPixels, int screenMillimetres) {
        // Millimetres scale with pixels to keep the current density: 3200 pixels on a 1920-pixel,
        // 508 mm wide screen give 846 mm, by integer division.
        return screenPixels > 0 ? pixels * screenMillimetres / screenPixels : 0;
    };
    const auto resize = [&](int w, int h) {
        XRRSetScreenSize(display, root, w, h, millimetres(w, XDisplayWidth(display, screen), XDisplayWidthMM(display, screen)),
                         millimetres(h, XDisplayHeight(display, screen), XDisplayHeightMM(display, screen)));
    };

    TrappedErrors errors(display);
    // The grab holds off other clients' requests until the ungrab, so they do not act on the
    // in-between screen size.
    XGrabServer(display);
    // The first resize only grows, to hold both the old layout and the new mode while the CRTC
    // changes; the shrink to the exact fit comes only after success.
    resize(std::max(fitWidth, XDisplayWidth(display, screen)), std::max(fitHeight, XDisplayHeight(display, screen)));
    RROutput id = output.id;
    const Status status = XRRSetCrtcConfig(display, output.resources.get(), output.info->crtc, CurrentTime, crtc.x,
                                           crtc.y, mode.id, crtc.rotation, &id, 1);
    if (status == RRSetConfigSuccess) resize(fitWidth, fitHeight);
    XUngrabServer(display);
    // Success needs both the request's status and no X error trapped while it ran.
    return errors.check() && status == RRSetConfigSuccess;
}

}  // namespace

XRandRDisplayModes::XRandRDisplayModes(std::string displayName)
    : displayName_(std::move(displayName)),
      x11_(!displayName_.empty() || QGuiApplication::platformName() == QLatin1String("xcb")) {}

std::vector<ports::DisplayMode> XRandRDisplayModes::modes() {
    const DisplayPointer display = x11_ ? open(displayName_) : nullptr;
    const auto output = display ? findOutput(display.get()) : std::nullopt;
    if (!output) return {};
    const int bits = bitsPerPixel(display.get());
    std::vector<ports::DisplayMode> modes;
    for (int i = 0; i < output->info->nmode; ++i) {
        const XRRModeInfo* mode = modeInfo(*output->resources, output->info->modes[i]);
        if (!mode || (mode->modeFlags & RR_Interlace)) continue;
        // One entry per size: the refresh rates of a size are not the player's choice.
        const ports::DisplayMode entry{static_cast<int>(mode->width), static_cast<int>(mode->height), bits};
        // Example: 1920 by 1080 at 60 Hz and at 50 Hz give one entry; all entries carry the same
        // bits per pixel.
        if (std::ranges::find(modes, entry) == modes.end()) modes.push_back(entry);
    }
    return modes;
}

bool XRandRDisplayModes::canUse(const ports::DisplayMode& mode) {
    const DisplayPointer display = x11_ ? open(displayName_) : nullptr;
    const auto output = display ? findOutput(display.get()) : std::nullopt;
    // The bits must equal the screen's current value, as a change never sets a depth.
    if (!output || mode.BitsPerPixel != bitsPerPixel(display.get())) return false;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    XRRGetScreenSizeRange(display.get(), XDefaultRootWindow(display.get()), &minWidth, &minHeight, &maxWidth, &maxHeight);
    // The size needs a non-interlaced mode on the output and must lie within the screen size range
    // the server allows.
    return bestMode(*output, mode.Width, mode.Height) && mode.Width >= minWidth && mode.Width <= maxWidth &&
           mode.Height >= minHeight && mode.Height <= maxHeight;
}

bool XRandRDisplayModes::change(const ports::DisplayMode& mode) {
    const DisplayPointer display = x11_ ? open(displayName_) : nullptr;
    const auto output = display ? findOutput(display.get()) : std::nullopt;
    if (!output) return false;
    const XRRModeInfo* best = bestMode(*output, mode.Width, mode.Height);
    // The fastest mode of that size is set; with no such mode, false is returned before any
    // request is sent.
    return best && setMode(display.get(), *output, *best);
}

}  // namespace ui

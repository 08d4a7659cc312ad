// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/PageFit.h"

#include <QByteArray>
#include <QGuiApplication>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <utility>

namespace {

// The dots per inch at which Qt's own factor from them is 1.
constexpr double QtDpi = 96.0;

// Fits the program to the browser page by changing the pixel ratio and font resolution that Qt
// reads. prepare() sets the starting values, then follow() stores the two callbacks and has every
// resize of the page run refit(), which works out the scale and applies it if it differs. The
// state is shared by the whole program, so a later follow() replaces the earlier callbacks.
ScreenFit::LayoutSize s_layoutSize;
std::function<void()> s_rescaled;
// Starts at the scale prepare() applies, so a first fit of exactly 1 changes nothing and calls
// nobody.
double s_scale = 1.0;

// clang-format off
EM_JS(void, useScale, (double scale, double dpi), {
    if (!Module.contafilaDeviceRatio) {
        // The browser's own getter is taken once, before it is replaced; taken again later, it
        // would be the replacement, which would then call itself. A real ratio of 2 at scale 1.25
        // reads as 1.6.
        const own = Object.getOwnPropertyDescriptor(window, "devicePixelRatio")
            || Object.getOwnPropertyDescriptor(Window.prototype, "devicePixelRatio");
        Module.contafilaDeviceRatio = function () { return own.get.call(window); };
        Object.defineProperty(window, "devicePixelRatio", {
            configurable: true,
            get: function () { return Module.contafilaDeviceRatio() / Module.contafilaScale; }
        });
    }
    Module.contafilaScale = scale;
    Module.qtFontDpi = dpi;
});
// clang-format on

void refit()
{
    if (!s_layoutSize)
        return;
    const emscripten::val page = emscripten::val::global("document")["documentElement"];
    const QSizeF screen(page["clientWidth"].as<double>(), page["clientHeight"].as<double>());
    const double scale = ScreenFit::scale(screen, s_layoutSize);
    if (scale == s_scale)
        return;
    // Stored before Qt and the callback are told, so that scale() already gives them the new
    // value.
    s_scale = scale;
    // At the smallest scale this is 96, a font factor of 1; larger scales raise it in proportion.
    useScale(scale, QtDpi * scale / ScreenFit::Smallest);
    emscripten::val::module_property("qtUpdateDpi")();
    if (s_rescaled)
        s_rescaled();
}

} // namespace

EMSCRIPTEN_BINDINGS(contafila_page_fit)
{
    emscripten::function("contafilaRefit", &refit);
}

void PageFit::prepare()
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ScreenFit::Smallest));
    // The font factor undoes the environment's factor: their product is 1 until the first fit.
    useScale(1.0, QtDpi / ScreenFit::Smallest);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void PageFit::follow(ScreenFit::LayoutSize layoutSize, std::function<void()> rescaled)
{
    // Read before the move below fills it, so the resize listener is added only once.
    const bool first = !s_layoutSize;
    s_layoutSize = std::move(layoutSize);
    s_rescaled = std::move(rescaled);
    if (first) {
        using emscripten::val;
        const val refit = val::module_property("contafilaRefit");
        val::global("window").call<void>("addEventListener", val("resize"), refit);
    }
    refit();
}

double PageFit::scale()
{
    return s_scale;
}

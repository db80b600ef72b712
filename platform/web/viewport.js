// The viewport as the form gets it: the layout size, the device pixel ratio,
// and the factor the form is shown at when the viewport is too small for its
// controls. The form is laid out at a size its controls fit in and shown
// shrunk, so every control stays on screen.
var LumigramViewport = (function () {
    "use strict";
    // Past this the search gives up: no layout of this form needs it.
    var LARGEST = 16384;
    var shown = { width: 0, height: 0, scale: 1 };
    // The canvas as the browser last measured it: its CSS size, the ratio
    // then, and its size in the screen's own pixels.
    var measured = null;

    function ratio() {
        return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
    }

    // The box round the form's own controls, hidden ones included (a panel
    // that opens later must fit too), in layout pixels.
    function controlsBox(form) {
        var box = { left: 0, top: 0, right: 0, bottom: 0 };
        for (var el = form.firstElementChild; el; el = el.nextElementSibling) {
            if (el.classList.contains("lg-control")) {
                box.left = Math.min(box.left, el.offsetLeft);
                box.top = Math.min(box.top, el.offsetTop);
                box.right = Math.max(box.right, el.offsetLeft + el.offsetWidth);
                box.bottom = Math.max(box.bottom, el.offsetTop + el.offsetHeight);
            }
        }
        return box;
    }

    // Whether a layout of width x height keeps the controls inside it along
    // one axis; the form's layout places controls along each axis from that
    // axis's size alone, so the axes are searched apart.
    function fitsAcross(box, width) {
        return box.left >= 0 && box.right <= width;
    }
    function fitsDown(box, height) {
        return box.top >= 0 && box.bottom <= height;
    }

    // The smallest size along one axis at or above `from` that fits, given
    // that fitting only gets easier as the size grows.
    function smallestFitting(from, fits) {
        var low = from;
        var high = Math.max(1, from);
        while (!fits(high) && high < LARGEST) {
            low = high;
            high = Math.min(LARGEST, high * 2);
        }
        while (high - low > 1) {
            var middle = Math.floor((low + high) / 2);
            if (fits(middle)) {
                high = middle;
            } else {
                low = middle;
            }
        }
        return high;
    }

    // A layout side that fills the viewport's side at `scale`, from what the
    // controls need up to the largest page.
    function filled(need, room, scale, most) {
        return scale > 0 ? Math.max(need, Math.min(most, Math.floor(room / scale))) : need;
    }

    // Lays the form out for a viewport of width x height CSS pixels and says
    // at what factor it is to be shown. `layOut(w, h, ratio)` lays it out;
    // `largest(ratio)` is the widest page side the form takes at a ratio.
    // The form is never shown below `least()`, the factor the program's layout
    // asks for its pointer; where that leaves the viewport too small for the
    // layout found, the layout takes the viewport's size at that factor.
    function fit(form, width, height, layOut, largest, least) {
        var r = ratio();
        layOut(width, height, r);
        var box = controlsBox(form);
        if (fitsAcross(box, width) && fitsDown(box, height)) {
            return { width: width, height: height, scale: 1 };
        }
        // Probes at ratio 1: only the layout is wanted from them.
        var needWidth = smallestFitting(width, function (w) {
            layOut(w, height, 1);
            return fitsAcross(controlsBox(form), w);
        });
        var needHeight = smallestFitting(height, function (h) {
            layOut(needWidth, h, 1);
            return fitsDown(controlsBox(form), h);
        });
        var scale = Math.min(1, width / needWidth, height / needHeight);
        var floor = Math.min(1, least());
        if (scale < floor) {
            scale = floor;
            needWidth = Math.floor(width / scale);
            needHeight = Math.floor(height / scale);
        }
        var most = largest(r * scale);
        var layoutWidth = filled(needWidth, width, scale, most);
        var layoutHeight = filled(needHeight, height, scale, most);
        // The page keeps at least a device pixel per pixel shown.
        layOut(layoutWidth, layoutHeight, r * scale);
        return { width: layoutWidth, height: layoutHeight, scale: scale };
    }

    function show(form, canvas, layout) {
        var scaled = layout.scale < 1;
        form.style.width = scaled ? layout.width + "px" : "";
        form.style.height = scaled ? layout.height + "px" : "";
        form.style.right = scaled ? "auto" : "";
        form.style.bottom = scaled ? "auto" : "";
        form.style.transform = scaled ? "scale(" + layout.scale + ")" : "";
        // Shrunk, the page's pixels are averaged rather than dropped.
        canvas.style.imageRendering = scaled ? "auto" : "";
        shown = layout;
    }

    // Calls `changed` at every change of the device pixel ratio, as a
    // resolution query that matches only the present ratio stops matching.
    function watchQuery(changed) {
        var query = window.matchMedia("(resolution: " + ratio() + "dppx)");
        query.addEventListener("change", function () {
            watchQuery(changed);
            changed();
        }, { once: true });
    }

    // A browser may change the ratio and tell no query (a window dragged to
    // another screen, an emulated screen), so the ratio is also read a few
    // times a second: reading it costs nothing, and the change is followed
    // within a tick.
    var RATIO_CHECK_MS = 250;
    function watchRatio(changed) {
        watchQuery(changed);
        var last = ratio();
        window.setInterval(function () {
            if (ratio() !== last) {
                last = ratio();
                changed();
            }
        }, RATIO_CHECK_MS);
    }

    // Calls `changed` when the canvas's size in the screen's pixels is not
    // the one it was given: the ratio changed, or the browser rounds the CSS
    // size to the screen otherwise than the form does. Where the browser
    // does not measure it, the form's own rounding stands.
    function watchDevicePixels(canvas, changed) {
        if (typeof ResizeObserver === "undefined") {
            return;
        }
        var observer = new ResizeObserver(function (entries) {
            var entry = entries[entries.length - 1];
            var device = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
            var css = entry.contentBoxSize && entry.contentBoxSize[0];
            if (!device || !css) {
                return;
            }
            measured = { width: css.inlineSize, height: css.blockSize, ratio: ratio(),
                         deviceWidth: device.inlineSize, deviceHeight: device.blockSize };
            var taken = devicePixels(measured.width, measured.height, measured.ratio);
            if (taken.width > 0 &&
                (canvas.width !== taken.width || canvas.height !== taken.height)) {
                changed();
            }
        });
        try {
            observer.observe(canvas, { box: "device-pixel-content-box" });
        } catch (e) {
            observer.disconnect();
        }
    }

    // The browser's rounding of a side to the screen's pixels differs from
    // the side times the ratio by less than a pixel; a measure that does not
    // (an emulated screen that leaves device pixels as CSS ones) is no measure.
    function rounding(side, device, r) {
        return Math.abs(device - side * r) < 1;
    }

    // The canvas's size in the screen's pixels for a page of width x height
    // CSS pixels at `r`, where the browser has measured it so; 0 x 0 where not.
    function devicePixels(width, height, r) {
        var m = measured;
        if (m && m.width === width && m.height === height && m.ratio === r && r === ratio() &&
            rounding(width, m.deviceWidth, r) && rounding(height, m.deviceHeight, r)) {
            return { width: m.deviceWidth, height: m.deviceHeight };
        }
        return { width: 0, height: 0 };
    }

    return {
        // Lays out and shows the form for the present viewport.
        follow: function (form, canvas, layOut, largest, least) {
            var width = Math.max(0, Math.floor(window.innerWidth));
            var height = Math.max(0, Math.floor(window.innerHeight));
            show(form, canvas, fit(form, width, height, layOut, largest, least));
        },
        watchRatio: watchRatio,
        watchDevicePixels: watchDevicePixels,
        devicePixels: devicePixels,
        // CSS pixels of the viewport per layout pixel: 1 unless shrunk.
        scale: function () {
            return shown.scale;
        },
        layout: function () {
            return { width: shown.width, height: shown.height, scale: shown.scale };
        }
    };
})();

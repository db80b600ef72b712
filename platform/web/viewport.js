// The viewport as the form gets it: the layout size, the device pixel ratio,
// and the factor the form is shown at when the viewport is too small for its
// controls. The form is laid out at a size its controls fit in and shown
// shrunk, so every control stays on screen.
var LumigramViewport = (function () {
    "use strict";
    // Past this the search gives up: no layout of this form needs it.
    var LARGEST = 16384;
    // The page's largest side in device pixels, as the form bounds it.
    var LARGEST_PAGE = 8192;
    var shown = { width: 0, height: 0, scale: 1 };

    function ratio() {
        return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
    }

    // Device pixels per layout pixel of the page, as the form picks them: the
    // whole number at or above the ratio, 1 to 4.
    function pageScale(r) {
        return r > 1 ? Math.min(4, Math.ceil(Math.min(r, 4) - 1e-9)) : 1;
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
    // at what factor it is to be shown. `layOut(w, h, ratio)` lays it out.
    function fit(form, width, height, layOut) {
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
        var most = Math.floor(LARGEST_PAGE / pageScale(r * scale));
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
    function watchRatio(changed) {
        var query = window.matchMedia("(resolution: " + ratio() + "dppx)");
        query.addEventListener("change", function () {
            watchRatio(changed);
            changed();
        }, { once: true });
    }

    return {
        // Lays out and shows the form for the present viewport.
        follow: function (form, canvas, layOut) {
            var width = Math.max(0, Math.floor(window.innerWidth));
            var height = Math.max(0, Math.floor(window.innerHeight));
            show(form, canvas, fit(form, width, height, layOut));
        },
        watchRatio: watchRatio,
        // CSS pixels of the viewport per layout pixel: 1 unless shrunk.
        scale: function () {
            return shown.scale;
        },
        layout: function () {
            return { width: shown.width, height: shown.height, scale: shown.scale };
        }
    };
})();

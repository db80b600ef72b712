// The focus ring's colours (index.html draws it): black or white, whichever
// stands out more from the colour the focused control shows, round a band of
// the other.
var LumigramRing = (function () {
    "use strict";

    // The colour a control shows: its own background, else the nearest
    // ancestor's below the form, else the page's pixel under its centre (the
    // swatches are drawn on the page).
    function shownColor(form, canvas, control) {
        for (var el = control; el && el !== form; el = el.parentElement) {
            var rgb = getComputedStyle(el).backgroundColor.match(/[\d.]+/g);
            if (rgb && (rgb.length < 4 || Number(rgb[3]) > 0)) {
                return rgb.slice(0, 3).map(Number);
            }
        }
        var box = canvas.getBoundingClientRect();
        var at = control.getBoundingClientRect();
        var x = Math.floor((at.left + at.width / 2 - box.left) * canvas.width / box.width);
        var y = Math.floor((at.top + at.height / 2 - box.top) * canvas.height / box.height);
        if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) {
            return [255, 255, 255];
        }
        return Array.from(canvas.getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3));
    }

    // Black on colours lighter than the one as far from black as from white
    // in contrast, white on the rest: at least 4.5:1 either way.
    function ringColor(rgb) {
        var l = rgb.map(function (c) {
            c /= 255;
            return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
        });
        return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2] > 0.179 ? "#000" : "#fff";
    }

    return {
        // Sets the ring's colours on each control, as `isControl` tells
        // them, when it takes the focus.
        follow: function (form, canvas, isControl) {
            document.addEventListener("focusin", function (e) {
                if (isControl(e.target)) {
                    var ring = ringColor(shownColor(form, canvas, e.target));
                    e.target.style.setProperty("--lg-ring", ring);
                    var inside = ring === "#000" ? "#fff" : "#000";
                    e.target.style.setProperty("--lg-ring-inside", inside);
                }
            });
        }
    };
})();

// Starts the page: the program built for what this browser's WebAssembly can
// do, or words where it cannot run at all; and the offline copy of the site.
(function () {
    "use strict";
    // A module of one function, (result v128) i32.const 0 i8x16.splat: valid
    // only where WebAssembly has SIMD.
    var SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1,
                                     0, 10, 8, 1, 6, 0, 65, 0, 253, 15, 11]);

    function say(words) {
        var form = document.getElementById("form");
        var note = document.createElement("p");
        note.className = "lg-note";
        note.setAttribute("role", "alert");
        note.textContent = words;
        form.replaceChildren(note);
    }

    function hasSimd() {
        try {
            return WebAssembly.validate(SIMD_PROBE);
        } catch (e) {
            return false;
        }
    }

    if (typeof WebAssembly !== "object" || typeof WebAssembly.validate !== "function") {
        say("Lumigram needs WebAssembly, which this browser does not have or has turned off. " +
            "A current Chrome, Edge, Firefox or Safari runs it.");
    } else {
        var script = document.createElement("script");
        script.src = hasSimd() ? "lumigram.js" : "lumigram-nosimd.js";
        script.onerror = function () {
            say("Lumigram could not be loaded. Reload the page to try again.");
        };
        document.body.appendChild(script);
    }
    if ("serviceWorker" in navigator) {
        // Without it the page still runs, only not offline.
        navigator.serviceWorker.register("sw.js").catch(function () {});
    }
})();

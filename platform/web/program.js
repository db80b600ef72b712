// Which build of the program this browser runs, for the page that starts it
// and for the service worker that keeps it: the one built with WebAssembly
// SIMD where the browser validates a SIMD module, else the one without.
var LumigramProgram = (function () {
    "use strict";
    // A module of one function, (result v128) i32.const 0 i8x16.splat: valid
    // only where WebAssembly has SIMD.
    var SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1,
                                     0, 10, 8, 1, 6, 0, 65, 0, 253, 15, 11]);
    var BUILDS = ["lumigram", "lumigram-nosimd"];

    function hasSimd() {
        try {
            return WebAssembly.validate(SIMD_PROBE);
        } catch (e) {
            return false;
        }
    }

    function name() {
        return hasSimd() ? BUILDS[0] : BUILDS[1];
    }

    return {
        // The build's name: its script is NAME.js, its module NAME.wasm.
        name: name,
        // Whether a file of the site is the script or module of the build
        // this browser does not run.
        ofOtherBuild: function (file) {
            var mine = name();
            return BUILDS.some(function (b) {
                return b !== mine && (file === b + ".js" || file === b + ".wasm");
            });
        }
    };
})();
